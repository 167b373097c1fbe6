#pragma once
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/social/alliances/gui/PinnedOwnRow.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

/// A ranked list of an alliance's members in a dialog: one pooled row each, the player's own row pinned below the
/// list (its owner may keep the copy to while the list's own row is out of view), and a loading part while the
/// members are not there. `Row` has `Initialize(position, member)` and
/// `BeforeHide()`.
template <class Row>
class AllianceMembersBoardOf {
public:
    using Members = std::vector<Engine::Ref<Alliances::IAlliancePlayer>>;
    using Init = std::function<void(Row& row, int32_t position, const Engine::Ref<Alliances::IAlliancePlayer>& member)>;

    /// Lays the list out anew.
    void Fill(const std::optional<Members>& members, Tarnwick::Core::GuiPool* pool, Engine::RectTransform& grid,
              Row& pinned, Engine::GameObject& loading, const Init& init) {
        Clear(pool);
        loading.SetActive(!members);
        pinned.gameObject().SetActive(false);
        if (!members || !pool) return;
        m_Shown = *members;
        for (size_t i = 0; i < m_Shown.size(); ++i) {
            auto row = pool->Rent<Row>(&grid.transform());
            if (!row) break;
            init(*row, static_cast<int32_t>(i) + 1, m_Shown[i]);
            m_Rows.push_back(std::move(row));
        }
        Pin(pinned, init);
    }

    /// The same number of members draws the rows again in place; gives false when the list must be laid out anew.
    bool Refresh(const std::optional<Members>& members, Row& pinned, const Init& init) {
        if (!members || members->size() != m_Rows.size()) return false;
        m_Shown = *members;
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            m_Rows[i]->BeforeHide();
            init(*m_Rows[i], static_cast<int32_t>(i) + 1, m_Shown[i]);
        }
        pinned.BeforeHide();
        Pin(pinned, init);
        return true;
    }

    void Clear(Tarnwick::Core::GuiPool* pool) {
        if (pool) pool->ReturnItems(m_Rows);
        m_Shown.clear();
    }

    const Members& shown() const { return m_Shown; }
    /// The list's row of the player; none while the player is not listed.
    Engine::Ref<Row> ownRow() const {
        for (size_t i = 0; i < m_Rows.size() && i < m_Shown.size(); ++i)
            if (m_Shown[i]->isCurrentPlayer()) return m_Rows[i];
        return nullptr;
    }
    /// Run each frame: the player's pinned copy shows only while the list's own row is out of view. `grid` is the
    /// list the rows are laid out in.
    void FollowPinned(Row& pinned, const Engine::RectTransform& grid) const {
        if (const auto own = ownRow())
            pinned.gameObject().SetActive(
                PinnedOwnRow::IsNeeded(own->template GetComponent<Engine::RectTransform>().get(), grid));
    }

private:
    void Pin(Row& pinned, const Init& init) {
        const auto own =
            std::find_if(m_Shown.begin(), m_Shown.end(), [](const auto& member) { return member->isCurrentPlayer(); });
        pinned.gameObject().SetActive(own != m_Shown.end());
        if (own != m_Shown.end()) init(pinned, static_cast<int32_t>(own - m_Shown.begin()) + 1, *own);
    }

    Members m_Shown;
    std::vector<Engine::Ref<Row>> m_Rows;
};

}  // namespace Kelvo
