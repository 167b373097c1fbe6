#pragma once

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Kelvo {

/// The VIP points towards the next level, "points / points of the next level", centred with the points icon
/// before it; shared by the gold tab and the VIP info dialog.
struct VipPointsText {
    static void Show(Engine::Text& text, Engine::GameObject* icon, int points, int maxPoints, float gap);
};

}  // namespace Kelvo
