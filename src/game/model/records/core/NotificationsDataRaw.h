#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// Which local notifications the player allows, and which one-time reminders were used.
class NotificationsDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<NotificationsDataRaw>& type) {
        type.Name("Kelvo::NotificationsDataRaw")
            .IgnoreCase()
            .Field("enb", &NotificationsDataRaw::enabledNotificationsMask)
            .Field("con", &NotificationsDataRaw::consumedRemindersMask);
    }

    int32_t enabledNotificationsMask = 0;
    int32_t consumedRemindersMask = 0;
};

}  // namespace Kelvo
