/*
 * Counts the crates with a notification and follows the crates manager's event, so that the badge
 * is asked again when one changes. No count is stored between queries.
 */
#include "game/menu/badges/CratesGuiNotification.h"

#include "game/liveops/crates/CratesManager.h"
#include "game/menu/hub/managers/LockedGuiManager.h"

namespace Kelvo {

CratesGuiNotification::CratesGuiNotification(Engine::Ref<CratesManager> cratesManager, ShopBadgeGates gates,
                                             Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)),
      m_CratesManager(std::move(cratesManager)),
      m_Gates(std::move(gates)) {}

int CratesGuiNotification::GetNotifications() const {
    // The gates are told which lock to test by a member pointer; a tab that is not open hides even
    // crates that are ready.
    if (!m_CratesManager || !m_Gates.TabOpen(&LockedGuiManager::areCratesLocked)) return 0;
    int ready = 0;
    for (const auto& crate : m_CratesManager->data()->crates())
        if (crate->hasNotification()) ++ready;
    return ready;
}

void CratesGuiNotification::ConnectEvents() {
    if (m_CratesManager) Follow(m_CratesManager->NotificationUpdated);
}

void CratesGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_CratesManager) Unfollow(m_CratesManager->NotificationUpdated);
}

}  // namespace Kelvo
