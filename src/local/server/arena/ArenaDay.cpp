/*
 * Runs the arena's calendar: it defines the day's arena, records a player's open run, and at a new
 * day pays the places of the arena gone by and clears the player's results. The run's section in
 * the player's record holds the state, namely the arena id, the bracket and whether the run is
 * open. A run still open at midnight keeps its old arena and results beside the new day's id until
 * it is settled or a second midnight passes. Payment goes through the arena's leaderboard, then
 * the wallet, then an inbox message.
 */
#include "local/server/arena/ArenaDay.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/core/DatabaseMessage.h"
#include "local/server/arena/ArenaBoard.h"
#include "local/server/arena/ArenaBoardKind.h"
#include "local/server/arena/ArenaResults.h"
#include "local/server/inbox/ServerInbox.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {

namespace {

/// Beside a run left open at a new day: the arena it was started in, and the player's results of that arena.
constexpr const char* kEarlierArena = "earlierArenaId";
// Stored and dropped together with the earlier arena's id; the presence of that id is what marks a
// run as carried over.
constexpr const char* kEarlierRecord = "earlierRecord";

Engine::Ref<DatabaseReward> Reward(RewardType type, int32_t amount) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = type;
    reward->amount = amount;
    return reward;
}

// The bracket table sets one of top, better and below for each rank and leaves the other two at 0.
Engine::Ref<RankRaw> Rank(int32_t top, int32_t better, int32_t below, RewardType token, int32_t tokens, int32_t soft) {
    auto rank = Engine::New<RankRaw>();
    rank->top = top;
    rank->better = better;
    rank->below = below;
    rank->rewards = {Reward(token, tokens), Reward(RewardType::Soft, soft)};
    return rank;
}

// Called before each use of the table, since a database may not have it yet.
void CreatePauseTable(GameDatabase& database) {
    database.Execute("CREATE TABLE IF NOT EXISTS arena_paused (until INTEGER NOT NULL)", {});
}

}  // namespace

// Soft rewards grow with the bracket while the token amounts stay the same in all of them. Bracket
// 2 has scale 3, so its first place pays 15000 soft and 300 tokens, or 60 gold in the holiday
// arena.
Engine::Ref<ArenaBracketDataRaw> ArenaDay::Bracket(int32_t index, const ArenaBoardKind& kind) {
    // Higher brackets pay more, as their players have more to spend. The holiday arena has no store of its own,
    // so it pays gold where the daily arena pays its tokens.
    const int32_t scale = index + 1;
    const RewardType token = kind.holiday ? RewardType::Hard : RewardType::ArenaToken;
    // The token amounts below all divide by 5 without a remainder; a new amount should too, or the
    // integer division cuts it.
    const int32_t tokenShare = kind.holiday ? 5 : 1;
    auto bracket = Engine::New<ArenaBracketDataRaw>();
    bracket->checkPointsRewards = {
        {Reward(RewardType::Soft, 500 * scale), Reward(token, 10 / tokenShare)},
        {Reward(RewardType::Soft, 1000 * scale), Reward(token, 20 / tokenShare)},
    };
    // Order matters: PayRanks pays the first rank that fits, so the narrow places stand before the
    // wide ones.
    bracket->ranks = {
        Rank(1, 0, 0, token, 300 / tokenShare, 5000 * scale), Rank(5, 0, 0, token, 200 / tokenShare, 3000 * scale),
        Rank(10, 0, 0, token, 150 / tokenShare, 2000 * scale), Rank(0, 95, 0, token, 100 / tokenShare, 1000 * scale),
        Rank(0, 0, 95, token, 50 / tokenShare, 500 * scale)};
    bracket->levelName = kLevelName;
    bracket->levelNumber = kLevelNumber;
    bracket->wavesCount = kWaves;
    return bracket;
}

// Sets a single trait and leaves the other two as they were, so it expects a newly made bracket.
// Day 2 leaves a remainder of 2 and asks for the Sniper class.
void ArenaDay::AskForHeroes(ArenaBracketDataRaw& bracket, int64_t day) {
    // Each day's arena asks for one trait, in turn an element, a faction and a weapon class; every one of them is
    // a trait of a hero that each new player owns, so that no player is shut out of a day's arena.
    switch (day % 3) {
        case 0:
            bracket.elementId = "Kinetic";
            break;
        case 1:
            bracket.factionId = "Agents";
            break;
        default:
            bracket.classId = "Sniper";
            break;
    }
}

namespace {

/// How long the inbox keeps the message of a paid place.
constexpr int64_t kRankMessageSeconds = 7 * 24 * 60 * 60;

/// Tells the player of the place and what it paid. The rewards are credited with the place, so the message shows
/// them as claimed: nothing in it pays a second time.
void TellRank(EndpointCall& call, const ArenaBoardKind& kind, int64_t position, int64_t entrants,
              const std::vector<Engine::Ref<DatabaseReward>>& rewards) {
    // Compares addresses, so the kind must be the shared instance that Holiday() returns.
    const std::string arena = &kind == &ArenaBoardKind::Holiday() ? "holiday arena" : "arena";
    DatabaseMessage message;
    message.title = "Your " + arena + " place";
    message.sender = "Arena";
    message.preview = "You finished " + std::to_string(position) + " of " + std::to_string(entrants) + ".";
    message.text = "The " + arena + " has closed. You finished in place " + std::to_string(position) + " of " +
                   std::to_string(entrants) + "; its rewards are in your wallet.";
    message.rewards = rewards;
    message.expiration = call.now + kRankMessageSeconds;
    // The message is posted first and marked afterwards, because the mark is set on the stored
    // copy found by its new id.
    const std::string id = ServerInbox::Post(call.database, call.playerId, message, call.now);
    if (const auto posted = ServerInbox::Find(call.database, call.playerId, id)) {
        posted->claimed = call.now;
        ServerInbox::Store(call.database, call.playerId, *posted);
    }
}

}  // namespace

// Pays the player's place in one arena, if a result there is still unpaid. The arena id is passed
// in because the arena being paid is usually no longer the running one, and the board must be
// built from that arena's results and rivals.
void ArenaDay::PayRanks(EndpointCall& call, const ArenaBoardKind& kind, const std::string& arenaId,
                        const std::vector<Engine::Ref<ArenaBracketDataRaw>>& brackets) {
    const auto result = ArenaResults::TakeUnpaid(call, arenaId);
    if (!result || brackets.empty()) return;
    const ArenaBoard board = ArenaBoard::Build(call, kind, result->bracket, arenaId);
    const int64_t position = board.PositionOf(call.playerId);
    // The brackets may come from a later day's definition, so the index is held within them in
    // case the sheet now has fewer.
    const auto& ranks = brackets[static_cast<size_t>(std::clamp<int32_t>(result->bracket, 0,
                                                                         static_cast<int32_t>(brackets.size()) - 1))]
                            ->ranks;
    Engine::Ref<RankDefinition> previous;
    for (const auto& rank : ranks) {
        // Each definition is built from the one before it, so ranks that do not fit must still be
        // turned into definitions on the way.
        previous = RankDefinition::GetDefinition(*rank, previous.get());
        if (!previous->IsCorrectRank(board.size(), static_cast<int32_t>(position))) continue;
        RewardCredits credits(call);
        credits.CreditAll(rank->rewards);
        credits.Save();
        TellRank(call, kind, position, board.size(), rank->rewards);
        Engine::Log::Info("#LocalServer# player {} placed {} of {} in {} and was paid {}", call.playerId, position,
                          board.size(), arenaId, previous->ToString());
        // Stops at the first fitting rank, so one place is paid one rank's rewards.
        return;
    }
}

// The next midnight, strictly after now: 200000 gives 259200, and a now that is exactly midnight
// gives the one a day later.
int64_t ArenaDay::Midnight(int64_t now) {
    return (now / ArenaBoardKind::kSecondsPerDay + 1) * ArenaBoardKind::kSecondsPerDay;
}

ArenaDataRaw ArenaDay::Definition(EndpointCall& call) {
    const ArenaBoardKind& kind = ArenaBoardKind::Regular();
    ArenaDataRaw arena;
    arena.arenaId = kind.ArenaId(call);
    arena.midnight = Midnight(call.now);
    arena.entryPrice = kEntryPrice;
    arena.bracketLevels = kind.BracketLevels(call.database);
    // Runs one past the last bound for the open top bracket: four bounds make five brackets.
    for (size_t i = 0; i <= arena.bracketLevels.size(); ++i) {
        arena.brackets.push_back(Bracket(static_cast<int32_t>(i), kind));
        AskForHeroes(*arena.brackets.back(), call.now / ArenaBoardKind::kSecondsPerDay);
    }
    return arena;
}

// Replaces any pause already set, so the table holds one row at most. An until of zero or less
// just lifts the pause.
void ArenaDay::Pause(GameDatabase& database, int64_t until) {
    CreatePauseTable(database);
    database.Execute("DELETE FROM arena_paused", {});
    if (until > 0) database.Execute("INSERT INTO arena_paused (until) VALUES (?)", {std::to_string(until)});
}

// A pause that has run out may stay in the table; it is passed over here and reads as 0, meaning
// no pause.
int64_t ArenaDay::NextArenaStart(EndpointCall& call) {
    CreatePauseTable(call.database);
    for (const auto& cells : call.database.Query("SELECT until FROM arena_paused", {}))
        if (cells[0] && std::stoll(*cells[0]) > call.now) return std::stoll(*cells[0]);
    return 0;
}

// Builds the record from nothing, so it carries no earlier arena. An arena still waiting beside
// the old run has to be settled before this, or its waiting results are lost from the section.
void ArenaDay::OpenRun(EndpointCall& call, const ArenaBoardKind& kind, const std::string& arenaId, int32_t bracket) {
    Engine::Json run = Engine::Json::Object();
    run["arenaId"] = arenaId;
    run["bracket"] = bracket;
    run["open"] = true;
    PlayerSections::Write(call.database, call.playerId, kind.runSection, run);
}

// None also when a run is open but belongs to another arena, such as one carried over midnight
// when asked with today's id.
std::optional<int32_t> ArenaDay::OpenRunBracket(EndpointCall& call, const ArenaBoardKind& kind,
                                                const std::string& arenaId) {
    const auto run = FindOpenRun(call, kind);
    if (!run || run->first != arenaId) return {};
    return run->second;
}

std::optional<std::pair<std::string, int32_t>> ArenaDay::FindOpenRun(EndpointCall& call, const ArenaBoardKind& kind) {
    const auto run = PlayerSections::Read(call.database, call.playerId, kind.runSection);
    const Engine::Json* earlier = run ? run->Find(kEarlierArena) : nullptr;
    // The earlier id wins, because StartNewDay moves "arenaId" on to today while the run still
    // belongs to where it began. A run started in "arena-2" and carried into day 3 is thus still
    // reported as "arena-2".
    const Engine::Json* id = earlier ? earlier : run ? run->Find("arenaId") : nullptr;
    const Engine::Json* open = run ? run->Find("open") : nullptr;
    const Engine::Json* bracket = run ? run->Find("bracket") : nullptr;
    if (!id || id->IsNull() || !open || !open->AsBool() || !bracket || !bracket->IsNumber()) return {};
    return std::make_pair(id->AsString(), static_cast<int32_t>(bracket->AsInt()));
}

// Changes the open mark alone and keeps the earlier arena and record, which SettleEarlierDay still
// needs after the run has ended.
void ArenaDay::CloseRun(EndpointCall& call, const ArenaBoardKind& kind) {
    auto run = PlayerSections::Read(call.database, call.playerId, kind.runSection);
    if (!run) return;
    (*run)["open"] = false;
    PlayerSections::Write(call.database, call.playerId, kind.runSection, *run);
}

// Moves the player to today's arena and says whether the record was reset. It changes the record
// in memory without storing it. Both branches leave a section that makes a second call on the same
// day return false, so results gathered since are not cleared again.
bool ArenaDay::StartNewDay(EndpointCall& call, ArenaPlayerDataRaw& record) {
    const ArenaBoardKind& kind = ArenaBoardKind::Regular();
    const std::string today = kind.ArenaId(call);
    const auto run = PlayerSections::Read(call.database, call.playerId, kind.runSection);
    const Engine::Json* id = run ? run->Find("arenaId") : nullptr;
    if (!id || id->IsNull() || id->AsString().empty() || id->AsString() == today) return false;
    if (FindOpenRun(call, kind) && !run->Find(kEarlierArena)) {
        // The run may still end: its arena's results wait beside it, and its ranks are paid with its end.
        Engine::Json kept = *run;
        kept[kEarlierArena] = id->AsString();
        // The results must be copied before the reset below, which zeroes them.
        kept[kEarlierRecord] = RecordJson(record);
        kept["arenaId"] = today;
        PlayerSections::Write(call.database, call.playerId, kind.runSection, kept);
    } else {
        // A run open across a second midnight is given up.
        SettleEarlierDay(call);
        PayRanks(call, kind, id->AsString(), Definition(call).brackets);
        PlayerSections::Write(call.database, call.playerId, kind.runSection, Engine::Json::Object());
    }
    record.reachedWave = 0;
    record.timeToFinishLastWave = 0;
    record.bossDamage = 0;
    record.timeToReachMaxCheckPoint = 0;
    record.attempts = 0;
    return true;
}

// The results as they stood when the day turned under an open run; none when no run was carried
// over.
std::optional<ArenaPlayerDataRaw> ArenaDay::EarlierDayRecord(EndpointCall& call) {
    const auto run = PlayerSections::Read(call.database, call.playerId, ArenaBoardKind::Regular().runSection);
    const Engine::Json* stored = run ? run->Find(kEarlierRecord) : nullptr;
    if (!stored || stored->kind() != Engine::JsonKind::Object) return {};
    ArenaPlayerDataRaw record;
    Engine::JsonSerializer::ReadInto(*stored, record);
    return record;
}

// Pays the arena a carried-over run belonged to and closes that run. Without an earlier arena it
// does nothing, so calling it twice pays once.
void ArenaDay::SettleEarlierDay(EndpointCall& call) {
    const ArenaBoardKind& kind = ArenaBoardKind::Regular();
    auto run = PlayerSections::Read(call.database, call.playerId, kind.runSection);
    const Engine::Json* earlier = run ? run->Find(kEarlierArena) : nullptr;
    if (!earlier || earlier->kind() != Engine::JsonKind::String) return;
    PayRanks(call, kind, earlier->AsString(), Definition(call).brackets);
    Engine::Json settled = Engine::Json::Object();
    // Today's id keeps StartNewDay from taking the settled section for another old day and
    // clearing today's results.
    settled["arenaId"] = kind.ArenaId(call);
    settled["open"] = false;
    PlayerSections::Write(call.database, call.playerId, kind.runSection, settled);
}

std::vector<Engine::Ref<DatabaseReward>> ArenaDay::CheckpointRewards(const ArenaBracketDataRaw& bracket, int32_t wave) {
    // The first checkpoint wave gives index 0 and the second index 1. Wave 0 divides evenly too
    // but gives -1, so the test below turns it away, as it does checkpoints past the end of the
    // list.
    const int32_t index = wave / kWavesInCheckpoint - 1;
    if (wave % kWavesInCheckpoint != 0 || index < 0 || index >= static_cast<int32_t>(bracket.checkPointsRewards.size()))
        return {};
    return bracket.checkPointsRewards[static_cast<size_t>(index)];
}

}  // namespace Kelvo::Local
