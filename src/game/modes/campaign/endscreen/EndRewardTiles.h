#pragma once
#include <vector>

#include "engine/core/Ref.h"

namespace Tarnwick::Core {
class GUIPooledGrid;
class GuiPool;
}  // namespace Tarnwick::Core

namespace Kelvo {

class GameReward;

/// The reward tiles of a window that lists what an end brought: the rewards such a list shows, in its order, each
/// tile rented from the pool while it is in view and given back as it leaves.
struct EndRewardTiles {
    /// The rewards of `all` that an end lists, sorted.
    static std::vector<Engine::Ref<GameReward>> Shown(const std::vector<Engine::Ref<GameReward>>& all);
    /// Empties the grid and fills it with the tiles of `rewards`.
    static void Lay(Tarnwick::Core::GUIPooledGrid& grid, Engine::Ref<Tarnwick::Core::GuiPool> pool,
                    std::vector<Engine::Ref<GameReward>> rewards);
};

}  // namespace Kelvo
