/*
 * Adds up the notifications of all operation packs for a badge and follows the four pack events
 * that can change the sum. ConnectEvents and Dispose must name the same events, and m_Connected
 * pairs them.
 */
#include "game/menu/tasks/operations/OperationsGuiNotification.h"

#include "game/liveops/operations/OperationPack.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/model/data/progression/OperationPacksData.h"

namespace Kelvo {

bool OperationsGuiNotification::HasNotifications() const {
    return m_Gates.operationBadgesOpen() && GetNotifications() > 0;
}

int OperationsGuiNotification::GetNotifications() const {
    const auto data = m_Packs ? m_Packs->data() : nullptr;
    // Missing data and unfinished tutorials both count as zero, which also turns HasNotifications
    // off.
    if (!data || !m_Gates.tutorialsComplete()) return 0;
    int count = 0;
    for (const auto& [id, pack] : data->operationPacks()) count += pack->numberOfNotifications();
    return count;
}

void OperationsGuiNotification::ConnectEvents() {
    // The exchange sets the flag and returns its old value, so a second call adds no handlers.
    // Without a manager the flag stays false.
    if (!m_Packs || std::exchange(m_Connected, true)) return;
    Follow(m_Packs->ObjectiveIncremented);
    Follow(m_Packs->ObjectiveClaimed);
    Follow(m_Packs->OperationClaimed);
    Follow(m_Packs->OperationPackExpired);
}

void OperationsGuiNotification::Dispose() {
    GuiNotification::Dispose();
    // Only a connected badge unfollows, and a repeated call stops here.
    if (!m_Packs || !std::exchange(m_Connected, false)) return;
    Unfollow(m_Packs->ObjectiveIncremented);
    Unfollow(m_Packs->ObjectiveClaimed);
    Unfollow(m_Packs->OperationClaimed);
    Unfollow(m_Packs->OperationPackExpired);
}

}  // namespace Kelvo
