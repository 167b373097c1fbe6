#pragma once
#include "framework/server/notifications/UTNotificationService.h"

namespace Tarnwick::Core::Notifications {

/// The Android notification service: the permission is asked for on the system's settings page of the app.
class AndroidUTNotificationService : public NotificationServices::UTNotificationService {
public:
    static void Describe(Engine::Type<AndroidUTNotificationService>& type) {
        type.Name("Tarnwick::Core::Notifications::AndroidUTNotificationService")
            .Base<NotificationServices::UTNotificationService>();
    }
    bool CanRequestPermission() const override { return true; }
    /// Opens the settings page when notifications are not allowed; the page does not report back, so the answer is
    /// whether they are allowed shortly after.
    Engine::Task<bool> RequestPermissionAsync() override;

private:
    void GoToSettings();
};

}  // namespace Tarnwick::Core::Notifications
