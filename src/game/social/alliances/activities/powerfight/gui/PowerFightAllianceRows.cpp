/*
 * Keeps a list of pooled rows as long as the list of alliances and draws each row with its place
 * and the rank of that place. Rows are rented again only when the length changes; otherwise new
 * alliances are drawn into the old rows.
 */
#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceRows.h"

#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/modes/leaderboards/LeaderBoardItemAlliance.h"
#include "game/social/alliances/activities/powerfight/PowerFightRank.h"
#include "game/social/alliances/activities/powerfight/gui/PowerFightAllianceLeaderBoardRecordGui.h"

namespace Kelvo {

void PowerFightAllianceRows::Show(const std::vector<Engine::Ref<PowerFightLeaderBoardAlliance>>& alliances,
                                  Tarnwick::Core::GuiPool* pool, Engine::RectTransform& parent, const RankOf& rankOf) {
    if (m_Rows.size() != alliances.size()) {
        Clear(pool);
        if (!pool) return;
        for (size_t i = 0; i < alliances.size(); ++i) {
            auto row = pool->Rent<PowerFightAllianceLeaderBoardRecordGui>(&parent.transform());
            if (!row) return;
            m_Rows.push_back(std::move(row));
        }
    }
    // Both lists have the same length here, so the index fits both. Index 0 is drawn as place 1.
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        const auto position = static_cast<int32_t>(i + 1);
        m_Rows[i]->Initialize(position, alliances[i], rankOf ? rankOf(position) : nullptr);
    }
}

void PowerFightAllianceRows::Clear(Tarnwick::Core::GuiPool* pool) {
    // The member list is emptied before the loop starts. Each row is told to hide before it goes
    // back; without a pool the rows are just let go.
    for (const auto& row : std::exchange(m_Rows, {})) {
        row->BeforeHide();
        if (pool) pool->Return(row.As<Engine::Component>());
    }
}

}  // namespace Kelvo
