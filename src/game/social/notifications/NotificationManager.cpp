/*
 * Keeps weak references to the notification sources, gathers their requests on demand and answers
 * whether a kind of notification may be shown. That answer combines the system's permission, read
 * through the service, with a set of kinds the player switched off. The service can be empty, so
 * each permission query tests it first.
 */
#include "game/social/notifications/NotificationManager.h"

#include <algorithm>

#include "framework/server/notifications/INotificationService.h"
#include "game/social/notifications/NotificationSetupDenied.h"

namespace Kelvo {

KELVO_REGISTER(NotificationManager);

// TODO(notifications): hand the collected notifications to the device when the game goes to the background.
void NotificationManager::Construct(
    Engine::Optional<Engine::Ref<Tarnwick::Core::Notifications::INotificationService>> service) {
    m_Service = std::move(service.value);
}

void NotificationManager::RegisterScheduler(Engine::Weak<INotificationScheduler> scheduler) {
    m_Schedulers.push_back(std::move(scheduler));
}

void NotificationManager::UnregisterScheduler(const INotificationScheduler* scheduler) {
    // Entries whose source has already gone are swept out in the same pass, and a source
    // registered twice loses both entries.
    std::erase_if(m_Schedulers, [scheduler](const Engine::Weak<INotificationScheduler>& entry) {
        return !entry.get() || entry.get() == scheduler;
    });
}

std::vector<Engine::Ref<LocalNotification>> NotificationManager::CollectNotifications() const {
    std::vector<Engine::Ref<LocalNotification>> notifications;
    // The lock keeps a source alive while its requests are taken over; an expired one yields
    // nothing.
    for (const auto& scheduler : m_Schedulers)
        if (auto source = scheduler.Lock())
            for (auto& notification : source->GetNotificationRequests())
                notifications.push_back(std::move(notification));
    return notifications;
}

bool NotificationManager::HasPermission() const { return m_Service && m_Service->HasPermission(); }

bool NotificationManager::CanRequestPermission() const { return m_Service && m_Service->CanRequestPermission(); }

Engine::Task<bool> NotificationManager::RequestPermission() {
    // When asking is not possible, the service is not called and the result is false, so the
    // denial is published in that case too.
    const bool granted = CanRequestPermission() && co_await m_Service->RequestPermissionAsync();
    if (!granted) eventAggregator().Publish(Engine::New<NotificationSetupDenied>());
    co_return granted;
}

bool NotificationManager::IsNotificationEnabled(NotificationType type) const {
    // The set holds what is off, so a kind never touched counts as on.
    return HasPermission() && (type == NotificationType::LapsedPlayer || !m_Disabled.contains(type));
}

void NotificationManager::SetNotificationEnabled(NotificationType type, bool enabled) {
    if (enabled)
        m_Disabled.erase(type);
    else
        m_Disabled.insert(type);
}

}  // namespace Kelvo
