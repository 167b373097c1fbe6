#pragma once

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo::Alliances {
class Alliance;
}  // namespace Kelvo::Alliances

namespace Kelvo {

/// The parts of an alliance's head that its own card and its own page share.
struct AllianceHeadGui {
    Engine::Image& emblem;
    Engine::Image& flag;
    Engine::Text& name;
    Engine::Text& level;
    /// The experience reached within the current level.
    Engine::Image& levelProgress;

    /// Emblem, flag, name with tag, the current level's number and the progress within it.
    void Show(const Alliances::Alliance& alliance) const;
};

}  // namespace Kelvo
