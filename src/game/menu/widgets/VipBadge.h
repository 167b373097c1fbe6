#pragma once
#include <cstdint>

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelvo {

/// The VIP badge beside a player: the lit background from VIP level 1 on, the grey one below it, and the level
/// written in the game's number format in either case. Either part may be missing from a layout.
class VipBadge {
public:
    /// The pair of background sprites a badge chooses between.
    struct Sprites {
        const char* active;
        const char* inactive;
    };
    /// The badge of the menu atlas, used wherever a player is shown outside the versus screens.
    static constexpr Sprites kMenu{"kelvo-menu-player-profile-vip-level-ico",
                                   "kelvo-menu-vip-level-inactive-background"};

    static const char* Sprite(int32_t level, const Sprites& sprites = kMenu);
    static void Show(Engine::Image* background, Engine::Text* levelText, int32_t level, const Sprites& sprites = kMenu);
};

}  // namespace Kelvo
