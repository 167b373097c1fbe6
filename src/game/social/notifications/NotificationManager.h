#pragma once
#include <vector>

#include <set>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/social/notifications/INotificationScheduler.h"
#include "game/social/notifications/NotificationReminderType.h"
#include "game/social/notifications/NotificationType.h"

namespace Tarnwick::Core::Notifications {
class INotificationService;
}

namespace Kelvo {

/// Schedules the device's local notifications from the sources registered with it.
class NotificationManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<NotificationManager>& type) {
        type.Name("Kelvo::NotificationManager").Base<Tarnwick::Core::GameManager>();
    }
    /// Without the phone's service (a test's bare scene) nothing is permitted and nothing can be asked.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::Notifications::INotificationService>> service = {});

    /// Kept without keeping the source alive; a source that has gone is passed over.
    void RegisterScheduler(Engine::Weak<INotificationScheduler> scheduler);
    void UnregisterScheduler(const INotificationScheduler* scheduler);
    /// Every live source's notifications, in registration order.
    std::vector<Engine::Ref<LocalNotification>> CollectNotifications() const;

    const Engine::Ref<Tarnwick::Core::Notifications::INotificationService>& service() const { return m_Service; }
    /// The system's permission to notify.
    bool HasPermission() const;
    /// Whether the system may still be asked for it.
    bool CanRequestPermission() const;
    /// Asks the system; a refusal publishes `NotificationSetupDenied`. True when granted.
    Engine::Task<bool> RequestPermission();
    /// The permission is given and the player has not switched the kind off; the lapsed-player kind needs only the
    /// permission.
    bool IsNotificationEnabled(NotificationType type) const;
    void SetNotificationEnabled(NotificationType type, bool enabled);
    bool WasReminderConsumed(NotificationReminderType type) const { return m_ConsumedReminders.contains(type); }
    void ConsumeReminder(NotificationReminderType type) { m_ConsumedReminders.insert(type); }

private:
    std::vector<Engine::Weak<INotificationScheduler>> m_Schedulers;
    Engine::Ref<Tarnwick::Core::Notifications::INotificationService> m_Service;
    // TODO(notifications): keep the player's switches and the used reminders across restarts.
    std::set<NotificationType> m_Disabled;
    std::set<NotificationReminderType> m_ConsumedReminders;
};

}  // namespace Kelvo
