/*
 * Describes the mysterious calendar's progress: the current day with its claim flag and roll
 * count, and two lists of rewards tagged with a rarity. Both lists use the same element type,
 * which wraps a general reward instead of extending it, so the reward's own fields sit one level
 * deeper under "reward".
 */
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo::MysteriousCalendar {

/// A reward of the mysterious calendar with its rarity.
class CalendarDatabaseReward : public Engine::Object {
public:
    static void Describe(Engine::Type<CalendarDatabaseReward>& type) {
        type.Name("Kelvo::MysteriousCalendar::CalendarDatabaseReward")
            .IgnoreCase()
            .Field("reward", &CalendarDatabaseReward::reward)
            .Field("rarity", &CalendarDatabaseReward::rarity);
    }

    Engine::Ref<DatabaseReward> reward;
    // The braces value-initialize the enum to 0; without them a new object would hold an
    // indeterminate rarity until the field is filled.
    CalendarRarity rarity{};
};

/// The mysterious calendar: today's rolls and the rewards claimed so far.
class MysteriousCalendarDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<MysteriousCalendarDataRaw>& type) {
        // The key for isDayClaimed is "dayClaimed", without the prefix of the member.
        type.Name("Kelvo::MysteriousCalendar::MysteriousCalendarDataRaw")
            .IgnoreCase()
            .Field("dayIndex", &MysteriousCalendarDataRaw::dayIndex)
            .Field("dayClaimed", &MysteriousCalendarDataRaw::isDayClaimed)
            .Field("rollsToday", &MysteriousCalendarDataRaw::rollsToday)
            .Field("claimedRewards", &MysteriousCalendarDataRaw::claimedRewards)
            .Field("lastRolledRewards", &MysteriousCalendarDataRaw::lastRolledRewards)
            .Field("rarityDays", &MysteriousCalendarDataRaw::rarityDays);
    }

    int32_t dayIndex = 0;
    bool isDayClaimed = false;
    int32_t rollsToday = 0;
    // A vector keeps order and repeats, so a reward claimed twice can appear twice;
    // lastRolledRewards is a separate list, and nothing here moves entries between the two.
    std::vector<Engine::Ref<MysteriousCalendar::CalendarDatabaseReward>> claimedRewards;
    std::vector<Engine::Ref<MysteriousCalendar::CalendarDatabaseReward>> lastRolledRewards;
    std::vector<int32_t> rarityDays;
};

}  // namespace Kelvo::MysteriousCalendar
