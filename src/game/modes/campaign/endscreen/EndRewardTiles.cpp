/*
 * Picks the rewards that pass the end screen test and sorts them, then hands a pooled grid two
 * functions: one rents and fills the tile for an index, the other gives a tile back. The grid
 * calls them after Lay has returned, so what they need lives inside them: the pool handle and the
 * reward list moved into the maker. Nothing is kept here between calls.
 */
#include "game/modes/campaign/endscreen/EndRewardTiles.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"

namespace Kelvo {

std::vector<Engine::Ref<GameReward>> EndRewardTiles::Shown(const std::vector<Engine::Ref<GameReward>>& all) {
    std::vector<Engine::Ref<GameReward>> shown;
    for (const auto& reward : all)
        if (reward && GameRewardParsing::IsEndScreenReward(reward)) shown.push_back(reward);
    // Sorts the filtered copy, so the caller's list keeps its own order.
    GameRewardParsing::Sort(shown, &GameRewardParsing::SortRewards);
    return shown;
}

void EndRewardTiles::Lay(Tarnwick::Core::GUIPooledGrid& grid, Engine::Ref<Tarnwick::Core::GuiPool> pool,
                         std::vector<Engine::Ref<GameReward>> rewards) {
    // Taken before `rewards` is moved into the maker below, since a moved-from list no longer
    // tells its size.
    const auto count = static_cast<int>(rewards.size());
    // The grid keeps these makers: a weak handle to it keeps it from owning itself.
    const Engine::Weak<Tarnwick::Core::GUIPooledGrid> weakGrid(&grid);
    auto rent = [pool, weakGrid, rewards = std::move(rewards)](int index) -> Engine::Ref<Engine::GameObject> {
        const auto parent = weakGrid.Lock();
        // Five rewards allow the indexes 0 to 4; another index, or a grid that is already gone,
        // yields no tile.
        if (index < 0 || index >= static_cast<int>(rewards.size()) || !pool || !parent) return {};
        auto tile = pool->Rent<EndRewardGUI>(&parent->transform());
        if (!tile) return {};
        tile->Initialize(rewards[static_cast<size_t>(index)], false);
        return Engine::Ref<Engine::GameObject>(&tile->gameObject());
    };
    auto free = [pool](const Engine::Ref<Engine::GameObject>& item) {
        if (pool) pool->ReturnItem<EndRewardGUI>(item);
    };
    grid.MakeEmpty();
    grid.Initialize(count, std::move(rent), std::move(free));
}

}  // namespace Kelvo
