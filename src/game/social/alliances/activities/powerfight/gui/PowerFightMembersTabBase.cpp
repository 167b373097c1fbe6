/*
 * Joins the members board to the tab's grid, pinned row, loading look and pool, so that derived
 * tabs only supply members and say when. Fill lays the list out, Refresh redraws it in place and
 * Empty gives the rows back. Both drawing paths use the same row drawer, and Update keeps the
 * pinned row in step each frame.
 */
#include "game/social/alliances/activities/powerfight/gui/PowerFightMembersTabBase.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightMembersTabBase);

void PowerFightMembersTabBase::Describe(Engine::Type<PowerFightMembersTabBase>& type) {
    using T = PowerFightMembersTabBase;
    type.Name("Kelvo::PowerFightMembersTabBase")
        .Base<Engine::Component>()
        .Field("m_Loading", &T::m_Loading)
        .Field("m_Grid", &T::m_Grid)
        .Field("m_Pinned", &T::m_Pinned);
}

void PowerFightMembersTabBase::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                         Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager) {
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
}

AllianceMembersBoardOf<PowerFightMemberLeaderBoardRecordGui>::Init PowerFightMembersTabBase::Draw(bool isPast) {
    // The flag is captured by value, so the drawer stays valid after this function returns.
    return [isPast](PowerFightMemberLeaderBoardRecordGui& row, int32_t position, const auto& member) {
        row.Initialize(position, member, isPast);
    };
}

void PowerFightMembersTabBase::Fill(const std::optional<Members>& members, bool isPast) {
    // The board takes all three by reference, so one missing part means nothing is laid out.
    if (!m_Grid || !m_Pinned || !m_Loading) return;
    m_Board.Fill(members, m_Pool.get(), *m_Grid, *m_Pinned, *m_Loading, Draw(isPast));
}

bool PowerFightMembersTabBase::Refresh(const std::optional<Members>& members, bool isPast) {
    // A missing pinned row also gives false, which sends the caller to a full fill.
    return m_Pinned && m_Board.Refresh(members, *m_Pinned, Draw(isPast));
}

void PowerFightMembersTabBase::Empty() {
    m_Board.Clear(m_Pool.get());
    // The pinned row belongs to the tab and not to the pool, so it is told to hide but not
    // returned.
    if (m_Pinned) m_Pinned->BeforeHide();
}

void PowerFightMembersTabBase::Update() {
    if (m_Pinned && m_Grid) m_Board.FollowPinned(*m_Pinned, *m_Grid);
}

}  // namespace Kelvo
