#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameReward;
namespace Alliances {
class TitanData;
}

/// What the titan screen and the titan leaderboard show of the player's share of a titan: the rewards earned so
/// far, or why there are none yet, and the hearts broken against the cap past which the share grows no more.
struct TitanShareGui {
    struct Cap {
        int32_t shown = 0;
        float fill = 0;
        bool best = false;
    };
    static Cap HeartsCap(int32_t brokenHearts, int32_t maxHeartsCap);

    /// `rewards` belongs to the caller: the grid reads it as it scrolls.
    static void ShowRewards(const Alliances::TitanData& titan, Tarnwick::Core::GUIPooledGrid* grid,
                            Engine::GameObject* error, const Engine::Ref<Tarnwick::Core::GuiPool>& pool,
                            std::vector<Engine::Ref<GameReward>>& rewards);
    static void ShowCap(const Alliances::TitanData& titan, Engine::Image* bar, Engine::Text* count, Engine::Text* hint,
                        const Tarnwick::Core::LocalizationModule* localization);
};

}  // namespace Kelvo
