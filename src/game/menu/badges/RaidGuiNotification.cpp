/*
 * Counts the raids that stand in the Completed state once raids are unlocked. The raid data raises
 * the two events that the badge follows, one for notification updates and one for loaded data, and
 * Dispose drops both again.
 */
#include "game/menu/badges/RaidGuiNotification.h"

#include <algorithm>

#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/model/heroes/Hero.h"
#include "game/modes/raids/RaidData.h"
#include "game/modes/raids/RaidManager.h"

namespace Kelvo {

RaidGuiNotification::RaidGuiNotification(Engine::Ref<RaidManager> raids, Engine::Ref<GameModesUnlockManager> unlocks,
                                         Engine::Weak<GuiNotificationManager> manager)
    : CountedGuiNotification(std::move(manager)), m_Raids(std::move(raids)), m_Unlocks(std::move(unlocks)) {}

int RaidGuiNotification::GetNotifications() const {
    // A missing unlock manager counts as locked here, so the badge stays off without it.
    if (!m_Raids || !m_Raids->data() || !m_Unlocks || m_Unlocks->isRaidsLocked()) return 0;
    const auto& raids = m_Raids->data()->raids();
    // Each completed raid adds one: two completed raids and one in another state give 2.
    return static_cast<int>(std::count_if(raids.begin(), raids.end(), [](const Engine::Ref<Raid>& raid) {
        return raid->state() == Raid::State::Completed;
    }));
}

void RaidGuiNotification::ConnectEvents() {
    if (!m_Raids || !m_Raids->data()) return;
    Follow(m_Raids->data()->NotificationUpdated);
    // Loading can replace the list of raids as a whole, so the count is told again then too.
    Follow(m_Raids->data()->DataLoaded);
}

void RaidGuiNotification::Dispose() {
    GuiNotification::Dispose();
    // The same check as in ConnectEvents, since the events belong to the data and cannot be
    // reached without it.
    if (!m_Raids || !m_Raids->data()) return;
    Unfollow(m_Raids->data()->NotificationUpdated);
    Unfollow(m_Raids->data()->DataLoaded);
}

}  // namespace Kelvo
