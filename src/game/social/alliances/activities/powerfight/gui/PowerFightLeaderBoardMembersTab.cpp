#include "game/social/alliances/activities/powerfight/gui/PowerFightLeaderBoardMembersTab.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightLeaderBoardMembersTab);

void PowerFightLeaderBoardMembersTab::Describe(Engine::Type<PowerFightLeaderBoardMembersTab>& type) {
    using T = PowerFightLeaderBoardMembersTab;
    type.Name("Kelvo::PowerFightLeaderBoardMembersTab")
        .Base<Engine::Component>()
        .Field("m_Loading", &T::m_Loading)
        .Field("m_Grid", &T::m_Grid)
        .Field("m_Pinned", &T::m_Pinned);
}

void PowerFightLeaderBoardMembersTab::Construct(
    Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
    Engine::Optional<Engine::Ref<Alliances::AlliancePowerFightManager>> manager) {
    m_Members = std::move(members.value);
    m_Pool = std::move(pool.value);
    m_Manager = std::move(manager.value);
}

AllianceMembersBoardOf<PowerFightMemberLeaderBoardRecordGui>::Init PowerFightLeaderBoardMembersTab::Draw() const {
    return [](PowerFightMemberLeaderBoardRecordGui& row, int32_t position, const auto& member) {
        row.Initialize(position, member, false);
    };
}

void PowerFightLeaderBoardMembersTab::Show(bool shown) {
    gameObject().SetActive(shown);
    if (!shown) {
        m_Board.Clear(m_Pool.get());
        if (m_Pinned) m_Pinned->BeforeHide();
        if (std::exchange(m_Connected, false) && m_Members) m_Members->MembersUpdated.RemoveAll(this);
        m_LoadingSubscription.Dispose();
        return;
    }
    if (!std::exchange(m_Connected, true)) {
        if (m_Members) m_Members->MembersUpdated.Add(this, &PowerFightLeaderBoardMembersTab::OnMembersUpdated);
        if (m_Manager)
            m_LoadingSubscription = m_Manager->isDataLoading().Subscribe([this](const bool&) { Initialize(); });
    }
    Initialize();
}

void PowerFightLeaderBoardMembersTab::Initialize() {
    if (!m_Grid || !m_Pinned || !m_Loading) return;
    // The fight's points are the members' once its data is in.
    const bool loading = !m_Members || (m_Manager && m_Manager->dataLoading());
    m_Board.Fill(loading ? std::nullopt : m_Members->GetPowerFightLeaderBoard(false), m_Pool.get(), *m_Grid, *m_Pinned,
                 *m_Loading, Draw());
}

void PowerFightLeaderBoardMembersTab::Update() {
    if (m_Pinned && m_Grid) m_Board.FollowPinned(*m_Pinned, *m_Grid);
}

void PowerFightLeaderBoardMembersTab::OnMembersUpdated() {
    if (!m_Pinned || !m_Board.Refresh(m_Members->GetPowerFightLeaderBoard(false), *m_Pinned, Draw())) Initialize();
}

}  // namespace Kelvo
