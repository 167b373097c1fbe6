/*
 * Builds the forms of the leaderboard requests and ties the reply fields to their members. A
 * constructor passes one id up to LeaderboardActionOf, which keeps it as leaderboardId, and writes
 * the request parameters into postData. The Describe functions pair text keys with members of the
 * reply types, and the registration block covers replies and actions alike. The OnSuccess
 * overrides only log from serverResult() and leave the reply as it is.
 */
#include "game/start/server/leaderboards/LeaderboardActions.h"

#include "engine/core/Log.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo {

namespace {

// Works for a T that has these four members. Both arena results inherit them from
// LeaderboardResultOf, so &T::position is really a pointer to a member of that base.
template <class T>
void DescribeBoard(Engine::Type<T>& type, const char* name) {
    // Type<T> depends on T, so the template keyword before Base is required; without it the <
    // would be read as a comparison.
    type.Name(name)
        .template Base<Tarnwick::Core::DatabaseResultObject>()
        .Field("leaderboard", &T::leaderboard)
        .Field("localLeaderboard", &T::localLeaderboard)
        .Field("position", &T::position)
        .Field("size", &T::size);
}

}  // namespace

// The registered name nests the result under its action, although the C++ class stands directly in
// Kelvo. The name is plain text, so renaming the class does not change it.
void GetArenaLeaderboardActionResult::Describe(Engine::Type<GetArenaLeaderboardActionResult>& type) {
    DescribeBoard(type, "Kelvo::GetArenaLeaderboardAction::GetArenaLeaderboardActionResult");
}

void GetHolidayArenaLeaderboardActionResult::Describe(Engine::Type<GetHolidayArenaLeaderboardActionResult>& type) {
    DescribeBoard(type, "Kelvo::GetHolidayArenaLeaderboardAction::GetHolidayArenaLeaderboardActionResult");
}

// Spelled out instead of using DescribeBoard, because this result has no localLeaderboard member
// and the template would not compile for it.
void GetEventLeaderboardActionResult::Describe(Engine::Type<GetEventLeaderboardActionResult>& type) {
    type.Name("Kelvo::GetEventLeaderboardAction::GetEventLeaderboardActionResult")
        .Base<Tarnwick::Core::DatabaseResultObject>()
        .Field("leaderboard", &GetEventLeaderboardActionResult::leaderboard)
        .Field("size", &GetEventLeaderboardActionResult::size)
        .Field("position", &GetEventLeaderboardActionResult::position);
}

// Has the same 64-bit counters as the arena results but no local rows, so it cannot go through
// DescribeBoard either.
void GetMultiplayerLeaderboardActionResult::Describe(Engine::Type<GetMultiplayerLeaderboardActionResult>& type) {
    type.Name("Kelvo::GetMultiplayerLeaderboardAction::GetMultiplayerLeaderboardActionResult")
        .Base<Tarnwick::Core::DatabaseResultObject>()
        .Field("leaderboard", &GetMultiplayerLeaderboardActionResult::leaderboard)
        .Field("position", &GetMultiplayerLeaderboardActionResult::position)
        .Field("size", &GetMultiplayerLeaderboardActionResult::size);
}

// The list is keyed "alliances" and the position "currentAlliancePosition", unlike the other
// boards. A renamed member leaves its key untouched, and a changed key no longer matches the old
// one.
void GetAllianceEventLeaderboardActionResult::Describe(Engine::Type<GetAllianceEventLeaderboardActionResult>& type) {
    type.Name("Kelvo::GetAllianceEventLeaderboardAction::GetAllianceEventLeaderboardActionResult")
        .Base<Tarnwick::Core::DatabaseResultObject>()
        .Field("eventId", &GetAllianceEventLeaderboardActionResult::eventId)
        .Field("currentAlliancePosition", &GetAllianceEventLeaderboardActionResult::currentAlliancePosition)
        .Field("size", &GetAllianceEventLeaderboardActionResult::size)
        .Field("alliances", &GetAllianceEventLeaderboardActionResult::alliances);
}

// Uses "count" where the other replies use "size". The group is a number here, while the request
// passes it as text.
void GetPowerFightLeaderboardResult::Describe(Engine::Type<GetPowerFightLeaderboardResult>& type) {
    type.Name("Kelvo::GetPowerFightLeaderboardAction::GetPowerFightLeaderboardResult")
        .Base<Tarnwick::Core::DatabaseResultObject>()
        .Field("group", &GetPowerFightLeaderboardResult::group)
        .Field("count", &GetPowerFightLeaderboardResult::count)
        .Field("yourAlliancePosition", &GetPowerFightLeaderboardResult::yourAlliancePosition)
        .Field("alliances", &GetPowerFightLeaderboardResult::alliances);
}

// The template bases LeaderboardResultOf and LeaderboardActionOf have no line here; the Describe
// functions name the framework class beneath them as the base instead.
KELVO_REGISTER(GetArenaLeaderboardActionResult);
KELVO_REGISTER(GetHolidayArenaLeaderboardActionResult);
KELVO_REGISTER(GetEventLeaderboardActionResult);
KELVO_REGISTER(GetMultiplayerLeaderboardActionResult);
KELVO_REGISTER(GetAllianceEventLeaderboardActionResult);
KELVO_REGISTER(GetPowerFightLeaderboardResult);
KELVO_REGISTER(GetArenaLeaderboardAction);
KELVO_REGISTER(GetHolidayArenaLeaderboardAction);
KELVO_REGISTER(GetEventLeaderboardAction);
KELVO_REGISTER(GetAllianceEventLeaderboardAction);
KELVO_REGISTER(GetMultiplayerLeaderboardAction);
KELVO_REGISTER(GetPowerFightLeaderboardAction);

// The bracket is used twice, as leaderboardId and as a form field, while the arena id goes into
// the form only. Arena "a1" with bracket "b2" is filed under "b2", so the same bracket of another
// arena gets the same leaderboardId.
GetArenaLeaderboardAction::GetArenaLeaderboardAction(const std::string& arenaId, const std::string& bracketId,
                                                     bool getLocalLeaderboard)
    : LeaderboardActionOf(bracketId) {
    postData["arenaId"] = arenaId;
    postData["bracket"] = bracketId;
    // Sent for false as well as true, so the key is present in each request built here.
    postData["getLocalLeaderboard"] = CommandText::Flag(getLocalLeaderboard);
}

// Needs the reply in place, since serverResult() is dereferenced directly. The position is 0
// unless the reply set it.
void GetArenaLeaderboardAction::OnSuccess() {
    Engine::Log::Info("#Server# arena leaderboard position = {}", serverResult()->position);
}

// Sends the same three fields as the plain arena request; the difference lies in id() and in the
// row type of the result. With no override of its own, success runs the empty inherited OnSuccess.
GetHolidayArenaLeaderboardAction::GetHolidayArenaLeaderboardAction(const std::string& arenaId,
                                                                   const std::string& bracketId,
                                                                   bool getLocalLeaderboard)
    : LeaderboardActionOf(bracketId) {
    postData["arenaId"] = arenaId;
    postData["bracket"] = bracketId;
    postData["getLocalLeaderboard"] = CommandText::Flag(getLocalLeaderboard);
}

GetEventLeaderboardAction::GetEventLeaderboardAction(const std::string& eventId) : LeaderboardActionOf(eventId) {
    postData["eventId"] = eventId;
}

// Only the event id becomes leaderboardId. Requests for two alliances in one event therefore share
// it and differ in the form alone.
GetAllianceEventLeaderboardAction::GetAllianceEventLeaderboardAction(const std::string& eventId,
                                                                     const std::string& allianceId)
    : LeaderboardActionOf(eventId) {
    postData["eventId"] = eventId;
    postData["allianceId"] = allianceId;
}

// Logs the result code by name, not a position as the arena and power fight requests do.
void GetAllianceEventLeaderboardAction::OnSuccess() {
    Engine::Log::Info("#Server# DatabaseResult = {}", Tarnwick::Core::DatabaseResultName(serverResult()->id));
}

// The bracket alone selects this board; there is no arena id and no switch for local rows.
GetMultiplayerLeaderboardAction::GetMultiplayerLeaderboardAction(const std::string& bracketId)
    : LeaderboardActionOf(bracketId) {
    postData["bracket"] = bracketId;
}

// Filed under the group, with the alliance sent beside it so that the form carries both.
GetPowerFightLeaderboardAction::GetPowerFightLeaderboardAction(const std::string& groupId,
                                                               const std::string& allianceId)
    : LeaderboardActionOf(groupId) {
    postData["group"] = groupId;
    postData["allianceId"] = allianceId;
}

void GetPowerFightLeaderboardAction::OnSuccess() {
    Engine::Log::Info("#Server# power fight position = {}", serverResult()->yourAlliancePosition);
}

}  // namespace Kelvo
