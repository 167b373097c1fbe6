/*
 * Keeps a table of balance changes per player. Balances produces the snapshot text, Note compares
 * two such texts and stores them with their cause, and Rows reads the stored rows back as JSON.
 * All of it goes through the caller's database connection, so the rows share whatever transaction
 * is open there.
 */
#include "local/server/store/BalanceJournal.h"

#include "local/server/players/PlayerSections.h"
#include "local/server/store/GameDatabase.h"

namespace Kelvo::Local {

namespace {

constexpr const char* kBalanceSections[] = {"wallet", "energy", "nanoBots", "cards"};

}  // namespace

void BalanceJournal::CreateTable(GameDatabase& database) {
    // AUTOINCREMENT never reuses a number, so a reader can go on from the last seq it saw.
    database.Execute(
        "CREATE TABLE IF NOT EXISTS balance_journal (seq INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, "
        "operation TEXT NOT NULL, cause TEXT NOT NULL, before TEXT NOT NULL, after TEXT NOT NULL)");
}

std::string BalanceJournal::Balances(GameDatabase& database, const std::string& playerId) {
    Engine::Json balances = Engine::Json::Object();
    // A section the player has not stored is left out, so its first write already counts as a
    // change.
    for (const char* section : kBalanceSections)
        if (auto stored = PlayerSections::Read(database, playerId, section)) balances[section] = std::move(*stored);
    return balances.Dump();
}

void BalanceJournal::Note(GameDatabase& database, const std::string& playerId, const std::string& operation,
                          const std::string& cause, const std::string& before, const std::string& after) {
    if (before == after) return;
    database.Execute("INSERT INTO balance_journal (player, operation, cause, before, after) VALUES (?, ?, ?, ?, ?)",
                     {playerId, operation, cause, before, after});
}

Engine::Json BalanceJournal::Rows(GameDatabase& database, const std::string& playerId, int64_t after) {
    Engine::Json rows = Engine::Json::Array();
    // The number is bound as text, and the column's INTEGER affinity compares it as a number:
    // after 9 comes 10. Passing 0 gives all of the player's rows, as seq starts at 1.
    for (const auto& row : database.Query("SELECT seq, operation, cause, before, after FROM balance_journal WHERE "
                                          "player = ? AND seq > ? ORDER BY seq",
                                          {playerId, std::to_string(after)})) {
        Engine::Json entry = Engine::Json::Object();
        entry["seq"] = std::stoll(row[0].value_or("0"));
        entry["operation"] = row[1].value_or("");
        entry["cause"] = row[2].value_or("");
        // Both snapshots stay JSON texts inside the entry; they are not parsed into objects.
        entry["before"] = row[3].value_or("");
        entry["after"] = row[4].value_or("");
        rows.Add(std::move(entry));
    }
    return rows;
}

}  // namespace Kelvo::Local
