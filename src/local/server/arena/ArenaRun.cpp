/*
 * Turns the figures posted at the end of a run into bounded numbers, finds the checkpoints the run
 * newly passed and fills the reply. Read comes first, with the wave count of the run's bracket.
 * NewCheckpointRewards needs the best wave from before KeepBest raises it, or the new checkpoints
 * would count as already passed.
 */
#include "local/server/arena/ArenaRun.h"

#include "engine/core/Log.h"
#include "local/server/arena/ArenaBoard.h"
#include "local/server/arena/ArenaDay.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

/// A whole number the client posted; none for anything else.
std::optional<int64_t> WholeField(const EndpointCall& call, std::string_view name) {
    const std::string text = call.Field(name);
    // At most 18 characters, so std::stoll below cannot overflow 64 bits.
    if (text.empty() || text.size() > 18) return {};
    const bool negative = text[0] == '-';
    // The size equals `negative` only for a lone "-", which has no digits to read.
    if (text.find_first_not_of("0123456789", negative ? 1 : 0) != std::string::npos || text.size() == negative)
        return {};
    return std::stoll(text);
}

}  // namespace

// Only logs and sets the error; the caller still has to return the failing code.
void ArenaRun::Refuse(EndpointCall& call, const std::string& why) {
    Engine::Log::Warning("#LocalServer# arena request refused: {}", why);
    call.reply["error"] = why;
}

std::optional<ArenaRun> ArenaRun::Read(const EndpointCall& call, int32_t wavesCount) {
    const auto waves = WholeField(call, "waveReached");
    const auto damage = WholeField(call, "bossDamage");
    const auto checkpoints = WholeField(call, "checkPointsTime");
    const auto lastWave = WholeField(call, "lastWaveTime");
    if (!waves || !damage || !checkpoints || !lastWave) return {};
    ArenaRun run;
    // Clamped in 64 bits before narrowing, so a huge figure cannot wrap: with 10 waves, 37 becomes
    // 11 and -2 becomes 0.
    run.waves = static_cast<int32_t>(std::clamp<int64_t>(*waves, 0, wavesCount + 1));
    // Damage counts only for a run that reached the boss.
    run.bossDamage = run.waves >= wavesCount ? std::max<int64_t>(*damage, 0) : 0;
    run.checkPointsTime = std::max<int64_t>(*checkpoints, 0);
    run.lastWaveTime = std::max<int64_t>(*lastWave, 1);
    return run;
}

std::vector<Engine::Ref<DatabaseReward>> ArenaRun::NewCheckpointRewards(const ArenaBracketDataRaw& bracket,
                                                                        int32_t before) const {
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    // Starts at the first checkpoint above `before`: from 7 it is (7 / 5 + 1) * 5 = 10, and from 5
    // also 10, so checkpoint 5 is not paid again.
    for (int32_t wave = (before / ArenaDay::kWavesInCheckpoint + 1) * ArenaDay::kWavesInCheckpoint; wave <= waves;
         wave += ArenaDay::kWavesInCheckpoint)
        for (const auto& reward : ArenaDay::CheckpointRewards(bracket, wave)) rewards.push_back(reward);
    return rewards;
}

void ArenaRun::Reply(EndpointCall& call, const ArenaBoardKind& kind, int32_t bracket,
                     const std::vector<Engine::Ref<DatabaseReward>>& rewards, const std::string& arenaId) {
    call.reply["rewards"] = Engine::JsonSerializer::Write(rewards);
    // Defaults for a run within its day; a caller that finds the day has passed overwrites them
    // after this call and adds to `playerData`.
    call.reply["midnightPassed"] = false;
    call.reply["arenaMidnightPassed"] = false;
    Engine::Json playerData = Engine::Json::Object();
    playerData["playerId"] = call.playerId;
    call.reply["playerData"] = std::move(playerData);
    // Built for the run's own arena, which may have ended already.
    const ArenaBoard board = ArenaBoard::Build(call, kind, bracket, arenaId);
    Engine::Json rows = Engine::Json::Array();
    for (const auto& row : board.Neighbourhood(call.playerId)) rows.Add(RecordJson(row));
    call.reply["localLeaderboard"] = std::move(rows);
    call.reply["position"] = board.PositionOf(call.playerId);
    call.reply["leaderboardSize"] = board.size();
}

}  // namespace Kelvo::Local
