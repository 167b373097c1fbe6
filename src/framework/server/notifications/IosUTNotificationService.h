#pragma once
#include <optional>

#include "engine/tasks/Completion.h"
#include "framework/server/notifications/UTNotificationService.h"

namespace Tarnwick::Core::Notifications::NotificationServices {

/// The iOS notification service: one permission prompt for the whole run, and no push token.
class IosUTNotificationService : public UTNotificationService {
public:
    static void Describe(Engine::Type<IosUTNotificationService>& type) {
        type.Name("Tarnwick::Core::Notifications::NotificationServices::IosUTNotificationService")
            .Base<UTNotificationService>();
    }
    Engine::Task<bool> InitializeAsync(std::vector<Channel> channels) override;
    bool CanRequestPermission() const override { return true; }
    /// The one prompt of the run; once answered, every later call gets the same answer.
    Engine::Task<bool> RequestPermissionAsync() override;
    Engine::Task<Engine::Ref<IDeviceToken>> GetDeviceTokenAsync() override;

    /// The prompt under way or answered, shared by all callers.
    static std::optional<Engine::Completion<bool>> ActivePermissionRequest;
};

}  // namespace Tarnwick::Core::Notifications::NotificationServices
