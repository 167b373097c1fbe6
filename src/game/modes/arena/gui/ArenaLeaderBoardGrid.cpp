/*
 * Passes rows between one grid and one pool, using the draw and rent callbacks kept by Bind.
 * InitializeLeaderBoardRecords registers GetItem and FreeItem with the grid, which then asks for
 * rows and gives them back, so Bind has to come first.
 */
#include "game/modes/arena/gui/ArenaLeaderBoardGrid.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/modes/arena/gui/ArenaLeaderBoardPlayerRecordGui.h"

namespace Kelvo {

void ArenaLeaderBoardGrid::Bind(Engine::Ref<Tarnwick::Core::GUIPooledGrid> grid,
                                Engine::Ref<Tarnwick::Core::GuiPool> pool, Draw draw, Rent rent) {
    m_Grid = std::move(grid);
    m_Pool = std::move(pool);
    m_Draw = std::move(draw);
    m_Rent = rent;
}

void ArenaLeaderBoardGrid::InitializeLeaderBoardRecords(size_t count) {
    if (!m_Grid) return;
    // Emptied before the count is checked, so a count of zero leaves no rows of the previous fill.
    m_Grid->MakeEmpty();
    if (count == 0) return;
    // Both lambdas capture this, so this object has to stay at its address while the grid may call
    // them.
    m_Grid->Initialize(
        static_cast<int>(count), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

void ArenaLeaderBoardGrid::UpdateLeaderBoardRecords() {
    if (!m_Grid || !m_Draw) return;
    for (const auto& [index, record] : m_Grid->GetActiveRecords<ArenaLeaderBoardPlayerRecordGui>())
        if (index >= 0) m_Draw(*record, static_cast<size_t>(index));
}

void ArenaLeaderBoardGrid::Clear() {
    if (m_Grid) m_Grid->MakeEmpty();
}

Engine::Ref<Engine::GameObject> ArenaLeaderBoardGrid::GetItem(int index) {
    if (index < 0 || !m_Pool || !m_Draw || !m_Rent) return {};
    auto record = m_Rent(*m_Pool, &m_Grid->transform());
    if (!record) return {};
    // A row that was not drawn goes straight back to the pool, because the grid receives only an
    // empty reference.
    if (!m_Draw(*record, static_cast<size_t>(index))) {
        m_Pool->Return(record.As<Engine::Component>());
        return {};
    }
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void ArenaLeaderBoardGrid::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<ArenaLeaderBoardPlayerRecordGui>(item);
}

}  // namespace Kelvo
