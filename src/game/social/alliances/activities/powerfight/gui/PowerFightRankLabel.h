#pragma once

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class ITimeLocalization;
}

namespace Kelvo {

namespace Alliances {
class PowerFightRank;
}

/// A rank's icon and name as the power-fight dialogs show them: the name moves left when the rank has no icon, and
/// no rank leaves both empty.
struct PowerFightRankLabel {
    static void Show(Engine::Image& icon, Engine::Text& name, const Alliances::PowerFightRank* rank,
                     const Tarnwick::Core::ITimeLocalization* localization);
};

}  // namespace Kelvo
