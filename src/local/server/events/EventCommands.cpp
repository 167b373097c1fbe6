/*
 * Registers three form commands that share one path: find the named event, check the request
 * against it, load the player's "events" record and change the entry of that event. Adding points
 * stores the record directly, while the two claims mark the entry as claimed and hand the changed
 * record to EventRules::Grant together with the rewards.
 */
#include "game/model/records/competition/EventsDataRaw.h"
#include "local/server/events/EventBoard.h"
#include "local/server/events/EventRules.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"

// The solo live events' commands. Points count only as a rule of a running event allows; a tier pays once it is
// reached, and the end reward pays the band of the place the server reckons, whatever place the client names.
namespace Kelvo::Local {

namespace {

using RegularEvents::EventPlayerDataRaw;
using RegularEvents::EventsDataRaw;

std::optional<EventCalendar::Found> NamedSoloEvent(EndpointCall& call, const Engine::Json& fields) {
    return EventRules::Named(call, MissionForms::Text(fields, "eventId"), true);
}

// A missing event, points that do not parse and points the rules refuse all end in the same
// BadRequest, before the record is loaded.
int AddEventPoints(EndpointCall& call, const Engine::Json& fields) {
    const auto found = NamedSoloEvent(call, fields);
    const auto points = MissionForms::Int(MissionForms::Text(fields, "points"));
    if (!found || !points ||
        !EventRules::AcceptsPoints(*found->event, call.now, MissionForms::Text(fields, "ruleId"), *points))
        return ResultCode::BadRequest;
    auto events = PlayerRecords::Load<EventsDataRaw>(call, "events");
    EventRules::AddPoints(EventRules::EntryOf(*events, found->event->id), *points);
    PlayerRecords::Store(call, "events", *events);
    return ResultCode::Success;
}

// The tier id is a zero-based index into the event's tiers: with five tiers, 0 to 4 pass. The
// range check has to come before the cast to size_t below.
int ClaimEventTier(EndpointCall& call, const Engine::Json& fields) {
    const auto found = NamedSoloEvent(call, fields);
    const auto tierId = MissionForms::Int(MissionForms::Text(fields, "eventTierId"));
    if (!found || !tierId || *tierId < 0 || *tierId >= static_cast<int32_t>(found->event->tiers.size()) ||
        !EventRules::PaysTiers(call, *found))
        return ResultCode::BadRequest;
    auto events = PlayerRecords::Load<EventsDataRaw>(call, "events");
    // A claim needs an entry the record already holds, so this is checked before EntryOf is asked
    // for one.
    if (!EventRules::JoinedEntry(*events, found->event->id)) return ResultCode::BadRequest;
    EventPlayerDataRaw& entry = EventRules::EntryOf(*events, found->event->id);
    const auto& tier = *found->event->tiers[static_cast<size_t>(*tierId)];
    if (entry.eventPoints < tier.points) return ResultCode::BadRequest;
    // A repeated claim answers Success without granting, so a client that sends it again sees no
    // error and gets no second reward.
    if (entry.claimedTiers[*tierId]) return ResultCode::Success;
    entry.claimedTiers[*tierId] = true;
    return EventRules::Grant(call, *events, tier.rewards);
}

// The place is reckoned at the time of the claim. A player without points has position 0 and so no
// band, and is refused before claimedRank is set.
int ClaimEventRank(EndpointCall& call, const Engine::Json& fields) {
    const auto found = NamedSoloEvent(call, fields);
    if (!found || !EventRules::IsEnded(call, *found)) return ResultCode::BadRequest;
    auto events = PlayerRecords::Load<EventsDataRaw>(call, "events");
    EventPlayerDataRaw& entry = EventRules::EntryOf(*events, found->event->id);
    if (entry.claimedRank) return ResultCode::Success;
    const EventBoard board = EventBoard::Build(call, *found->event);
    const int32_t position = board.PositionOf(call.playerId);
    const RankRaw* band = position > 0 ? EventBoard::BandOf(*found->event, board.size(), position) : nullptr;
    if (!band) return ResultCode::BadRequest;
    // Set before Grant, which receives the record with the mark already in it.
    entry.claimedRank = true;
    return EventRules::Grant(call, *events, band->rewards);
}

// The comma expression runs the three registrations during static initialization; the constant
// exists just to hold its result.
const bool eventCommands = (ServerEndpoints::AddCommand("addeventpoints", AddEventPoints),
                            ServerEndpoints::AddCommand("claimeventtier", ClaimEventTier),
                            ServerEndpoints::AddCommand("claimeventrank", ClaimEventRank), true);

}  // namespace

}  // namespace Kelvo::Local
