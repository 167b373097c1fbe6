#include "local/server/events/EventRules.h"

#include <algorithm>

#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"

namespace Kelvo::Local {

namespace {

constexpr int64_t kDefaultExpirationHours = 48;

int64_t ExpirationHours(EndpointCall& call) {
    const auto hours = MissionForms::Int(PlayerRecords::Cell(call, "RegularEventsConfig", "EventsExpiration", "Value"));
    return hours && *hours >= 0 ? *hours : kDefaultExpirationHours;
}

}  // namespace

bool EventRules::AcceptsPoints(const RegularEvents::EventDefinitionDataRaw& event, int64_t now,
                               const std::string& ruleId, int32_t points) {
    if (points <= 0 || now <= event.startTimestamp || now > event.endTimestamp + EventCalendar::kPointsGraceSeconds)
        return false;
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
