#include "game/social/alliances/activities/powerfight/gui/result/AlliancePowerFightMembersTab.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/powerfight/PowerFightResultData.h"

namespace Kelvo {

KELVO_REGISTER(AlliancePowerFightMembersTab);

void AlliancePowerFightMembersTab::Describe(Engine::Type<AlliancePowerFightMembersTab>& type) {
    using T = AlliancePowerFightMembersTab;
    type.Name("Kelvo::AlliancePowerFightMembersTab")
        .Base<Engine::Component>()
        .Field("m_Grid", &T::m_Grid)
        .Field("m_EmptyText", &T::m_EmptyText)
        .Field("m_Pinned", &T::m_Pinned)
        .Field("m_Loading", &T::m_Loading);
}

void AlliancePowerFightMembersTab::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager) {
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
}

void AlliancePowerFightMembersTab::Show(bool shown) {
    gameObject().SetActive(shown);
    if (shown) return Initialize();
    m_Board.Clear(m_Pool.get());
    if (m_Pinned) m_Pinned->BeforeHide();
}

void AlliancePowerFightMembersTab::Initialize() {
    const auto result = m_Manager ? m_Manager->data()->resultData() : nullptr;
    if (!result || !m_Grid || !m_EmptyText || !m_Pinned || !m_Loading) return;
    const auto& members = result->members();
    m_EmptyText->SetActive(members.empty());
    // The points each member had handed in when the fight ended, whenever they were last seen.
    m_Board.Fill(members, m_Pool.get(), *m_Grid, *m_Pinned, *m_Loading,
                 [](PowerFightMemberLeaderBoardRecordGui& row, int32_t position, const auto& member) {
                     row.Initialize(position, member, true);
                 });
}

void AlliancePowerFightMembersTab::Update() {
    if (m_Pinned && m_Grid) m_Board.FollowPinned(*m_Pinned, *m_Grid);
}

}  // namespace Kelvo
