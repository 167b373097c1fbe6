#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"

namespace Kelvo::Local {

/// The made-up entrants of a bracket, so that a lone player meets a living leaderboard. The same arena and
/// bracket always give the same rivals; the next arena day gives others.
class GeneratedRivals {
public:
    /// `lowestLevel` and `highestLevel` are player level numbers; the rows carry 0-based level indices.
    static std::vector<ArenaLeaderBoardItemDataRaw> For(const std::string& arenaId, int32_t bracket,
                                                        int32_t lowestLevel, int32_t highestLevel);
    /// Generated players' ids start so, and no account's id does.
    static constexpr const char* kIdPrefix = "rival-";
};

}  // namespace Kelvo::Local
