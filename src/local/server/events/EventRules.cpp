/*
 * Decides when a live event takes points and pays claims, and changes the player's event entries.
 * Named looks the event up, and the window checks work on what it found; IsEnded and PaysTiers
 * both close at ExpiryOf. EntryOf and AddPoints change the record in memory, and Grant stores it,
 * so a claim has to be marked there before Grant is called.
 */
#include "local/server/events/EventRules.h"

#include <algorithm>
#include <limits>

#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"

namespace Kelvo::Local {

namespace {

constexpr int64_t kDefaultExpirationHours = 48;

int64_t ExpirationHours(EndpointCall& call) {
    const auto hours = MissionForms::Int(PlayerRecords::Cell(call, "RegularEventsConfig", "EventsExpiration", "Value"));
    // A missing or negative setting falls back to the default; 0 is kept and makes the event
    // expire at its very end.
    return hours && *hours >= 0 ? *hours : kDefaultExpirationHours;
}

}  // namespace

bool EventRules::AcceptsPoints(const RegularEvents::EventDefinitionDataRaw& event, int64_t now,
                               const std::string& ruleId, int32_t points) {
    if (points <= 0 || now <= event.startTimestamp || now > event.endTimestamp + EventCalendar::kPointsGraceSeconds)
        return false;
    // A rule id can occur more than once in an event, so one matching rule is enough. The check
    // for positive rule points must precede the remainder, which would otherwise divide by zero. A
    // rule of 25 points accepts 75 and refuses 60.
    return std::ranges::any_of(event.rules, [&](const auto& rule) {
        return rule->id == ruleId && rule->points > 0 && points % rule->points == 0;
    });
}

int64_t EventRules::ExpiryOf(EndpointCall& call, const EventCalendar::Found& found) {
    return std::min(found.event->endTimestamp + ExpirationHours(call) * 3600, found.cycleEnd);
}

bool EventRules::IsEnded(EndpointCall& call, const EventCalendar::Found& found) {
    return call.now > found.event->endTimestamp && call.now <= ExpiryOf(call, found);
}

}  // namespace Kelvo::Local

namespace Kelvo::Local {

std::optional<EventCalendar::Found> EventRules::Named(EndpointCall& call, const std::string& eventId, bool solo) {
    auto found = EventCalendar::Find(call.now, eventId);
    if (!found || found->event->solo != solo) return std::nullopt;
    return found;
}

RegularEvents::EventPlayerDataRaw& EventRules::EntryOf(RegularEvents::EventsDataRaw& events,
                                                       const std::string& eventId) {
    auto& entry = events.regularEvents[eventId];
    // The lookup above inserts a null reference for a new id, so it is filled before it is
    // dereferenced.
    if (!entry) entry = Engine::New<RegularEvents::EventPlayerDataRaw>();
    return *entry;
}

void EventRules::AddPoints(RegularEvents::EventPlayerDataRaw& entry, int32_t points) {
    // The sum is made in 64 bits so that it cannot overflow before the cap: 2147483640 plus 100 is
    // stored as 2147483647.
    const int64_t total = static_cast<int64_t>(entry.eventPoints) + points;
    entry.eventPoints = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

int EventRules::Grant(EndpointCall& call, const RegularEvents::EventsDataRaw& events,
                      const std::vector<Engine::Ref<DatabaseReward>>& rewards) {
    RewardCredits credits(call);
    // All or nothing: a claim stored with part of its rewards would never pay the rest, so a grant that cannot
    // credit everything stores neither the claim nor what it did credit, and a retry meets the same refusal.
    if (!credits.CreditAll(rewards)) return ResultCode::BadRequest;
    PlayerRecords::Store(call, "events", events);
    credits.Save();
    return ResultCode::Success;
}

bool EventRules::PaysTiers(EndpointCall& call, const EventCalendar::Found& found) {
    return call.now > found.event->startTimestamp && call.now <= ExpiryOf(call, found);
}

const RegularEvents::EventPlayerDataRaw* EventRules::JoinedEntry(const RegularEvents::EventsDataRaw& events,
                                                                 const std::string& eventId) {
    // Looks up without inserting, so reading leaves the record unchanged; a null entry counts as
    // not joined.
    const auto entry = events.regularEvents.find(eventId);
    return entry != events.regularEvents.end() && entry->second ? entry->second.get() : nullptr;
}

}  // namespace Kelvo::Local
