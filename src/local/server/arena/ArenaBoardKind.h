#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "local/server/ServerEndpoints.h"

namespace Kelvo::Local {

/// What tells the daily arena and the holiday arena apart on the server: the record of the player's run, the sheet
/// of bracket levels, and the id of the arena running now.
struct ArenaBoardKind {
    static constexpr int64_t kSecondsPerDay = 86400;

    /// The server's own record of the player's last run, which names the arena the results belong to.
    const char* runSection;
    const char* idPrefix;
    bool holiday;

    static const ArenaBoardKind& Regular();
    static const ArenaBoardKind& Holiday();

    /// The arena running at `now`: the server's day, or the holiday season; its rivals change with it.
    std::string ArenaId(EndpointCall& call) const;
    /// Player level numbers at which each bracket after the first starts, as the server's sheet states them.
    std::vector<int32_t> BracketLevels(GameDatabase& database) const;
    /// Rows a leaderboard reply lists from the top.
    int32_t MaxLeaderBoardPlayers(GameDatabase& database) const;
    /// The bracket of a player level number: how many brackets' highest levels lie below it.
    static int32_t BracketOf(const std::vector<int32_t>& bracketLevels, int32_t levelNumber);
};

}  // namespace Kelvo::Local
