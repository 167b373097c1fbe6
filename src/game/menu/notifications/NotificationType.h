#pragma once
#include <cstdint>

namespace Kelvo {

/// What a local notification is about. The number is the kind's bit in the player's enabled mask and is part of the
/// server's record, so the gaps stay free.
enum class NotificationType : int32_t {
    FullEnergy = 0,
    FullSkillPoints = 1,
    RaidsCompleted = 2,
    Events = 5,
    DailyTaskLoginReward = 9,
    LapsedPlayer = 12,
    FreeCratesOrGold = 14,
    Announcements = 15,
    LocalMidnight = 16,
    FreeSpin = 17,
    PowerFight = 18,
    AlienGift = 19,
    Titan = 20,
};

}  // namespace Kelvo
