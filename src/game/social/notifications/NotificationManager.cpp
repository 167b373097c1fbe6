#include "game/social/notifications/NotificationManager.h"

#include <algorithm>

#include "game/social/notifications/NotificationSetupDenied.h"

namespace Kelvo {

KELVO_REGISTER(NotificationManager);

// TODO(notifications): hand the collected notifications to the device when the game goes to the background, and
// keep the player's notification switches.
void NotificationManager::RegisterScheduler(Engine::Weak<INotificationScheduler> scheduler) {
    m_Schedulers.push_back(std::move(scheduler));
}

void NotificationManager::UnregisterScheduler(const INotificationScheduler* scheduler) {
    std::erase_if(m_Schedulers, [scheduler](const Engine::Weak<INotificationScheduler>& entry) {
        return !entry.get() || entry.get() == scheduler;
    });
}

std::vector<Engine::Ref<LocalNotification>> NotificationManager::CollectNotifications() const {
    std::vector<Engine::Ref<LocalNotification>> notifications;
    for (const auto& scheduler : m_Schedulers)
        if (auto source = scheduler.Lock())
            for (auto& notification : source->GetNotificationRequests())
                notifications.push_back(std::move(notification));
    return notifications;
}

Engine::Task<bool> NotificationManager::RequestPermission() {
    if (m_Permission == Permission::NotAsked) m_Permission = Permission::Granted;
    const bool granted = m_Permission == Permission::Granted;
    if (!granted) eventAggregator().Publish(Engine::New<NotificationSetupDenied>());
    co_return granted;
}

void NotificationManager::SetNotificationEnabled(NotificationType type, bool enabled) {
    if (enabled)
        m_Disabled.erase(type);
    else
        m_Disabled.insert(type);
}

}  // namespace Kelvo
