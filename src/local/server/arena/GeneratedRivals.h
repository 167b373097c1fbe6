#pragma once
#include <cstdint>
#include <random>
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
    /// A made-up player's name and portrait, for other boards' rivals.
    static std::string Name(std::mt19937& random);
    static std::string Portrait(std::mt19937& random);
    /// A random source that the same text always seeds alike, whatever the build.
    static std::mt19937 SeededBy(const std::string& text);
    /// Generated players' ids start so, and no account's id does.
    static constexpr const char* kIdPrefix = "rival-";
};

}  // namespace Kelvo::Local
