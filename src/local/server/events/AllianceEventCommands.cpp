#include "game/model/records/competition/EventsDataRaw.h"
#include "local/server/events/AllianceEventBoard.h"
#include "local/server/events/AllianceEventPoints.h"
#include "local/server/events/EventBoard.h"
#include "local/server/events/EventRules.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"

// The alliance events' commands. A member's points count for the member and the member's own alliance, only as a
// rule of a running alliance event allows. A tier pays once the alliance's total reached it and the member scored
// the event's threshold; the end reward pays the band of the place the server reckons for the member's alliance.
namespace Kelvo::Local {

namespace {

using RegularEvents::EventPlayerDataRaw;
using RegularEvents::EventsDataRaw;

/// The running alliance event a command names, and the alliance of the player who sends it.
struct Named {
    EventCalendar::Found found;
    std::string allianceId;
};

std::optional<Named> NamedAllianceEvent(EndpointCall& call, const Engine::Json& fields) {
    auto found = EventRules::Named(call, MissionForms::Text(fields, "eventId"), false);
    // The alliance is the sender's own by the roster, never one a form names.
    const auto alliance = AllianceEventPoints::AllianceOf(call.database, call.playerId);
    if (!found || !alliance) return std::nullopt;
    return Named{std::move(*found), *alliance};
}

bool SharesRewards(const EventPlayerDataRaw& entry, const RegularEvents::EventDefinitionDataRaw& event) {
    return entry.eventPoints >= event.eventsPointThreshold;
}

int AddAllianceEventPoints(EndpointCall& call, const Engine::Json& fields) {
    const auto named = NamedAllianceEvent(call, fields);
    const auto points = MissionForms::Int(MissionForms::Text(fields, "points"));
    if (!named || !points ||
        !EventRules::AcceptsPoints(*named->found.event, call.now, MissionForms::Text(fields, "ruleId"), *points))
        return ResultCode::BadRequest;
    const std::string& eventId = named->found.event->id;
    auto events = PlayerRecords::Load<EventsDataRaw>(call, "events");
    EventRules::AddPoints(EventRules::EntryOf(*events, eventId), *points);
    PlayerRecords::Store(call, "events", *events);
    AllianceEventPoints(call.database).Add(named->allianceId, eventId, call.playerId, *points);
    return ResultCode::Success;
}

int ClaimAllianceEventTier(EndpointCall& call, const Engine::Json& fields) {
    const auto named = NamedAllianceEvent(call, fields);
    const auto tierId = MissionForms::Int(MissionForms::Text(fields, "eventTierId"));
    if (!named || !tierId || *tierId < 0 || *tierId >= static_cast<int32_t>(named->found.event->tiers.size()) ||
        !EventRules::PaysTiers(call, named->found))
        return ResultCode::BadRequest;
    const auto& event = *named->found.event;
    auto events = PlayerRecords::Load<EventsDataRaw>(call, "events");
    if (!EventRules::JoinedEntry(*events, event.id)) return ResultCode::BadRequest;
    EventPlayerDataRaw& entry = EventRules::EntryOf(*events, event.id);
    const auto& tier = *event.tiers[static_cast<size_t>(*tierId)];
    const int64_t total = AllianceEventPoints(call.database).TotalOf(named->allianceId, event.id);
    if (total < tier.points || !SharesRewards(entry, event)) return ResultCode::BadRequest;
    if (entry.claimedTiers[*tierId]) return ResultCode::Success;
    entry.claimedTiers[*tierId] = true;
    return EventRules::Grant(call, *events, tier.rewards);
}

int ClaimAllianceEventRank(EndpointCall& call, const Engine::Json& fields) {
    const auto named = NamedAllianceEvent(call, fields);
    if (!named || !EventRules::IsEnded(call, named->found)) return ResultCode::BadRequest;
    const auto& event = *named->found.event;
    auto events = PlayerRecords::Load<EventsDataRaw>(call, "events");
    EventPlayerDataRaw& entry = EventRules::EntryOf(*events, event.id);
    if (!SharesRewards(entry, event)) return ResultCode::BadRequest;
    if (entry.claimedRank) return ResultCode::Success;
    const AllianceEventBoard board = AllianceEventBoard::Build(call, event);
    const int32_t position = board.PositionOf(named->allianceId);
    const RankRaw* band = position > 0 ? EventBoard::BandOf(event, board.size(), position) : nullptr;
    if (!band) return ResultCode::BadRequest;
    entry.claimedRank = true;
    return EventRules::Grant(call, *events, band->rewards);
}

const bool allianceEventCommands =
    (ServerEndpoints::AddCommand("addallianceeventpoints", AddAllianceEventPoints),
     ServerEndpoints::AddCommand("claimallianceeventtier", ClaimAllianceEventTier),
     ServerEndpoints::AddCommand("claimallianceeventrank", ClaimAllianceEventRank), true);

}  // namespace

}  // namespace Kelvo::Local
