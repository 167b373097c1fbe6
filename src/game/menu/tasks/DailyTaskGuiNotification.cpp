/*
 * Feeds the count of claimable daily tasks to the badges and tells the manager when it may have
 * changed; without daily tasks the count is 0 and no events are connected.
 */
#include "game/menu/tasks/DailyTaskGuiNotification.h"

#include "game/menu/badges/GuiNotificationManager.h"
#include "game/model/dailytasks/DailyTasks.h"

namespace Kelvo {

int DailyTaskGuiNotification::GetNotifications() const { return m_DailyTasks ? m_DailyTasks->claimableCount() : 0; }

void DailyTaskGuiNotification::ConnectEvents() {
    if (!m_DailyTasks) return;
    m_DailyTasks->NotificationUpdated.Add(this, &DailyTaskGuiNotification::OnChanged);
    m_DailyTasks->DailyTaskClaimed.Add(this, &DailyTaskGuiNotification::OnChanged);
}

void DailyTaskGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_DailyTasks) return;
    m_DailyTasks->NotificationUpdated.RemoveAll(this);
    m_DailyTasks->DailyTaskClaimed.RemoveAll(this);
}

void DailyTaskGuiNotification::OnChanged() {
    // The manager is held weakly and may be gone, in which case the change is dropped.
    if (const auto manager = m_Manager.Lock()) manager->Updated(Engine::Ref<GuiNotification>(this));
}

}  // namespace Kelvo
