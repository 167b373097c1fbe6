/*
 * Adds up two independent pieces of daily ops news, each worth one, so the count runs from 0 to 2.
 * It is worked out afresh at each query, and the selection's event is the one followed for
 * changes.
 */
#include "game/menu/badges/DailyOpsGuiNotification.h"

#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"

namespace Kelvo {

DailyOpsGuiNotification::DailyOpsGuiNotification(Engine::Ref<SelectDailyOpsManager> selection,
                                                 Engine::Ref<GameModesUnlockManager> unlocks,
                                                 Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_Selection(std::move(selection)), m_Unlocks(std::move(unlocks)) {}

int DailyOpsGuiNotification::GetNotifications() const {
    // A missing unlock manager counts as locked, so unplayed results give no badge either.
    if (!m_Unlocks || m_Unlocks->isDailyOpsLocked()) return 0;
    int count = m_Selection && m_Selection->isSomethingToAnimate() ? 1 : 0;
    // Added to the first piece: an unplayed result and an unseen screen together give 2.
    if (m_Unlocks->data() && m_Unlocks->data()->IsScreenUnlockNotification(GameModesUnlockManager::GameMode::DailyOp))
        ++count;
    return count;
}

void DailyOpsGuiNotification::ConnectEvents() {
    if (m_Selection) Follow(m_Selection->NotificationChanged);
}

void DailyOpsGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_Selection) Unfollow(m_Selection->NotificationChanged);
}

}  // namespace Kelvo
