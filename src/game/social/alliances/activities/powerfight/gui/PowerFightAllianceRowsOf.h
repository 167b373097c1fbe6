#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/social/alliances/gui/PinnedOwnRow.h"

namespace Kelvo {

class PowerFightLeaderBoardAlliance;

/// The alliance rows of a power-fight board, rented from the menu's pool and given back, that the alliances tabs of
/// the leaderboards and of the result share. A row is a pooled component with `BeforeHide()`; each tab draws its
/// rows its own way.
template <class Row>
class PowerFightAllianceRowsOf {
public:
    using Alliance = Engine::Ref<PowerFightLeaderBoardAlliance>;
    using Draw = std::function<void(Row& row, int32_t position, const Alliance& alliance)>;

    /// One row for each alliance, placed from 1, unless the number of rows is the same, when the rows are drawn
    /// again in place.
    void Show(const std::vector<Alliance>& alliances, Tarnwick::Core::GuiPool* pool, Engine::RectTransform& parent,
              const Draw& draw) {
        if (m_Rows.size() != alliances.size()) {
            Clear(pool);
            if (!pool) return;
            for (size_t i = 0; i < alliances.size(); ++i) {
                auto row = pool->Rent<Row>(&parent.transform());
                if (!row) return;
                m_Rows.push_back(std::move(row));
            }
        }
        for (size_t i = 0; i < m_Rows.size(); ++i) draw(*m_Rows[i], static_cast<int32_t>(i + 1), alliances[i]);
    }
    void Clear(Tarnwick::Core::GuiPool* pool) {
        if (pool) pool->ReturnItems(m_Rows);
    }
    size_t size() const { return m_Rows.size(); }
    /// The row at a place from 0; none beyond the rows.
    Engine::Ref<Row> at(size_t index) const { return index < m_Rows.size() ? m_Rows[index] : nullptr; }
    /// Run each frame: the pinned copy of the player's alliance shows only while the list's own row, at `ownPlace`
    /// from 0, is out of view, and always when the list has none. `grid` is the list the rows are laid out in.
    template <class Pinned>
    void FollowPinned(Pinned& pinned, std::optional<size_t> ownPlace, const Engine::RectTransform& grid) const {
        const auto own = ownPlace ? at(*ownPlace) : nullptr;
        pinned.gameObject().SetActive(
            PinnedOwnRow::IsNeeded(own ? own->template GetComponent<Engine::RectTransform>().get() : nullptr, grid));
    }

private:
    std::vector<Engine::Ref<Row>> m_Rows;
};

}  // namespace Kelvo
