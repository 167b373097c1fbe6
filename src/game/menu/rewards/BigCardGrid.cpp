#include "game/menu/rewards/BigCardGrid.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/rewards/BigCardReward.h"

namespace Kelvo {

void BigCardGrid::ShareRow(Tarnwick::Core::GUIPooledGrid& grid, int count, int cardsPerRow) {
    const int columns = std::clamp(count, 1, cardsPerRow);
    const auto rect = grid.GetComponent<Engine::RectTransform>();
    if (!rect || rect->size().x <= 0) return;
    grid.SetMaxGroupedItems(columns);
    grid.SetRecordWidth(rect->size().x / static_cast<float>(columns));
}

void BigCardGrid::Lay(Tarnwick::Core::GUIPooledGrid& grid, int count, int cardsPerRow, RentCard rent, FreeCard free) {
    ShareRow(grid, count, cardsPerRow);
    grid.Initialize(count, std::move(rent), std::move(free));
}

Engine::Ref<Engine::GameObject> BigCardGrid::Rent(Tarnwick::Core::GuiPool& pool, Tarnwick::Core::GUIPooledGrid& grid,
                                                  const Engine::Ref<GameReward>& reward) {
    auto card = pool.Rent<BigCardReward>(&grid.transform());
    if (!card) return {};
    card->Initialize(reward, true);
    return Engine::Ref<Engine::GameObject>(&card->gameObject());
}

void BigCardGrid::Free(Tarnwick::Core::GuiPool* pool, const Engine::Ref<Engine::GameObject>& item) {
    auto card = item ? item->GetComponent<BigCardReward>() : nullptr;
    if (!card) return;
    card->BeforeHide();
    if (pool) pool->Return(card.As<Engine::Component>());
}

std::vector<std::pair<int, Engine::Ref<BigCardReward>>> BigCardGrid::LiveCards(
    const Tarnwick::Core::GUIPooledGrid* grid) {
    auto cards =
        grid ? grid->GetActiveRecords<BigCardReward>() : std::vector<std::pair<int, Engine::Ref<BigCardReward>>>{};
    std::sort(cards.begin(), cards.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return cards;
}

BigCardGrid::Reveal BigCardGrid::Animate(const std::vector<std::pair<int, Engine::Ref<BigCardReward>>>& cards,
                                         float frame, int staggerFrames) {
    std::vector<Drop> drops;
    for (const auto& [index, card] : cards)
        drops.emplace_back([card](float step, float delay) { return card->AnimateReward(step, delay); });
    return Animate(drops, frame, staggerFrames);
}

BigCardGrid::Reveal BigCardGrid::Animate(const std::vector<Drop>& drops, float frame, int staggerFrames) {
    Reveal reveal;
    int started = 0;
    for (const Drop& drop : drops) {
        const float delay = static_cast<float>(started * staggerFrames) * frame;
        reveal.end = std::max(reveal.end, delay + drop(frame, delay));
        reveal.lastStart = delay;
        ++started;
    }
    return reveal;
}

}  // namespace Kelvo
