#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Kelvo {

/// The buttons of a refill dialog: the buy button alone and centred, or narrower beside the button that watches an
/// ad. The widths come from the layout.
class BuyOrWatchRow : public Engine::Component {
public:
    static void Describe(Engine::Type<BuyOrWatchRow>& type);

    void Lay(bool withWatch);

private:
    Engine::Ref<Engine::RectTransform> m_Buy;
    Engine::Ref<Engine::GameObject> m_Watch;
    float m_AloneWidth = 0;
    float m_WithWatchWidth = 0;
    float m_BuyWithWatchWidth = 0;
    float m_BuyXWithWatch = 0;
};

}  // namespace Kelvo
