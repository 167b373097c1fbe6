#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Rounding.h"
#include "game/model/data/competition/FreeEntries.h"
#include "game/model/records/competition/ArenaPlayerDataRaw.h"
#include "game/model/records/core/WalletDataRaw.h"
#include "game/model/tables/arena/ArenaConstants.h"
#include "local/server/arena/ArenaBoard.h"
#include "local/server/arena/ArenaDay.h"
#include "local/server/arena/ArenaResults.h"
#include "local/server/config/ServerTables.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"

// The daily arena's runs. "getarenadata" and every player-data reply carry the arena of the day. "createarenagame"
// takes the entry the server decides (a free entry while one is held, else the day's ticket price) whatever the
// client claims; "endarenagame" accepts the run it created, once, keeps the player's best, and pays each checkpoint
// the first time the player passes it that day.
namespace Kelvo::Local {

namespace {

void RefuseRun(EndpointCall& call, const std::string& why) {
    Engine::Log::Warning("#LocalServer# arena request refused: {}", why);
    call.reply["error"] = why;
}

FreeEntries FreeEntryRule(EndpointCall& call) {
    ServerTables tables(call.database);
    const auto value = [&](ArenaConstants::Ids id, float fallback) {
        auto row = tables.Row<ArenaConstants>(id);
        return row ? row->value() : fallback;
    };
    const auto minutes = Engine::RoundToInt<int64_t>(value(ArenaConstants::Ids::freeEntryMinutes, 30));
    const auto cap = Engine::RoundToInt<int32_t>(value(ArenaConstants::Ids::maximumFreeAttempts, 3));
    return FreeEntries(minutes * 60, cap);
}

/// Before the player's sections are read, so that they hold the ranks paid and the results cleared at a new day.
void AddArenaParts(EndpointCall& call) {
    // Only a stored record can hold an earlier day's results; a player's first load is left to the sections.
    if (const auto stored = PlayerSections::Read(call.database, call.playerId, "arenaData")) {
        ArenaPlayerDataRaw arena;
        Engine::JsonSerializer::ReadInto(*stored, arena);
        if (ArenaDay::StartNewDay(call, arena))
            PlayerSections::Write(call.database, call.playerId, "arenaData", RecordJson(arena));
    }
    call.reply["arena"] = RecordJson(ArenaDay::Definition(call));
    call.reply["nextArenaTimestamp"] = 0;
}

int GetArenaData(EndpointCall& call) {
    AddArenaParts(call);
    call.reply["arenaPlayerData"] = RecordJson(*PlayerRecords::Load<ArenaPlayerDataRaw>(call, "arenaData"));
    return ResultCode::Success;
}

/// Spends the entry of a run: a free one while held, else tickets. False, spending nothing, when neither is held.
bool PayEntry(EndpointCall& call, ArenaPlayerDataRaw& arena) {
    if (!arena.freeEntries) arena.freeEntries = Engine::New<TimeRechargingCurrency>();
    if (FreeEntryRule(call).Spend(*arena.freeEntries, call.now)) return true;
    auto wallet = PlayerRecords::Load<WalletDataRaw>(call, "wallet");
    if (wallet->arenaTickets < ArenaDay::kEntryPrice) return false;
    wallet->arenaTickets -= ArenaDay::kEntryPrice;
    PlayerRecords::Store(call, "wallet", *wallet);
    return true;
}

int CreateArenaGame(EndpointCall& call) {
    const ArenaDataRaw day = ArenaDay::Definition(call);
    if (call.Field("arenaId") != day.arenaId) {
        RefuseRun(call, "that arena has ended");
        return ResultCode::BadRequest;
    }
    auto arena = PlayerRecords::Load<ArenaPlayerDataRaw>(call, "arenaData");
    ArenaDay::StartNewDay(call, *arena);
    if (!PayEntry(call, *arena)) {
        RefuseRun(call, "no free entry and too few tickets");
        return ResultCode::BadRequest;
    }
    arena->attempts += 1;
    PlayerRecords::Store(call, "arenaData", *arena);
    ArenaDay::OpenRun(call, day.arenaId, arena->leaderBoardIndex);
    return ResultCode::Success;
}

/// A whole number the client posted; none for anything else.
std::optional<int64_t> WholeField(const EndpointCall& call, std::string_view name) {
    const std::string text = call.Field(name);
    if (text.empty() || text.size() > 18) return {};
    const bool negative = text[0] == '-';
    if (text.find_first_not_of("0123456789", negative ? 1 : 0) != std::string::npos || text.size() == negative)
        return {};
    return std::stoll(text);
}

struct RunResult {
    int32_t waves = 0;
    int64_t bossDamage = 0;
    int64_t checkPointsTime = 0;
    int64_t lastWaveTime = 0;
};

std::optional<RunResult> ReadRun(const EndpointCall& call, int32_t wavesCount) {
    const auto waves = WholeField(call, "waveReached");
    const auto damage = WholeField(call, "bossDamage");
    const auto checkpoints = WholeField(call, "checkPointsTime");
    const auto lastWave = WholeField(call, "lastWaveTime");
    if (!waves || !damage || !checkpoints || !lastWave) return {};
    RunResult run;
    run.waves = static_cast<int32_t>(std::clamp<int64_t>(*waves, 0, wavesCount + 1));
    // Damage counts only for a run that reached the boss.
    run.bossDamage = run.waves >= wavesCount ? std::max<int64_t>(*damage, 0) : 0;
    run.checkPointsTime = std::max<int64_t>(*checkpoints, 0);
    run.lastWaveTime = std::max<int64_t>(*lastWave, 1);
    return run;
}

/// Keeps the better of the stored best and this run, and adds the run's boss damage and checkpoint time.
void KeepBest(ArenaPlayerDataRaw& arena, const RunResult& run) {
    const int64_t checkpointTime = arena.timeToReachMaxCheckPoint + run.checkPointsTime;
    arena.timeToReachMaxCheckPoint = static_cast<int32_t>(std::min<int64_t>(checkpointTime, INT32_MAX));
    const int64_t recordTime = std::min<int64_t>(arena.timeToReachMaxCheckPoint + run.lastWaveTime, INT32_MAX);
    if (run.waves > arena.reachedWave || (run.waves == arena.reachedWave && recordTime < arena.timeToFinishLastWave)) {
        arena.reachedWave = run.waves;
        arena.timeToFinishLastWave = static_cast<int32_t>(recordTime);
    }
    arena.bossDamage = std::floor(arena.bossDamage) + static_cast<double>(run.bossDamage);
}

/// The checkpoints this run passed for the first time today.
std::vector<Engine::Ref<DatabaseReward>> NewCheckpointRewards(const ArenaBracketDataRaw& bracket, int32_t before,
                                                              int32_t reached) {
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    for (int32_t wave = (before / ArenaDay::kWavesInCheckpoint + 1) * ArenaDay::kWavesInCheckpoint; wave <= reached;
         wave += ArenaDay::kWavesInCheckpoint)
        for (const auto& reward : ArenaDay::CheckpointRewards(bracket, wave)) rewards.push_back(reward);
    return rewards;
}

void AddNeighbourhood(EndpointCall& call, int32_t bracket) {
    const ArenaBoard board = ArenaBoard::Build(call, ArenaBoardKind::Regular(), bracket);
    Engine::Json rows = Engine::Json::Array();
    for (const auto& row : board.Neighbourhood(call.playerId)) rows.Add(RecordJson(row));
    call.reply["localLeaderboard"] = std::move(rows);
    call.reply["position"] = board.PositionOf(call.playerId);
    call.reply["leaderboardSize"] = board.size();
}

int EndArenaGame(EndpointCall& call) {
    const ArenaDataRaw day = ArenaDay::Definition(call);
    const auto bracket = ArenaDay::OpenRunBracket(call, day.arenaId);
    if (!bracket) {
        RefuseRun(call, "no arena run was started, or it has ended");
        return ResultCode::BadRequest;
    }
    const auto& bracketData = *day.brackets[static_cast<size_t>(
        std::clamp<int32_t>(*bracket, 0, static_cast<int32_t>(day.brackets.size()) - 1))];
    const auto run = ReadRun(call, bracketData.wavesCount);
    if (!run) {
        RefuseRun(call, "the run's figures are not whole numbers");
        return ResultCode::BadRequest;
    }
    ArenaDay::CloseRun(call);
    auto arena = PlayerRecords::Load<ArenaPlayerDataRaw>(call, "arenaData");
    const auto rewards = NewCheckpointRewards(bracketData, arena->reachedWave, run->waves);
    KeepBest(*arena, *run);
    PlayerRecords::Store(call, "arenaData", *arena);
    ArenaResults::Store(
        call, day.arenaId,
        {*bracket, arena->reachedWave, static_cast<int64_t>(arena->bossDamage), arena->timeToFinishLastWave});
    RewardCredits credits(call);
    credits.CreditAll(rewards);
    credits.Save();

    call.reply["rewards"] = Engine::JsonSerializer::Write(rewards);
    call.reply["midnightPassed"] = false;
    call.reply["arenaMidnightPassed"] = false;
    Engine::Json playerData = Engine::Json::Object();
    playerData["playerId"] = call.playerId;
    call.reply["playerData"] = std::move(playerData);
    AddNeighbourhood(call, *bracket);
    return ResultCode::Success;
}

const EndpointRegistration getArenaData("getarenadata", GetArenaData);
const EndpointRegistration createArenaGame("createarenagame", CreateArenaGame);
const EndpointRegistration endArenaGame("endarenagame", EndArenaGame);
const bool g_ArenaParts = [] {
    ServerEndpoints::AddReplyPart(AddArenaParts);
    return true;
}();

}  // namespace

}  // namespace Kelvo::Local
