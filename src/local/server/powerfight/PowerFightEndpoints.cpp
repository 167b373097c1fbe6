#include <string>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabaseReward.h"
#include "local/server/alliances/AllianceMembership.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/powerfight/PowerFightBoard.h"
#include "local/server/powerfight/PowerFightBook.h"
#include "local/server/powerfight/PowerFightSchedule.h"
#include "local/server/store/AllOrNothing.h"

// The power fight: "getpowerfightdata" gives the running fight and the player's part in it, "submitpowerfight"
// submits the pool the server kept (whatever number the request names) once a day and pays the sheet's soft
// currency for it, "getpowerfightleaderboard" ranks a group's alliances. The commands grow the pool by the power
// the server saw the theme heroes gain (no more than the game counted), mark the missed-submissions notice as
// shown, and take a finished fight's result, paying its rewards to a member who contributed enough.
namespace Kelvo::Local {

namespace {

int Refuse(EndpointCall& call, const char* why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

int GetPowerFightData(EndpointCall& call) {
    auto book = PowerFightBook::Open(call);
    book.Save();
    call.reply["powerFightDefinition"] =
        Engine::JsonSerializer::Write(*PowerFightSchedule::Definition(call, book.fight()));
    call.reply["powerFightData"] = Engine::JsonSerializer::Write(book.player());
    call.reply["alliance"] = AllianceMembership::CurrentAlliance(call);
    return ResultCode::Success;
}

int SubmitPowerFight(EndpointCall& call) {
    auto book = PowerFightBook::Open(call);
    if (!book.allianceId()) return Refuse(call, "the player is in no alliance");
    if (book.SubmittedToday()) return Refuse(call, "today's points are in already");
    // The pool is submitted only with its pay granted.
    AllOrNothing grant(call.database);
    if (!book.Submit()) return Refuse(call, "nothing to submit");
    book.Save();
    auto reward = Engine::New<DatabaseReward>();
    reward->type = RewardType::Soft;
    reward->amount = AllianceMembership::Constant(call, AllianceConstantsConfig::Ids::powerFightSubmitBucks, 20);
    RewardCredits credits(call);
    if (!credits.Credit(*reward)) return Refuse(call, "the submission's pay cannot be granted");
    credits.Save();
    grant.Keep();
    call.reply["rewards"] = Engine::JsonSerializer::Write(std::vector<Engine::Ref<DatabaseReward>>{reward});
    return ResultCode::Success;
}

int GetPowerFightLeaderboard(EndpointCall& call) {
    auto book = PowerFightBook::Open(call);
    if (!book.allianceId()) return Refuse(call, "the player is in no alliance");
    const auto group = MissionForms::Int(call.Field("group"));
    if (!group || *group < 0 || *group >= PowerFightSchedule::groupCount()) return Refuse(call, "no such group");
    book.Save();
    const auto board = PowerFightBoard::Build(call, book.fight(), *group);
    const int32_t shown =
        AllianceMembership::Constant(call, AllianceConstantsConfig::Ids::powerFightLeaderboardSize, 50);
    // The position is the player's own alliance's, whichever alliance the request names.
    call.reply["group"] = static_cast<int64_t>(*group);
    call.reply["count"] = board.size();
    call.reply["yourAlliancePosition"] = static_cast<int64_t>(board.PositionOf(*book.allianceId()));
    Engine::Json alliances = Engine::Json::Array();
    for (const auto& row : board.Top(shown)) alliances.Add(Engine::JsonSerializer::Write(row));
    call.reply["alliances"] = std::move(alliances);
    return ResultCode::Success;
}

/// The pool grows by the power the server saw the theme heroes gain, no more than the game's own count.
int AddPoints(EndpointCall& call, const Engine::Json& fields) {
    const auto points = MissionForms::Int(MissionForms::Text(fields, "points"));
    if (!points || *points < 1) return ResultCode::BadRequest;
    auto book = PowerFightBook::Open(call);
    book.CountGain(*points);
    book.Save();
    return ResultCode::Success;
}

int SetSubmissionShown(EndpointCall& call, const Engine::Json&) {
    auto book = PowerFightBook::Open(call);
    book.player().missedSubmissionShown = true;
    book.Save();
    return ResultCode::Success;
}

int SetResultShown(EndpointCall& call, const Engine::Json&) {
    auto book = PowerFightBook::Open(call);
    // A result taken once pays no more: the command of a retried batch finds none. One whose rewards cannot be
    // granted stays, to be taken again.
    if (!book.HasResult()) return ResultCode::Success;
    if (!book.ConsumeResult()) return ResultCode::BadRequest;
    book.Save();
    return ResultCode::Success;
}

const EndpointRegistration getPowerFightData("getpowerfightdata", GetPowerFightData);
const EndpointRegistration submitPowerFight("submitpowerfight", SubmitPowerFight);
const EndpointRegistration getPowerFightLeaderboard("getpowerfightleaderboard", GetPowerFightLeaderboard);
const bool g_PowerFightCommands = (ServerEndpoints::AddCommand("addpowerfightpoints", AddPoints),
                                   ServerEndpoints::AddCommand("setsubmissionshown", SetSubmissionShown),
                                   ServerEndpoints::AddCommand("powerfightresultshown", SetResultShown), true);
/// A player-data reply carries the running fight, and the player's part and the alliance's points as they stand.
const bool g_PowerFightPart =
    (ServerEndpoints::AddReplyPart([](EndpointCall& call) {
         auto book = PowerFightBook::Open(call);
         book.Save();
         call.reply["powerFight"] = Engine::JsonSerializer::Write(*PowerFightSchedule::Definition(call, book.fight()));
     }),
     true);

}  // namespace

}  // namespace Kelvo::Local
