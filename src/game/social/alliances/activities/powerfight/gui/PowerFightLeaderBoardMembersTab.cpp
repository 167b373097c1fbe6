/*
 * Feeds the shared members board with the running fight's points. While shown, the tab listens to
 * the member cache and to the fight's loading state: a loading change lays the list out anew,
 * while a member update first tries to redraw the rows in place. Hiding undoes both connections
 * and empties the board.
 */
#include "game/social/alliances/activities/powerfight/gui/PowerFightLeaderBoardMembersTab.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"
#include "game/social/alliances/members/AlliancePlayersCache.h"

namespace Kelvo {

KELVO_REGISTER(PowerFightLeaderBoardMembersTab);

void PowerFightLeaderBoardMembersTab::Describe(Engine::Type<PowerFightLeaderBoardMembersTab>& type) {
    type.Name("Kelvo::PowerFightLeaderBoardMembersTab").Base<PowerFightMembersTabBase>();
}

void PowerFightLeaderBoardMembersTab::Construct(
    Engine::Optional<Engine::Ref<Alliances::AlliancePlayersCache>> members) {
    m_Members = std::move(members.value);
}

void PowerFightLeaderBoardMembersTab::Show(bool shown) {
    gameObject().SetActive(shown);
    if (!shown) {
        Empty();
        // Clearing the flag as it is read lets OnDestroy run this branch again after a normal hide
        // without removing the handler twice.
        if (std::exchange(m_Connected, false) && m_Members) m_Members->MembersUpdated.RemoveAll(this);
        m_LoadingSubscription.Dispose();
        return;
    }
    // Showing a tab that already shows adds no second handler but still refills it.
    if (!std::exchange(m_Connected, true)) {
        if (m_Members) m_Members->MembersUpdated.Add(this, &PowerFightLeaderBoardMembersTab::OnMembersUpdated);
        if (m_Manager)
            m_LoadingSubscription = m_Manager->isDataLoading().Subscribe([this](const bool&) { Initialize(); });
    }
    Initialize();
}

void PowerFightLeaderBoardMembersTab::Initialize() {
    // The fight's points are the members' once its data is in.
    const bool loading = !m_Members || (m_Manager && m_Manager->dataLoading());
    // No list stands for loading. A missing member cache counts as loading as well, so it is never
    // dereferenced here.
    Fill(loading ? std::nullopt : m_Members->GetPowerFightLeaderBoard(false), false);
}

void PowerFightLeaderBoardMembersTab::OnMembersUpdated() {
    // This handler is only ever added to m_Members, so the cache exists here. When the rows cannot
    // be redrawn in place, the full fill takes over and checks for loading.
    if (!Refresh(m_Members->GetPowerFightLeaderBoard(false), false)) Initialize();
}

}  // namespace Kelvo
