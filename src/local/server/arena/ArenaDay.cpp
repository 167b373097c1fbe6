#include "local/server/arena/ArenaDay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/model/ranks/RankDefinition.h"
#include "local/server/arena/ArenaBoard.h"
#include "local/server/arena/ArenaBoardKind.h"
#include "local/server/arena/ArenaResults.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

Engine::Ref<DatabaseReward> Reward(RewardType type, int32_t amount) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = type;
    reward->amount = amount;
    return reward;
}

Engine::Ref<RankRaw> Rank(int32_t top, int32_t better, int32_t below, int32_t tokens, int32_t soft) {
    auto rank = Engine::New<RankRaw>();
    rank->top = top;
    rank->better = better;
    rank->below = below;
    rank->rewards = {Reward(RewardType::ArenaToken, tokens), Reward(RewardType::Soft, soft)};
    return rank;
}

/// Higher brackets pay more, as their players have more to spend.
Engine::Ref<ArenaBracketDataRaw> Bracket(int32_t index) {
    const int32_t scale = index + 1;
    auto bracket = Engine::New<ArenaBracketDataRaw>();
    bracket->checkPointsRewards = {
        {Reward(RewardType::Soft, 500 * scale), Reward(RewardType::ArenaToken, 10)},
        {Reward(RewardType::Soft, 1000 * scale), Reward(RewardType::ArenaToken, 20)},
    };
    bracket->ranks = {Rank(1, 0, 0, 300, 5000 * scale), Rank(5, 0, 0, 200, 3000 * scale),
                      Rank(10, 0, 0, 150, 2000 * scale), Rank(0, 95, 0, 100, 1000 * scale),
                      Rank(0, 0, 95, 50, 500 * scale)};
    bracket->levelName = ArenaDay::kLevelName;
    bracket->levelNumber = ArenaDay::kLevelNumber;
    bracket->wavesCount = ArenaDay::kWaves;
    return bracket;
}

/// The rank the player reached on the board of an arena that has ended, paid once.
// TODO(inbox): a message tells the player of the rank and its rewards.
void PayRanks(EndpointCall& call, const std::string& arenaId) {
    const auto result = ArenaResults::TakeUnpaid(call, arenaId);
    if (!result) return;
    const ArenaBoard board = ArenaBoard::Build(call, ArenaBoardKind::Regular(), result->bracket, arenaId);
    const int64_t position = board.PositionOf(call.playerId);
    const auto brackets = ArenaDay::Definition(call).brackets;
    const auto& ranks = brackets[static_cast<size_t>(std::clamp<int32_t>(result->bracket, 0,
                                                                         static_cast<int32_t>(brackets.size()) - 1))]
                            ->ranks;
    Engine::Ref<RankDefinition> previous;
    for (const auto& rank : ranks) {
        previous = RankDefinition::GetDefinition(*rank, previous.get());
        if (!previous->IsCorrectRank(board.size(), static_cast<int32_t>(position))) continue;
        RewardCredits credits(call);
        credits.CreditAll(rank->rewards);
        credits.Save();
        Engine::Log::Info("#LocalServer# player {} placed {} of {} in {} and was paid {}", call.playerId, position,
                          board.size(), arenaId, previous->ToString());
        return;
    }
}

}  // namespace

int64_t ArenaDay::Midnight(int64_t now) {
    return (now / ArenaBoardKind::kSecondsPerDay + 1) * ArenaBoardKind::kSecondsPerDay;
}

ArenaDataRaw ArenaDay::Definition(EndpointCall& call) {
    const ArenaBoardKind& kind = ArenaBoardKind::Regular();
    ArenaDataRaw arena;
    arena.arenaId = kind.ArenaId(call.now);
    arena.midnight = Midnight(call.now);
    arena.entryPrice = kEntryPrice;
    arena.bracketLevels = kind.BracketLevels(call.database);
    for (size_t i = 0; i <= arena.bracketLevels.size(); ++i) arena.brackets.push_back(Bracket(static_cast<int32_t>(i)));
    return arena;
}

void ArenaDay::OpenRun(EndpointCall& call, const std::string& arenaId, int32_t bracket) {
    Engine::Json run = Engine::Json::Object();
    run["arenaId"] = arenaId;
    run["bracket"] = bracket;
    run["open"] = true;
    PlayerSections::Write(call.database, call.playerId, ArenaBoardKind::Regular().runSection, run);
}

std::optional<int32_t> ArenaDay::OpenRunBracket(EndpointCall& call, const std::string& arenaId) {
    const auto run = PlayerSections::Read(call.database, call.playerId, ArenaBoardKind::Regular().runSection);
    const Engine::Json* id = run ? run->Find("arenaId") : nullptr;
    const Engine::Json* open = run ? run->Find("open") : nullptr;
    if (!id || id->IsNull() || id->AsString() != arenaId || !open || !open->AsBool()) return {};
    return static_cast<int32_t>(run->Find("bracket")->AsInt());
}

void ArenaDay::CloseRun(EndpointCall& call) {
    auto run = PlayerSections::Read(call.database, call.playerId, ArenaBoardKind::Regular().runSection);
    if (!run) return;
    (*run)["open"] = false;
    PlayerSections::Write(call.database, call.playerId, ArenaBoardKind::Regular().runSection, *run);
}

bool ArenaDay::StartNewDay(EndpointCall& call, ArenaPlayerDataRaw& record) {
    const auto run = PlayerSections::Read(call.database, call.playerId, ArenaBoardKind::Regular().runSection);
    const Engine::Json* id = run ? run->Find("arenaId") : nullptr;
    if (!id || id->IsNull() || id->AsString().empty() || id->AsString() == ArenaBoardKind::Regular().ArenaId(call.now))
        return false;
    PayRanks(call, id->AsString());
    record.reachedWave = 0;
    record.timeToFinishLastWave = 0;
    record.bossDamage = 0;
    record.timeToReachMaxCheckPoint = 0;
    record.attempts = 0;
    PlayerSections::Write(call.database, call.playerId, ArenaBoardKind::Regular().runSection, Engine::Json::Object());
    return true;
}

std::vector<Engine::Ref<DatabaseReward>> ArenaDay::CheckpointRewards(const ArenaBracketDataRaw& bracket, int32_t wave) {
    const int32_t index = wave / kWavesInCheckpoint - 1;
    if (wave % kWavesInCheckpoint != 0 || index < 0 || index >= static_cast<int32_t>(bracket.checkPointsRewards.size()))
        return {};
    return bracket.checkPointsRewards[static_cast<size_t>(index)];
}

}  // namespace Kelvo::Local
