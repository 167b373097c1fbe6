#pragma once
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "framework/core/pools/GuiPool.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIPooledGrid;
}  // namespace Tarnwick::Core

namespace Kelvo {

class ArenaLeaderBoardPlayerRecordGui;

/// An arena leaderboard's rows in a pooled grid: a row is rented from the GUI pool as it scrolls into view and goes
/// back as it leaves, and an update that keeps the row count redraws the live rows in place. The rows are of the
/// record class `TRecord` the grid is bound with, each mode's from its own pool.
class ArenaLeaderBoardGrid {
public:
    /// Draws the row at the index into its record; false when there is no row to draw there.
    using Draw = std::function<bool(ArenaLeaderBoardPlayerRecordGui& record, size_t index)>;

    template <class TRecord>
    void Bind(Engine::Ref<Tarnwick::Core::GUIPooledGrid> grid, Engine::Ref<Tarnwick::Core::GuiPool> pool, Draw draw) {
        Bind(std::move(grid), std::move(pool), std::move(draw),
             [](Tarnwick::Core::GuiPool& from, Engine::Transform* parent)
                 -> Engine::Ref<ArenaLeaderBoardPlayerRecordGui> { return from.Rent<TRecord>(parent); });
    }
    /// Fills the grid anew with so many rows.
    void InitializeLeaderBoardRecords(size_t count);
    /// Draws the rows in view again, in place.
    void UpdateLeaderBoardRecords();
    /// Hands every row back to the pool.
    void Clear();

private:
    using Rent = Engine::Ref<ArenaLeaderBoardPlayerRecordGui> (*)(Tarnwick::Core::GuiPool& pool,
                                                                  Engine::Transform* parent);

    void Bind(Engine::Ref<Tarnwick::Core::GUIPooledGrid> grid, Engine::Ref<Tarnwick::Core::GuiPool> pool, Draw draw,
              Rent rent);
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_Grid;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Draw m_Draw;
    Rent m_Rent = nullptr;
};

}  // namespace Kelvo
