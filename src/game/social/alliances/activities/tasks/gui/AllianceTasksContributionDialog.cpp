/*
 * Fills the contributions list from the members' leaderboard and keeps it current while the dialog
 * is open. Initialize rebuilds the whole board, and two sources lead back to it: a change of the
 * power fight's loading state, and a members' update that the board cannot take in place.
 * m_WasLoading records which look was drawn last, and both handlers decide by it.
 */
#include "game/social/alliances/activities/tasks/gui/AllianceTasksContributionDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/activities/tasks/gui/AllianceTasksContributionPlayerRecordGUI.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"
#include "game/social/alliances/model/IAlliancePlayer.h"

namespace Kelvo {

KELVO_REGISTER(AllianceTasksContributionDialog);

void AllianceTasksContributionDialog::Describe(Engine::Type<AllianceTasksContributionDialog>& type) {
    using D = AllianceTasksContributionDialog;
    type.Name("Kelvo::AllianceTasksContributionDialog")
        .Base<AllianceActivityDialog>()
        .Field("m_Loading", &D::m_Loading)
        .Field("m_Grid", &D::m_Grid)
        .Field("m_PlayerRecord", &D::m_PlayerRecord);
}

// Shared by Fill and Refresh, so a row looks the same whether it was built or updated; being
// static, it can be passed as a plain function.
void AllianceTasksContributionDialog::Draw(AllianceTasksContributionPlayerRecordGUI& row, int32_t position,
                                           const Engine::Ref<Alliances::IAlliancePlayer>& member) {
    row.Initialize(position, member);
}

// Runs continuously because the pinned place depends on where the list is scrolled.
void AllianceTasksContributionDialog::Update() {
    if (m_PlayerRecord && m_Grid) m_Board.FollowPinned(*m_PlayerRecord, *m_Grid);
}

void AllianceTasksContributionDialog::Initialize() {
    AllianceActivityDialog::Initialize();
    m_WasLoading = powerFightLoading();
    // While loading, or without a members' cache, the board gets no list at all, which is distinct
    // from an empty one.
    const auto list = m_Members && !m_WasLoading ? m_Members->GetAllianceTasksLeaderBoard(false) : std::nullopt;
    m_Board.Fill(list, m_Pool.get(), *m_Grid, *m_PlayerRecord, *m_Loading, &Draw);
}

bool AllianceTasksContributionDialog::powerFightLoading() const { return m_PowerFight && m_PowerFight->dataLoading(); }

void AllianceTasksContributionDialog::OnPowerFightLoading(bool loading) {
    // A repeated value is ignored, so the board is rebuilt only when loading starts or ends.
    if (loading != m_WasLoading) Initialize();
}

void AllianceTasksContributionDialog::OnMembersUpdated() {
    // The records are being replaced at this point; the end of loading rebuilds the board anyway.
    if (m_WasLoading) return;
    // A refresh updates the existing rows; when it reports false, the board is built anew.
    // m_Members needs no check, as this handler is only added when it exists.
    if (!m_Board.Refresh(m_Members->GetAllianceTasksLeaderBoard(false), *m_PlayerRecord, &Draw)) Initialize();
}

void AllianceTasksContributionDialog::ConnectEvents() {
    AllianceActivityDialog::ConnectEvents();
    if (m_Members) m_Members->MembersUpdated.Add(this, &AllianceTasksContributionDialog::OnMembersUpdated);
    if (m_PowerFight)
        m_LoadingSubscription =
            m_PowerFight->isDataLoading().Subscribe([this](const bool& loading) { OnPowerFightLoading(loading); });
    m_Connected = true;
}

// OnDestroy calls this too, so it may run after an earlier disconnect; the flag lets the members'
// handler be removed once. The subscription's callback holds a bare this, so it must be disposed
// before the dialog goes.
void AllianceTasksContributionDialog::DisconnectEvents() {
    if (std::exchange(m_Connected, false) && m_Members) m_Members->MembersUpdated.RemoveAll(this);
    m_LoadingSubscription.Dispose();
    AllianceActivityDialog::DisconnectEvents();
}

void AllianceTasksContributionDialog::OnDisable() {
    // The rows and the pinned record are released before the base class handles the disabling.
    m_Board.Clear(m_Pool.get());
    if (m_PlayerRecord) m_PlayerRecord->BeforeHide();
    AllianceActivityDialog::OnDisable();
}

void AllianceTasksContributionDialog::OnDestroy() {
    DisconnectEvents();
    AllianceActivityDialog::OnDestroy();
}

}  // namespace Kelvo
