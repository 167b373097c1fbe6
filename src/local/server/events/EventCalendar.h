#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/model/records/competition/EventCyclesDefinition.h"

namespace Kelvo::Local {

/// The live events as the server schedules them on its own clock. A faction month (the primary cycle) and a
/// seasonal cycle run back to back, each fourteen days, the seasonal one half a cycle later. Each cycle holds a
/// day-long solo event for every day but its last three, and one alliance event; the events of a cycle end two
/// days before it, and the other cycle covers those days, so that a player meets a running, a coming and an
/// ended solo event, and a running alliance event, at any moment.
class EventCalendar {
public:
    static constexpr int64_t kDay = 86400;
    static constexpr int64_t kCycleDays = 14;
    /// A late report of points still counts this long after its event's end.
    static constexpr int64_t kPointsGraceSeconds = 600;

    /// The cycles running at `now`.
    static EventCyclesDefinition At(int64_t now);

    struct Found {
        Engine::Ref<RegularEvents::EventDefinitionDataRaw> event;
        /// The end of the event's cycle, which caps its expiry.
        int64_t cycleEnd = 0;
    };
    /// The event of a running cycle with that id.
    static std::optional<Found> Find(int64_t now, const std::string& eventId);
    /// The crate type of the running primary cycle's faction, the one event crate on offer.
    static std::string EventCrateAt(int64_t now);
    /// The id of the primary cycle's solo event running at `now`; empty in the days between its last and the next.
    static std::string SoloEventAt(int64_t now);
};

}  // namespace Kelvo::Local
