#include <optional>

#include "engine/data/JsonSerializer.h"
#include "game/model/parsing/ConfigParsing.h"
#include "game/model/records/progression/DailyOpsDataRaw.h"
#include "local/server/missions/MissionEnds.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/MissionRewards.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/players/AnalyticsCounters.h"
#include "local/server/zones/DailyOpTeam.h"
#include "local/server/zones/DailyOpsRules.h"

// "createdailyopgame" and "enddailyopgame": an operation starts only when its category is open today, its ladder
// reached it, the category has wins left and the team is one the operation admits; only a started operation ends, once,
// with its challenges merged, the win counted and its rewards rolled by the server and granted.
namespace Kelvo::Local {

namespace {

constexpr const char* kCreateDailyOpStarts =
    "CREATE TABLE IF NOT EXISTS daily_op_starts (player TEXT PRIMARY KEY, op INTEGER NOT NULL, started INTEGER)";

int RefuseDailyOp(EndpointCall& call, const std::string& why) {
    call.reply["error"] = why;
    return ResultCode::BadRequest;
}

Engine::Ref<DailyOpsDataRaw> LoadDailyOps(EndpointCall& call) {
    auto record = PlayerRecords::Load<DailyOpsDataRaw>(call, "dailyOps");
    if (DailyOpsRules::StartNewDay(call, *record)) PlayerRecords::Store(call, "dailyOps", *record);
    return record;
}

int CreateDailyOpGame(EndpointCall& call) {
    const auto id = MissionForms::Int(call.Field("dailyOpId"));
    auto record = LoadDailyOps(call);
    const DailyOpsRules rules(call, *record);
    const DailyOpsConfigRow* op = id ? rules.Op(*id) : nullptr;
    if (!op) return RefuseDailyOp(call, "no such daily operation");
    if (auto why = rules.RefusePlay(*op, 1)) return RefuseDailyOp(call, *why);
    if (auto why = DailyOpTeam::Refuse(call, *op, MissionForms::Texts(call.Field("heroIds"))))
        return RefuseDailyOp(call, *why);
    call.database.Execute(kCreateDailyOpStarts);
    call.database.Execute("INSERT OR REPLACE INTO daily_op_starts (player, op, started) VALUES (?, ?, ?)",
                          {call.playerId, std::to_string(*id), std::to_string(call.now)});
    return ResultCode::Success;
}

/// When the player started this operation; none when it was not started, or has ended already.
std::optional<int64_t> TakeDailyOpStart(EndpointCall& call, int32_t dailyOpId) {
    call.database.Execute(kCreateDailyOpStarts);
    auto started = call.database.Single("SELECT started FROM daily_op_starts WHERE player = ? AND op = ?",
                                        {call.playerId, std::to_string(dailyOpId)});
    if (!started) return std::nullopt;
    call.database.Execute("DELETE FROM daily_op_starts WHERE player = ?", {call.playerId});
    return std::stoll(*started);
}

/// Stores a win; gives whether it was the operation's first.
bool StoreDailyOpWin(EndpointCall& call, DailyOpsDataRaw& record, const DailyOpsConfigRow& op) {
    Engine::Ref<DailyOpMissionRaw>& entry = record.missionData[op.dailyOpId()];
    if (!entry) entry = Engine::New<DailyOpMissionRaw>();
    const bool first = entry->challenges.empty();
    MissionForms::MergeChallenges(entry->challenges, MissionForms::Parse(call.Field("challenges")));
    // A won operation is never empty, so that the next win is not taken for the first.
    if (entry->challenges.empty()) entry->challenges.push_back(0);
    record.dailyWins[ConfigParsing::GetDamageType(op.damageType(), false)] += 1;
    return first;
}

int EndDailyOpGame(EndpointCall& call) {
    const auto id = MissionForms::Int(call.Field("dailyOpId"));
    auto record = LoadDailyOps(call);
    const DailyOpsRules rules(call, *record);
    const DailyOpsConfigRow* op = id ? rules.Op(*id) : nullptr;
    if (!op) return RefuseDailyOp(call, "no such daily operation");
    const std::optional<int64_t> started = TakeDailyOpStart(call, *id);
    if (!started) return RefuseDailyOp(call, "the operation was not started, or has ended");

    MissionRewards rewards(call);
    AnalyticsCounters::CountGame(call, MissionForms::Flag(call.Field("isWin")));
    if (MissionForms::Flag(call.Field("isWin"))) {
        const bool first = StoreDailyOpWin(call, *record, *op);
        PlayerRecords::Store(call, "dailyOps", *record);
        rewards.RollSet(op->rewardSet());
        rewards.AddHeroXp(op->rewardSet(), call.Field("heroId"), MissionForms::Texts(call.Field("wingmenId")));
        if (first) rewards.RollSet(op->firstWinRewardSet());
    }
    MissionEnds::StoreIntroductions(call);
    rewards.Grant();
    // The client counts the win and adds the rewards itself.
    MissionEnds::Reply(call, rewards, *started, {"introducedEnemies"});
    return ResultCode::Success;
}

const EndpointRegistration createDailyOpGame("createdailyopgame", CreateDailyOpGame);
const EndpointRegistration endDailyOpGame("enddailyopgame", EndDailyOpGame);

}  // namespace

}  // namespace Kelvo::Local
