#include "local/server/versus/VersusSeason.h"

#include <optional>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/model/ranks/RankDefinition.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/records/competition/RankRaw.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/store/AllOrNothing.h"
#include "local/server/versus/VersusDay.h"

namespace Kelvo::Local {

namespace {

/// The season a player's trophies belong to; no section of the player data.
constexpr const char* kSeasonKey = "versusSeason";
/// Each player's trophies at the end of a season, and whether the season's rank was paid.
constexpr const char* kCreateResults =
    "CREATE TABLE IF NOT EXISTS versus_season_results (season INTEGER, player TEXT, trophies INTEGER, "
    "paid INTEGER DEFAULT 0, PRIMARY KEY (season, player))";

/// The trophies the keenest rival holds at the season's end: about forty ranked wins.
constexpr double kTopTrophies = 1200;

PlayerScoreBoard::Rivals SeasonRivals(int64_t season, double elapsed) {
    return {"versus/" + std::to_string(season), "v", 40, 80, kTopTrophies, elapsed};
}

std::optional<int64_t> NotedSeason(EndpointCall& call) {
    const auto stored = PlayerSections::Read(call.database, call.playerId, kSeasonKey);
    const Engine::Json* season = stored ? stored->Find("season") : nullptr;
    if (!season || !season->IsNumber()) return std::nullopt;
    return season->AsInt();
}

/// Whether the player has taken part in versus: played a match or holds trophies.
bool HasPlayed(EndpointCall& call) {
    const auto record = PlayerSections::Read(call.database, call.playerId, "versusData");
    const Engine::Json* trophies = record ? record->Find("trophies") : nullptr;
    const Engine::Json* played = record ? record->Find("played") : nullptr;
    return (trophies && trophies->IsNumber() && trophies->AsInt() > 0) || (played && played->AsBool());
}

void NoteSeason(EndpointCall& call, int64_t season) {
    Engine::Json marker = Engine::Json::Object();
    marker["season"] = season;
    PlayerSections::Write(call.database, call.playerId, kSeasonKey, marker);
}

}  // namespace

int64_t VersusSeason::Number(int64_t now) { return VersusDay::Number(now) / VersusDay::kSeasonDays; }

int64_t VersusSeason::Start(int64_t season) { return season * VersusDay::kSeasonDays * VersusDay::kDay; }

PlayerScoreBoard VersusSeason::Current(EndpointCall& call) {
    const int64_t season = Number(call.now);
    const double elapsed =
        static_cast<double>(call.now - Start(season)) / static_cast<double>(VersusDay::kSeasonDays * VersusDay::kDay);
    PlayerScoreBoard board;
    board.AddRivals(SeasonRivals(season, elapsed));
    board.AddPlayers(call, "versusData", "$.trophies");
    // A player still noted in an ended season holds that season's trophies until the next request settles them.
    std::set<std::string> settling;
    for (const auto& row : call.database.Query("SELECT player FROM player_sections WHERE section = ? AND "
                                               "json_extract(body, '$.season') < CAST(? AS INTEGER)",
                                               {kSeasonKey, std::to_string(season)}))
        settling.insert(row.at(0).value_or(""));
    board.RemovePlayers(settling);
    board.Sort();
    return board;
}

PlayerScoreBoard VersusSeason::Final(EndpointCall& call, int64_t season) {
    PlayerScoreBoard board;
    board.AddRivals(SeasonRivals(season, 1.0));
    call.database.Execute(kCreateResults);
    for (const auto& row :
         call.database.Query("SELECT player, trophies FROM versus_season_results WHERE season = ? AND trophies > 0",
                             {std::to_string(season)}))
        board.AddScore(row.at(0).value_or(""), std::stoi(row.at(1).value_or("0")));
    board.Sort();
    return board;
}

void VersusSeason::KeepFinalTrophies(EndpointCall& call, int64_t season) {
    // Every request of a player settles the player's ended season first, so whoever still notes this season has
    // not played in a later one: the trophies held now are the season's last.
    PlayerSections::Read(call.database, call.playerId, "versusData");
    call.database.Execute(kCreateResults);
    call.database.Execute(
        "INSERT OR IGNORE INTO versus_season_results (season, player, trophies) "
        "SELECT ?, s.player, COALESCE(json_extract(v.body, '$.trophies'), 0) FROM player_sections s "
        "JOIN player_sections v ON v.player = s.player AND v.section = 'versusData' "
        "WHERE s.section = ? AND json_extract(s.body, '$.season') = CAST(? AS INTEGER)",
        {std::to_string(season), kSeasonKey, std::to_string(season)});
}

void VersusSeason::PayRank(EndpointCall& call, int64_t season) {
    const std::vector<std::string> key{std::to_string(season), call.playerId};
    const auto rows = call.database.Query(
        "SELECT trophies FROM versus_season_results WHERE season = ? AND player = ? AND paid = 0", key);
    if (rows.empty()) return;
    call.database.Execute("UPDATE versus_season_results SET paid = 1 WHERE season = ? AND player = ?", key);
    const PlayerScoreBoard board = Final(call, season);
    const int32_t position = board.PositionOf(call.playerId);
    if (position <= 0) return;
    Engine::Ref<RankDefinition> previous;
    for (const auto& rank : VersusDay::SoloRanks()) {
        previous = RankDefinition::GetDefinition(*rank, previous.get());
        if (!previous->IsCorrectRank(board.size(), position)) continue;
        RewardCredits credits(call);
        credits.CreditAll(rank->rewards);
        credits.Save();
        Engine::Log::Info("#LocalServer# player {} placed {} of {} in versus season {} and was paid {}", call.playerId,
                          position, board.size(), season, previous->ToString());
        return;
    }
}

void VersusSeason::Begin(EndpointCall& call) {
    const int64_t running = Number(call.now);
    const std::optional<int64_t> noted = NotedSeason(call);
    if (noted && *noted >= running) return;
    // A player's trophies belong to the season the player first takes part in.
    if (!noted && !HasPlayed(call)) return;
    AllOrNothing settlement(call.database);
    if (noted) {
        KeepFinalTrophies(call, *noted);
        PayRank(call, *noted);
        auto record = PlayerRecords::Load<PVP::PlayerVsPlayerDataRaw>(call, "versusData");
        record->trophies = 0;
        PlayerRecords::Store(call, "versusData", *record);
    }
    NoteSeason(call, running);
    settlement.Keep();
}

}  // namespace Kelvo::Local
