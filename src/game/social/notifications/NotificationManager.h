#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/scenes/GameManager.h"
#include "game/social/notifications/INotificationScheduler.h"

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

private:
    std::vector<Engine::Weak<INotificationScheduler>> m_Schedulers;
};

}  // namespace Kelvo
