/*
 * Lists the pending join requests in a pooled grid and passes the player's answers to the alliance
 * manager. Initialize takes a copy of the cached requests, works out whether the alliance has
 * room, and then has the grid ask GetItem for records by index. It is also the handler for both
 * update events, so a change to the requests or the alliance rebuilds the whole list. The grid's
 * items depend on m_JoinRequests, so the grid is emptied before that list is replaced or cleared.
 */
#include "game/social/alliances/manage/AllianceJoinRequestsTab.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/social/alliances/manage/JoinRequestGuiRecord.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/requests/AllianceJoinRequestsCache.h"
#include "game/social/alliances/requests/JoinRequest.h"

namespace Kelvo {

using Alliances::JoinRequest;

KELVO_REGISTER(AllianceJoinRequestsTab);

void AllianceJoinRequestsTab::Describe(Engine::Type<AllianceJoinRequestsTab>& type) {
    type.Name("Kelvo::AllianceJoinRequestsTab")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_FullAlliance", &AllianceJoinRequestsTab::m_FullAlliance)
        .Field("m_NoResultsText", &AllianceJoinRequestsTab::m_NoResultsText)
        .Field("m_Loading", &AllianceJoinRequestsTab::m_Loading)
        .Field("m_PooledGrid", &AllianceJoinRequestsTab::m_PooledGrid);
}

void AllianceJoinRequestsTab::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                        Engine::Optional<Engine::Ref<Alliances::AllianceManager>> alliances,
                                        Engine::Optional<Engine::Ref<Alliances::AllianceJoinRequestsCache>> requests) {
    m_Pool = std::move(pool.value);
    m_Alliances = std::move(alliances.value);
    m_Requests = std::move(requests.value);
}

void AllianceJoinRequestsTab::Initialize() {
    GUIScreenTab::Initialize();
    m_PooledGrid->MakeEmpty();
    m_Loading->SetActive(false);
    m_JoinRequests = m_Requests ? m_Requests->GetJoinRequests(false) : std::vector<Engine::Ref<JoinRequest>>();
    m_NoResultsText->SetActive(m_JoinRequests.empty());
    const auto alliance = m_Alliances && m_Alliances->isInAlliance() ? m_Alliances->data()->alliance() : nullptr;
    // Must be set before the grid is filled, since GetItem hands it to each record. With 49 of 50
    // members there is room; with 50 of 50 there is none and the full note shows. Without an
    // alliance there is no room, but no full note either.
    m_HasSpaceInAlliance = alliance && alliance->memberCount() < alliance->maxMembers();
    m_FullAlliance->SetActive(alliance && !m_HasSpaceInAlliance);
    // The grid was emptied above, so with no requests only the note remains.
    if (m_JoinRequests.empty()) return;
    m_PooledGrid->Initialize(
        static_cast<int>(m_JoinRequests.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

void AllianceJoinRequestsTab::ConnectEvents() {
    GUIScreenTab::ConnectEvents();
    if (m_Requests) m_Requests->RequestsUpdated.Add(this, &AllianceJoinRequestsTab::Initialize);
    if (m_Alliances && m_Alliances->data())
        m_Alliances->data()->AllianceDataUpdated.Add(this, &AllianceJoinRequestsTab::Initialize);
    m_Connected = true;
}

void AllianceJoinRequestsTab::DisconnectEvents() {
    // The flag lets the listeners be removed once for each connect, while the base class is told
    // every time.
    if (std::exchange(m_Connected, false)) {
        if (m_Requests) m_Requests->RequestsUpdated.RemoveAll(this);
        if (m_Alliances && m_Alliances->data()) m_Alliances->data()->AllianceDataUpdated.RemoveAll(this);
    }
    GUIScreenTab::DisconnectEvents();
}

void AllianceJoinRequestsTab::Hide() {
    // Gives the records back first: their callbacks hold this tab, and their indexes refer to the
    // list cleared next.
    m_PooledGrid->MakeEmpty();
    m_JoinRequests.clear();
    GUIScreenTab::Hide();
}

// Leaves the list alone; the record goes when an update event runs Initialize again with the new
// requests. Declining works the same way.
void AllianceJoinRequestsTab::OnAcceptClicked(Engine::Ref<JoinRequest> request) {
    if (m_Alliances) m_Alliances->AcceptJoinRequest(std::move(request));
}

void AllianceJoinRequestsTab::OnDeclineClicked(Engine::Ref<JoinRequest> request) {
    if (m_Alliances) m_Alliances->DeclineJoinRequest(std::move(request));
}

// Returns an empty reference for an index outside the list, without a pool, or when the pool has
// no record to give. Rented records go back through FreeItem.
Engine::Ref<Engine::GameObject> AllianceJoinRequestsTab::GetItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_JoinRequests.size()) || !m_Pool) return {};
    auto record = m_Pool->Rent<JoinRequestGuiRecord>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(
        m_JoinRequests[static_cast<size_t>(index)], m_HasSpaceInAlliance,
        [this](Engine::Ref<JoinRequest> request) { OnDeclineClicked(std::move(request)); },
        [this](Engine::Ref<JoinRequest> request) { OnAcceptClicked(std::move(request)); });
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void AllianceJoinRequestsTab::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<JoinRequestGuiRecord>(item);
}

}  // namespace Kelvo
