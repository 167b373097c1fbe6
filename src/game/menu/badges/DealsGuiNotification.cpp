/*
 * Turns the deals data into a badge count of 0 or 1, read afresh on each call, and tells the
 * manager when the deals change or a tutorial ends.
 */
#include "game/menu/badges/DealsGuiNotification.h"

#include "game/liveops/deals/DealsManager.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

DealsGuiNotification::DealsGuiNotification(Engine::Ref<DealsManager> dealsManager, ShopBadgeGates gates,
                                           Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_DealsManager(std::move(dealsManager)), m_Gates(std::move(gates)) {}

int DealsGuiNotification::GetNotifications() const {
    if (!m_DealsManager || !m_Gates.Open(&LockedGuiManager::areDealsLocked)) return 0;
    const auto& data = *m_DealsManager->data();
    // The three flags fold into one, so a daily and a weekly notification together still count 1,
    // not 2.
    return data.hasDailyNotification() || data.hasWeeklyNotification() || data.hasMonthlyNotification() ? 1 : 0;
}

void DealsGuiNotification::ConnectEvents() {
    if (!m_DealsManager) return;
    Follow(m_DealsManager->DealsUpdated);
    // The end of a tutorial can open the gates with no deals event behind it, so it is followed as
    // well.
    if (m_Gates.tutorials()) Follow(m_Gates.tutorials()->TutorialEnded);
}

void DealsGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_DealsManager) return;
    Unfollow(m_DealsManager->DealsUpdated);
    if (m_Gates.tutorials()) Unfollow(m_Gates.tutorials()->TutorialEnded);
}

}  // namespace Kelvo
