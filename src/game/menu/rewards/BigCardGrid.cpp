/*
 * Lays reward cards out in a pooled grid and times their entrance. LayRewards sizes the columns,
 * then gives the grid callbacks that rent a card by index and return it to the pool. Refill and
 * the reveal work on the cards already on screen, which LiveCards hands over in index order.
 */
#include "game/menu/rewards/BigCardGrid.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/rewards/BigCardReward.h"

namespace Kelvo {

// Fewer cards than a full row share the whole width. At a width of 900 with 4 per row, 2 cards get
// 450 each, while 7 cards fall into 4 columns of 225.
void BigCardGrid::ShareRow(Tarnwick::Core::GUIPooledGrid& grid, int count, int cardsPerRow, float fallbackWidth) {
    // The lower bound keeps the division below from meeting zero when there are no cards.
    // cardsPerRow must be at least 1, since std::clamp needs its bounds in order.
    const int columns = std::clamp(count, 1, cardsPerRow);
    const auto rect = grid.GetComponent<Engine::RectTransform>();
    const float width = rect && rect->size().x > 0 ? rect->size().x : fallbackWidth;
    // With neither a laid-out width nor a fallback, the grid keeps the columns it has.
    if (width <= 0) return;
    grid.SetMaxGroupedItems(columns);
    grid.SetRecordWidth(width / static_cast<float>(columns));
}

void BigCardGrid::Lay(Tarnwick::Core::GUIPooledGrid& grid, int count, int cardsPerRow, RentCard rent, FreeCard free) {
    ShareRow(grid, count, cardsPerRow);
    grid.Initialize(count, std::move(rent), std::move(free));
}

void BigCardGrid::LayRewards(Tarnwick::Core::GUIPooledGrid& grid, Engine::Ref<Tarnwick::Core::GuiPool> pool,
                             std::vector<Engine::Ref<GameReward>> rewards, int cardsPerRow, bool showBottomHeroProgress,
                             float fallbackWidth) {
    // The old cards go back before the callbacks that know them are replaced.
    grid.MakeEmpty();
    // Counted before the list is moved into the callback below, after which it is no longer usable
    // here.
    const int count = static_cast<int>(rewards.size());
    ShareRow(grid, count, cardsPerRow, fallbackWidth);
    // The grid keeps the callbacks, so they hold it only weakly.
    Engine::Weak<Tarnwick::Core::GUIPooledGrid> owner(&grid);
    grid.Initialize(
        count,
        [owner, pool, rewards = std::move(rewards),
         showBottomHeroProgress](int index) -> Engine::Ref<Engine::GameObject> {
            const auto grid = owner.Lock();
            // The grid may be gone by the time the callback runs, so the weak reference is checked
            // along with the index and the pool.
            if (index < 0 || index >= static_cast<int>(rewards.size()) || !pool || !grid) return {};
            return Rent(*pool, *grid, rewards[static_cast<size_t>(index)], showBottomHeroProgress);
        },
        [pool](const Engine::Ref<Engine::GameObject>& item) { Free(pool.get(), item); });
}

Engine::Ref<Engine::GameObject> BigCardGrid::Rent(Tarnwick::Core::GuiPool& pool, Tarnwick::Core::GUIPooledGrid& grid,
                                                  const Engine::Ref<GameReward>& reward, bool showBottomHeroProgress) {
    auto card = pool.Rent<BigCardReward>(&grid.transform());
    if (!card) return {};
    card->Initialize(reward, showBottomHeroProgress);
    return Engine::Ref<Engine::GameObject>(&card->gameObject());
}

void BigCardGrid::Free(Tarnwick::Core::GuiPool* pool, const Engine::Ref<Engine::GameObject>& item) {
    if (pool) pool->ReturnItem<BigCardReward>(item);
}

std::vector<std::pair<int, Engine::Ref<BigCardReward>>> BigCardGrid::LiveCards(
    const Tarnwick::Core::GUIPooledGrid* grid) {
    auto cards =
        grid ? grid->GetActiveRecords<BigCardReward>() : std::vector<std::pair<int, Engine::Ref<BigCardReward>>>{};
    // Sorted so that the stagger in Animate runs from the first card to the last.
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return cards;
}

void BigCardGrid::Refill(const Tarnwick::Core::GUIPooledGrid* grid,
                         const std::vector<Engine::Ref<GameReward>>& rewards) {
    // Changes cards in place without renting any; a card whose index lies past the new list keeps
    // what it shows.
    for (const auto& [index, card] : LiveCards(grid))
        if (index >= 0 && index < static_cast<int>(rewards.size()))
            card->Initialize(rewards[static_cast<size_t>(index)], true);
}

BigCardGrid::Reveal BigCardGrid::Animate(const std::vector<std::pair<int, Engine::Ref<BigCardReward>>>& cards,
                                         float frame, int staggerFrames) {
    std::vector<Drop> drops;
    // Each drop holds its own reference to the card, so the card outlives the loop. The delay
    // follows the position in the list, so a gap in the indices costs no time.
    for (const auto& [index, card] : cards)
        drops.emplace_back([card](float step, float delay) { return card->AnimateReward(step, delay); });
    return Animate(drops, frame, staggerFrames);
}

// With a frame of 0.05 and a stagger of 2, three drops start at 0, 0.1 and 0.2. If each returns
// 0.5, lastStart is 0.2 and end is 0.7.
BigCardGrid::Reveal BigCardGrid::Animate(const std::vector<Drop>& drops, float frame, int staggerFrames) {
    Reveal reveal;
    int started = 0;
    for (const Drop& drop : drops) {
        const float delay = static_cast<float>(started * staggerFrames) * frame;
        // A drop returns its length without the delay, which is added here. The maximum is kept
        // because an early long drop can outlast the later ones.
        reveal.end = std::max(reveal.end, delay + drop(frame, delay));
        reveal.lastStart = delay;
        ++started;
    }
    return reveal;
}

}  // namespace Kelvo
