/*
 * Answers the two leaderboard requests and hooks the event cycles into the player-data replies.
 * Both requests take the same path: EventCalendar finds the event by the form's id, its solo flag
 * must suit the endpoint, a board is built for this request, and the reply gets the top rows, the
 * caller's own place and the number of entrants.
 */
#include "engine/data/JsonSerializer.h"
#include "local/server/events/AllianceEventBoard.h"
#include "local/server/events/AllianceEventPoints.h"
#include "local/server/events/EventBoard.h"
#include "local/server/events/EventCalendar.h"
#include "local/server/events/EventCyclesReply.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/PlayerSections.h"

// Every player-data reply carries the running event cycles as "eventCycles"; "geteventleaderboard" ranks a solo
// event of them, "getallianceeventleaderboard" the alliances of an alliance event.
namespace Kelvo::Local {

namespace {

constexpr int32_t kDefaultLeaderboardSize = 100;

// A value that is not a number, or is 0 or negative, falls back to the default, so the row limit
// is at least 1.
int32_t LeaderboardSize(EndpointCall& call) {
    const auto size = MissionForms::Int(PlayerRecords::Cell(call, "RegularEventsConfig", "LeaderboardSize", "Value"));
    return size && *size > 0 ? *size : kDefaultLeaderboardSize;
}

// An id from a cycle that is no longer running is refused just like an unknown one or an alliance
// event's.
int SendEventLeaderboard(EndpointCall& call) {
    const auto found = EventCalendar::Find(call.now, call.Field("eventId"));
    if (!found || !found->event->solo) return ResultCode::BadRequest;
    const EventBoard board = EventBoard::Build(call, *found->event);
    Engine::Json rows = Engine::Json::Array();
    for (const auto& row : board.Top(LeaderboardSize(call))) rows.Add(RecordJson(row));
    call.reply["leaderboard"] = std::move(rows);
    // Sent apart from the rows, since the player may stand below them: place 250 is not among the
    // top 100. It is 0 for a player without points.
    call.reply["position"] = board.PositionOf(call.playerId);
    call.reply["size"] = board.size();
    return ResultCode::Success;
}

int SendAllianceEventLeaderboard(EndpointCall& call) {
    const auto found = EventCalendar::Find(call.now, call.Field("eventId"));
    if (!found || found->event->solo) return ResultCode::BadRequest;
    const AllianceEventBoard board = AllianceEventBoard::Build(call, *found->event);
    Engine::Json rows = Engine::Json::Array();
    for (const auto& row : board.Top(LeaderboardSize(call))) rows.Add(RecordJson(row));
    call.reply["alliances"] = std::move(rows);
    call.reply["eventId"] = found->event->id;
    // The player's own alliance by the roster, whichever alliance the form names.
    const auto own = AllianceEventPoints::AllianceOf(call.database, call.playerId);
    // 0 stands for a player in no alliance.
    call.reply["currentAlliancePosition"] = own ? board.PositionOf(*own) : 0;
    call.reply["size"] = board.size();
    return ResultCode::Success;
}

// The comma operator turns the registration into an initializer, so it runs during static
// initialization.
const bool eventCyclesPart = (ServerEndpoints::AddReplyPart(EventCyclesReply::Add), true);
const EndpointRegistration leaderboard("geteventleaderboard", SendEventLeaderboard);
const EndpointRegistration allianceLeaderboard("getallianceeventleaderboard", SendAllianceEventLeaderboard);

}  // namespace

}  // namespace Kelvo::Local
