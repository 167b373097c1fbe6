#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// Each player's best run of each arena day, kept after the day has ended, so that a board of any day ranks the
/// runs of that day, and its ranks are paid once.
class ArenaResults {
public:
    struct Result {
        int32_t bracket = 0;
        int32_t wave = 0;
        int64_t bossDamage = 0;
        int64_t finishTime = 0;
    };

    static void Store(EndpointCall& call, const std::string& arenaId, const Result& result);
    /// The player's result of an arena; none before the player's first run of it.
    static std::optional<Result> OfPlayer(EndpointCall& call, const std::string& arenaId);
    /// Every player's result of an arena, by player id.
    static std::map<std::string, Result> OfArena(EndpointCall& call, const std::string& arenaId);
    /// The player's result of an arena whose ranks are not paid yet, now marked paid; none when there is none.
    static std::optional<Result> TakeUnpaid(EndpointCall& call, const std::string& arenaId);

private:
    static void CreateTable(EndpointCall& call);
};

}  // namespace Kelvo::Local
