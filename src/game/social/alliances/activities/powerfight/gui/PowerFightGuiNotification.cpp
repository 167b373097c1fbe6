/*
 * Counts what waits in the power fight and tells the badge manager when the fight's data has
 * loaded. ConnectEvents and Dispose form a pair around the same event, and the count is asked of
 * the fight's manager on each call.
 */
#include "game/social/alliances/activities/powerfight/gui/PowerFightGuiNotification.h"

#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightData.h"
#include "game/social/alliances/activities/powerfight/AlliancePowerFightManager.h"

namespace Kelvo {

int PowerFightGuiNotification::GetNotifications() const {
    if (!m_PowerFight || !m_PowerFight->data()) return 0;
    // Missing unlock data counts as the info having been shown: the flag passed on is then true.
    const auto unlocks = m_Unlocks ? m_Unlocks->data() : nullptr;
    return m_PowerFight->notificationCount(!unlocks || unlocks->powerFightInfoShown());
}

void PowerFightGuiNotification::ConnectEvents() {
    if (m_PowerFight && m_PowerFight->data())
        m_PowerFight->data()->LoadedData.Add(this, &PowerFightGuiNotification::OnLoaded);
}

void PowerFightGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (m_PowerFight && m_PowerFight->data()) m_PowerFight->data()->LoadedData.RemoveAll(this);
}

void PowerFightGuiNotification::OnChanged() {
    // Once the badge manager is gone the lock gives nothing and the change is dropped.
    if (const auto manager = m_Manager.Lock()) manager->Updated(Engine::Ref<GuiNotification>(this));
}

}  // namespace Kelvo
