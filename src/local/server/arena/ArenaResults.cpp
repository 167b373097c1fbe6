/*
 * Stores results in one table, a row for each arena and player, and reads them back by player or
 * by arena. The methods that touch the table first create it if it does not exist, so no set-up
 * call has to come before them. Storing replaces the figures whole without comparing them, so the
 * caller passes the best already merged. Payment is a flag on the same row, which outlives later
 * stores.
 */
#include "local/server/arena/ArenaResults.h"

namespace Kelvo::Local {

namespace {

// A NULL cell counts as 0; text that does not start with a number makes std::stoll throw.
int64_t Whole(const std::optional<std::string>& cell) { return cell ? std::stoll(*cell) : 0; }

// The query must select bracket, wave, boss and time in this order, starting at column `first`.
ArenaResults::Result ResultOf(const GameDatabase::Row& cells, size_t first) {
    return {static_cast<int32_t>(Whole(cells[first])), static_cast<int32_t>(Whole(cells[first + 1])),
            Whole(cells[first + 2]), Whole(cells[first + 3])};
}

}  // namespace

void ArenaResults::CreateTable(EndpointCall& call) {
    call.database.Execute(
        "CREATE TABLE IF NOT EXISTS arena_results (arena TEXT NOT NULL, player TEXT NOT NULL, bracket INTEGER NOT "
        "NULL, wave INTEGER NOT NULL, boss INTEGER NOT NULL, time INTEGER NOT NULL, paid INTEGER NOT NULL DEFAULT 0, "
        "PRIMARY KEY (arena, player))");
}

void ArenaResults::Store(EndpointCall& call, const std::string& arenaId, const Result& result) {
    CreateTable(call);
    // The update leaves `paid` out, so a row already paid stays paid when a later result replaces
    // its figures.
    call.database.Execute(
        "INSERT INTO arena_results (arena, player, bracket, wave, boss, time) VALUES (?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (arena, player) DO UPDATE SET bracket = excluded.bracket, wave = excluded.wave, "
        "boss = excluded.boss, time = excluded.time",
        {arenaId, call.playerId, std::to_string(result.bracket), std::to_string(result.wave),
         std::to_string(result.bossDamage), std::to_string(result.finishTime)});
}

std::map<std::string, ArenaResults::Result> ArenaResults::OfArena(EndpointCall& call, const std::string& arenaId) {
    CreateTable(call);
    std::map<std::string, Result> results;
    for (const auto& cells :
         call.database.Query("SELECT player, bracket, wave, boss, time FROM arena_results WHERE arena = ?", {arenaId}))
        results[cells[0].value_or("")] = ResultOf(cells, 1);
    return results;
}

std::optional<ArenaResults::Result> ArenaResults::OfPlayer(EndpointCall& call, const std::string& arenaId) {
    CreateTable(call);
    const auto rows = call.database.Query(
        "SELECT bracket, wave, boss, time FROM arena_results WHERE arena = ? AND player = ?", {arenaId, call.playerId});
    if (rows.empty()) return {};
    return ResultOf(rows.front(), 0);
}

std::optional<ArenaResults::Result> ArenaResults::TakeUnpaid(EndpointCall& call, const std::string& arenaId) {
    CreateTable(call);
    const auto rows = call.database.Query(
        "SELECT bracket, wave, boss, time FROM arena_results WHERE arena = ? AND player = ? AND paid = 0",
        {arenaId, call.playerId});
    if (rows.empty()) return {};
    // Marked before the result is handed out: a second call finds no unpaid row and returns none.
    call.database.Execute("UPDATE arena_results SET paid = 1 WHERE arena = ? AND player = ?", {arenaId, call.playerId});
    return ResultOf(rows.front(), 0);
}

}  // namespace Kelvo::Local
