/*
 * Counts one notification while the gift is open. Without a gift manager the count is zero, while
 * a missing tutorial or lock manager holds nothing back.
 */
#include "game/menu/aliengifts/AlienGiftGuiNotification.h"

#include "game/liveops/aliengifts/AlienGiftManager.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

int AlienGiftGuiNotification::GetNotifications() const {
    if (!m_Gifts || (m_Tutorials && !m_Tutorials->allTutorialsComplete())) return 0;
    if (m_Locks && m_Locks->areOffersLocked()) return 0;
    return m_Gifts->currentState() == AlienGiftManager::State::Open ? 1 : 0;
}

void AlienGiftGuiNotification::ConnectEvents() {
    // The flag keeps a repeated call from following the event twice; Dispose clears it.
    if (!m_Gifts || std::exchange(m_Connected, true)) return;
    Follow(m_Gifts->StateChanged);
}

void AlienGiftGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_Gifts || !std::exchange(m_Connected, false)) return;
    Unfollow(m_Gifts->StateChanged);
}

}  // namespace Kelvo
