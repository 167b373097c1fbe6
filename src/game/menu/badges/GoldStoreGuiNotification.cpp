/*
 * Answers 1 while the free gold is claimable behind open gates and 0 otherwise, and passes the
 * events it follows on to the manager as change notices.
 */
#include "game/menu/badges/GoldStoreGuiNotification.h"

#include "game/liveops/freegold/FreeGoldManager.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

GoldStoreGuiNotification::GoldStoreGuiNotification(Engine::Ref<FreeGoldManager> freeGold, ShopBadgeGates gates,
                                                   Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_FreeGold(std::move(freeGold)), m_Gates(std::move(gates)) {}

int GoldStoreGuiNotification::GetNotifications() const {
    if (!m_FreeGold || !m_Gates.Open(&LockedGuiManager::isGoldLocked)) return 0;
    // The count is a plain flag; the amount of gold does not enter into it.
    return m_FreeGold->isClaimable() ? 1 : 0;
}

void GoldStoreGuiNotification::ConnectEvents() {
    if (!m_FreeGold) return;
    Follow(m_FreeGold->Claimed);
    Follow(m_FreeGold->GoldAvailable);
    if (m_Gates.tutorials()) Follow(m_Gates.tutorials()->TutorialEnded);
}

void GoldStoreGuiNotification::Dispose() {
    GuiNotification::Dispose();
    // Without the gold manager ConnectEvents followed nothing, the tutorial event included, so
    // nothing more is left to undo.
    if (!m_FreeGold) return;
    Unfollow(m_FreeGold->Claimed);
    Unfollow(m_FreeGold->GoldAvailable);
    if (m_Gates.tutorials()) Unfollow(m_Gates.tutorials()->TutorialEnded);
}

}  // namespace Kelvo
