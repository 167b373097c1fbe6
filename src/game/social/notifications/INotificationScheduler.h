#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/social/notifications/LocalNotification.h"

namespace Kelvo {

/// A feature that announces something on the device while the game is closed.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;
    /// The notifications to schedule now; asked each time the notifications are scheduled.
    virtual std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() = 0;
};

}  // namespace Kelvo
