#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"

namespace Kelvo {

class GameReward;

/// Fills a pooled grid with a cell of kind `Cell` for each reward of `rewards`: rented from the pool under `parent`
/// when the grid needs it and set up by `setUp(cell, reward)`, reset and handed back when the grid frees it. An
/// index outside the list gives no cell. The list is read as the grid scrolls, so it must outlive its use there.
template <class Cell, class SetUp>
void FillRewardCells(Tarnwick::Core::GUIPooledGrid& grid, const Engine::Ref<Tarnwick::Core::GuiPool>& pool,
                     Engine::Transform* parent, const std::vector<Engine::Ref<GameReward>>& rewards, SetUp setUp) {
    if (!pool) return;
    grid.Initialize(
        static_cast<int>(rewards.size()),
        [pool, parent, list = &rewards, setUp](int index) -> Engine::Ref<Engine::GameObject> {
            if (index < 0 || index >= static_cast<int>(list->size())) return {};
            auto cell = pool->template Rent<Cell>(parent);
            if (!cell) return {};
            setUp(*cell, (*list)[static_cast<size_t>(index)]);
            return Engine::Ref<Engine::GameObject>(&cell->gameObject());
        },
        [pool](const Engine::Ref<Engine::GameObject>& item) { pool->template ReturnItem<Cell>(item); });
}

}  // namespace Kelvo
