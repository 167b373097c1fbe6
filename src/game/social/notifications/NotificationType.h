#pragma once
#include <cstdint>

namespace Kelvo {

/// What a local notification is about; the number is the one the player's notification switches use (bit n).
enum class NotificationType : int32_t {
    FullEnergy = 0,
    FullSkillPoints = 1,
    LapsedPlayer = 12,
    LocalMidnight = 16,
};

}  // namespace Kelvo
