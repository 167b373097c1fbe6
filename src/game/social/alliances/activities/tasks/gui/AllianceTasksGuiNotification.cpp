/*
 * Turns the task manager's events into badge updates. Each event ends in OnChanged, which carries
 * no count: it only tells the notification manager to look again, and GetNotifications then asks
 * the task manager.
 */
#include "game/social/alliances/activities/tasks/gui/AllianceTasksGuiNotification.h"

#include "game/menu/badges/GuiNotificationManager.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksManager.h"

namespace Kelvo {

int AllianceTasksGuiNotification::GetNotifications() const { return m_Tasks ? m_Tasks->notificationCount() : 0; }

void AllianceTasksGuiNotification::ConnectEvents() {
    // With no task data yet, nothing is connected, and a later call is needed to start listening.
    if (!m_Tasks || !m_Tasks->data()) return;
    m_Tasks->ObjectiveIncremented.Add(this, &AllianceTasksGuiNotification::OnChanged);
    m_Tasks->ObjectiveClaimed.Add(this, &AllianceTasksGuiNotification::OnChanged);
    m_Tasks->TierClaimed.Add(this, &AllianceTasksGuiNotification::OnTierClaimed);
    // The shown tasks can change without a claim or progress, and that may alter the count too.
    m_Tasks->data()->VisibleTasksChange.Add(this, &AllianceTasksGuiNotification::OnChanged);
}

void AllianceTasksGuiNotification::Dispose() {
    GuiNotification::Dispose();
    if (!m_Tasks || !m_Tasks->data()) return;
    m_Tasks->ObjectiveIncremented.RemoveAll(this);
    m_Tasks->ObjectiveClaimed.RemoveAll(this);
    m_Tasks->TierClaimed.RemoveAll(this);
    m_Tasks->data()->VisibleTasksChange.RemoveAll(this);
}

void AllianceTasksGuiNotification::OnChanged() {
    // Once the notification manager is gone, the change is dropped.
    if (const auto manager = m_Manager.Lock()) manager->Updated(Engine::Ref<GuiNotification>(this));
}

}  // namespace Kelvo
