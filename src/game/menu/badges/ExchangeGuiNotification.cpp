/*
 * Gives a count of 1 while a free spin can be had behind open gates, and listens both to the
 * exchange manager and to its data object for changes.
 */
#include "game/menu/badges/ExchangeGuiNotification.h"

#include "game/liveops/exchange/ExchangeManager.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

ExchangeGuiNotification::ExchangeGuiNotification(Engine::Ref<ExchangeManager> exchange, ShopBadgeGates gates,
                                                 Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_Exchange(std::move(exchange)), m_Gates(std::move(gates)) {}

int ExchangeGuiNotification::GetNotifications() const {
    // The null test comes first, so a badge without an exchange manager answers 0 before data() is
    // touched.
    if (!m_Exchange || !m_Gates.Open(&LockedGuiManager::isExchangeLocked)) return 0;
    return m_Exchange->data()->canBeFreeSpin() ? 1 : 0;
}

void ExchangeGuiNotification::ConnectEvents() {
    if (!m_Exchange) return;
    Follow(m_Exchange->data()->ReceivedReward);
    Follow(m_Exchange->FreeSpinAvailable);
    if (m_Gates.tutorials()) Follow(m_Gates.tutorials()->TutorialEnded);
}

// Mirrors ConnectEvents event by event; a Follow without its Unfollow here would stay connected
// past the disconnect.
void ExchangeGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_Exchange) return;
    Unfollow(m_Exchange->data()->ReceivedReward);
    Unfollow(m_Exchange->FreeSpinAvailable);
    if (m_Gates.tutorials()) Unfollow(m_Gates.tutorials()->TutorialEnded);
}

}  // namespace Kelvo
