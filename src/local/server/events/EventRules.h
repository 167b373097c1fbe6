#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "local/server/ServerEndpoints.h"
#include "local/server/events/EventCalendar.h"

namespace Kelvo::Local {

/// What the server allows in a live event, by its own clock and its own definitions.
class EventRules {
public:
    /// Points the client reports: a positive multiple of the points of one of the event's rules, while the event
    /// runs (with a short grace after its end).
    static bool AcceptsPoints(const RegularEvents::EventDefinitionDataRaw& event, int64_t now,
                              const std::string& ruleId, int32_t points);
    /// When the event's end reward can be claimed: from its end until its expiry.
    static bool IsEnded(EndpointCall& call, const EventCalendar::Found& found);
    /// The event's expiry: `EventsExpiration` hours after its end, never after its cycle.
    static int64_t ExpiryOf(EndpointCall& call, const EventCalendar::Found& found);
};

}  // namespace Kelvo::Local
