#include <limits>

#include "game/model/records/competition/EventsDataRaw.h"
#include "local/server/events/EventBoard.h"
#include "local/server/events/EventRules.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"

// The solo live events' commands. Points count only as a rule of a running event allows; a tier pays once it is
// reached, and the end reward pays the band of the place the server reckons, whatever place the client names.
namespace Kelvo::Local {

namespace {

using RegularEvents::EventPlayerDataRaw;
using RegularEvents::EventsDataRaw;

/// The running cycles' solo event that a command names.
std::optional<EventCalendar::Found> NamedSoloEvent(EndpointCall& call, const Engine::Json& fields) {
    auto found = EventCalendar::Find(call.now, MissionForms::Text(fields, "eventId"));
    if (!found || !found->event->solo) return std::nullopt;
    return found;
}

EventPlayerDataRaw& EntryOf(EventsDataRaw& events, const std::string& eventId) {
    auto& entry = events.regularEvents[eventId];
    if (!entry) entry = Engine::New<EventPlayerDataRaw>();
    return *entry;
}

int AddEventPoints(EndpointCall& call, const Engine::Json& fields) {
    const auto found = NamedSoloEvent(call, fields);
    const auto points = MissionForms::Int(MissionForms::Text(fields, "points"));
    if (!found || !points ||
        !EventRules::AcceptsPoints(*found->event, call.now, MissionForms::Text(fields, "ruleId"), *points))
        return ResultCode::BadRequest;
    auto events = PlayerRecords::Load<EventsDataRaw>(call, "events");
    EventPlayerDataRaw& entry = EntryOf(*events, found->event->id);
    const int64_t total = static_cast<int64_t>(entry.eventPoints) + *points;
    entry.eventPoints = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
    PlayerRecords::Store(call, "events", *events);
    return ResultCode::Success;
}

int ClaimEventTier(EndpointCall& call, const Engine::Json& fields) {
    const auto found = NamedSoloEvent(call, fields);
    const auto tierId = MissionForms::Int(MissionForms::Text(fields, "eventTierId"));
    if (!found || !tierId || *tierId < 0 || *tierId >= static_cast<int32_t>(found->event->tiers.size()))
        return ResultCode::BadRequest;
    auto events = PlayerRecords::Load<EventsDataRaw>(call, "events");
    EventPlayerDataRaw& entry = EntryOf(*events, found->event->id);
    const auto& tier = *found->event->tiers[static_cast<size_t>(*tierId)];
    if (entry.eventPoints < tier.points) return ResultCode::BadRequest;
    if (entry.claimedTiers[*tierId]) return ResultCode::Success;
    entry.claimedTiers[*tierId] = true;
    RewardCredits credits(call);
    const bool granted = credits.CreditAll(tier.rewards);
    PlayerRecords::Store(call, "events", *events);
    credits.Save();
    return granted ? ResultCode::Success : ResultCode::BadRequest;
}

int ClaimEventRank(EndpointCall& call, const Engine::Json& fields) {
    const auto found = NamedSoloEvent(call, fields);
    if (!found || !EventRules::IsEnded(call, *found)) return ResultCode::BadRequest;
    auto events = PlayerRecords::Load<EventsDataRaw>(call, "events");
    EventPlayerDataRaw& entry = EntryOf(*events, found->event->id);
    if (entry.claimedRank) return ResultCode::Success;
    const EventBoard board = EventBoard::Build(call, *found->event);
    const int32_t position = board.PositionOf(call.playerId);
    const RankRaw* band = position > 0 ? EventBoard::BandOf(*found->event, board.size(), position) : nullptr;
    if (!band) return ResultCode::BadRequest;
    entry.claimedRank = true;
    RewardCredits credits(call);
    const bool granted = credits.CreditAll(band->rewards);
    PlayerRecords::Store(call, "events", *events);
    credits.Save();
    return granted ? ResultCode::Success : ResultCode::BadRequest;
}

const bool eventCommands = (ServerEndpoints::AddCommand("addeventpoints", AddEventPoints),
                            ServerEndpoints::AddCommand("claimeventtier", ClaimEventTier),
                            ServerEndpoints::AddCommand("claimeventrank", ClaimEventRank), true);

}  // namespace

}  // namespace Kelvo::Local
