#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/notifications/LocalNotification.h"

namespace Kelvo {

/// A source of local notifications, asked for them whenever they are scheduled.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;
    /// Built at each call, so that their times are those of the moment of scheduling.
    virtual std::vector<Engine::Ref<LocalNotification>> GetNotificationRequests() = 0;
};

}  // namespace Kelvo
