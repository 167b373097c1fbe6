#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// One day of a calendar with its rewards.
class CalendarDayDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<CalendarDayDataRaw>& type) {
        type.Name("Kelvo::CalendarDayDataRaw")
            .IgnoreCase()
            .Field("rl", &CalendarDayDataRaw::rewards)
            .Field("rarity", &CalendarDayDataRaw::rarity)
            .Field("c", &CalendarDayDataRaw::claimedIndex)
            .Field("ad", &CalendarDayDataRaw::canWatchAd);
    }

    std::vector<Engine::Ref<DatabaseReward>> rewards;
    int32_t rarity = 0;
    /// Index of the claimed reward; -1: none.
    int32_t claimedIndex = -1;
    bool canWatchAd = false;
};

/// One calendar with its days.
class CalendarDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<CalendarDataRaw>& type) {
        type.Name("Kelvo::CalendarDataRaw")
            .IgnoreCase()
            .Field("localizationId", &CalendarDataRaw::localizationId)
            .Field("expirationTimestamp", &CalendarDataRaw::expirationTimestamp)
            .Field("currentDayIndex", &CalendarDataRaw::currentDayIndex)
            .Field("days", &CalendarDataRaw::days)
            .Field("amountOfFinishedTimes", &CalendarDataRaw::amountOfFinishedTimes);
    }

    std::string localizationId;
    int64_t expirationTimestamp = 0;
    int32_t currentDayIndex = 0;
    /// Absent in a record that cannot make a calendar; an empty list is a calendar of no days.
    std::optional<std::vector<Engine::Ref<CalendarDayDataRaw>>> days;
    int32_t amountOfFinishedTimes = -1;
};

/// The calendars by calendar id, in the order the server lists them.
class CalendarsDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<CalendarsDataRaw>& type) {
        type.Name("Kelvo::CalendarsDataRaw").IgnoreCase().Field("calendars", &CalendarsDataRaw::calendars);
    }

    Engine::OrderedMap<std::string, Engine::Ref<CalendarDataRaw>> calendars;
};

}  // namespace Kelvo
