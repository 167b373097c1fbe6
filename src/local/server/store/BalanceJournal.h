#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Json.h"

namespace Kelvo::Local {

class GameDatabase;

/// What changed a player's balances (the wallet, energy, the nanobots and the hero cards), operation by operation: each
/// row names the operation (an endpoint or a buffered command), what asked for it (a request id or a command
/// batch's id) and the balances before and after, in the request's own transaction. A kill run reads it to tell
/// that nothing was paid or granted twice and that the balances are what the operations add up to; the server
/// keeps it only when `GameServerSettings::journal` asks for it.
class BalanceJournal {
public:
    static void CreateTable(GameDatabase& database);
    /// The player's balances as one JSON text, the same for the same balances.
    static std::string Balances(GameDatabase& database, const std::string& playerId);
    /// Adds a row when the balances changed.
    static void Note(GameDatabase& database, const std::string& playerId, const std::string& operation,
                     const std::string& cause, const std::string& before, const std::string& after);
    /// The player's rows after the row numbered `after`, oldest first: {"seq", "operation", "cause", "before",
    /// "after"}.
    static Engine::Json Rows(GameDatabase& database, const std::string& playerId, int64_t after);
};

}  // namespace Kelvo::Local
