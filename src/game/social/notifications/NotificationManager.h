#pragma once
#include <vector>

#include <set>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/social/notifications/INotificationScheduler.h"
#include "game/social/notifications/NotificationReminderType.h"
#include "game/social/notifications/NotificationType.h"

namespace Kelvo {

/// Schedules the device's local notifications from the sources registered with it.
class NotificationManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<NotificationManager>& type) {
        type.Name("Kelvo::NotificationManager").Base<Tarnwick::Core::GameManager>();
    }
    /// Kept without keeping the source alive; a source that has gone is passed over.
    void RegisterScheduler(Engine::Weak<INotificationScheduler> scheduler);
    void UnregisterScheduler(const INotificationScheduler* scheduler);
    /// Every live source's notifications, in registration order.
    std::vector<Engine::Ref<LocalNotification>> CollectNotifications() const;

    /// The system's permission to notify.
    enum class Permission : int32_t { NotAsked = 0, Granted = 1, Denied = 2 };
    Permission permission() const { return m_Permission; }
    /// Asks the system once; true when granted.
    Engine::Task<bool> RequestPermission();
    bool IsNotificationEnabled(NotificationType type) const { return !m_Disabled.contains(type); }
    void SetNotificationEnabled(NotificationType type, bool enabled);
    bool WasReminderConsumed(NotificationReminderType type) const { return m_ConsumedReminders.contains(type); }
    void ConsumeReminder(NotificationReminderType type) { m_ConsumedReminders.insert(type); }

private:
    std::vector<Engine::Weak<INotificationScheduler>> m_Schedulers;
    // TODO(notifications): the phone's permission question and the kept switches; a desktop needs no permission.
    Permission m_Permission = Permission::Granted;
    std::set<NotificationType> m_Disabled;
    std::set<NotificationReminderType> m_ConsumedReminders;
};

}  // namespace Kelvo
