/*
 * Counts the join requests held by the cache, but only for a player in an alliance whose data
 * grants access to its settings. The count is read afresh on every call, and the cache's update
 * event is followed from ConnectEvents until Dispose.
 */
#include "game/social/alliances/badges/AllianceJoinRequestGuiNotification.h"

#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/requests/AllianceJoinRequestsCache.h"

namespace Kelvo {

AllianceJoinRequestGuiNotification::AllianceJoinRequestGuiNotification(
    Engine::Ref<Alliances::AllianceJoinRequestsCache> requests, Engine::Ref<Alliances::AllianceManager> alliances,
    Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_Requests(std::move(requests)), m_Alliances(std::move(alliances)) {}

int AllianceJoinRequestGuiNotification::GetNotifications() const {
    if (!m_Requests || !m_Alliances || !m_Alliances->isInAlliance()) return 0;
    const auto& data = m_Alliances->data();
    // Access is tested before the cache is asked, so a member without it never causes a fetch from
    // here.
    if (!data || !data->canAccessSettings()) return 0;
    // An old list is fetched again and counts nothing until it comes.
    return static_cast<int>(m_Requests->GetJoinRequests(false).size());
}

void AllianceJoinRequestGuiNotification::ConnectEvents() {
    if (m_Requests) Follow(m_Requests->RequestsUpdated);
}

void AllianceJoinRequestGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_Requests) Unfollow(m_Requests->RequestsUpdated);
}

}  // namespace Kelvo
