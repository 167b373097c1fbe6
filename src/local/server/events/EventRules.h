#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/records/competition/EventsDataRaw.h"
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

    /// When a reached tier can be claimed: from the event's start until its expiry.
    static bool PaysTiers(EndpointCall& call, const EventCalendar::Found& found);
    /// The player's entry of the event; none for an event the player never scored in.
    static const RegularEvents::EventPlayerDataRaw* JoinedEntry(const RegularEvents::EventsDataRaw& events,
                                                                const std::string& eventId);

    /// The running cycles' event of that id and kind.
    static std::optional<EventCalendar::Found> Named(EndpointCall& call, const std::string& eventId, bool solo);
    /// The player's entry of the event, made when missing.
    static RegularEvents::EventPlayerDataRaw& EntryOf(RegularEvents::EventsDataRaw& events, const std::string& eventId);
    /// Adds points to an entry; the 32-bit total stops at its largest value.
    static void AddPoints(RegularEvents::EventPlayerDataRaw& entry, int32_t points);
    /// Pays a claim already marked in `events` and stores the player's events with what it paid; stores nothing
    /// unless every reward was credited.
    static int Grant(EndpointCall& call, const RegularEvents::EventsDataRaw& events,
                     const std::vector<Engine::Ref<DatabaseReward>>& rewards);
};

}  // namespace Kelvo::Local
