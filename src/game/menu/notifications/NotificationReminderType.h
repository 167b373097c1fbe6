#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// What a reminder to switch on notifications is about.
enum class NotificationReminderType : int32_t { Raids = 0, Energy = 1, SkillPoints = 2, DailyTasks = 3 };
inline void Describe(Engine::EnumType<NotificationReminderType>& type) {
    KELVO_ENUM_VALUES(type, NotificationReminderType, Raids, Energy, SkillPoints, DailyTasks);
}

}  // namespace Kelvo
