#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Kelvo {

/// The team level at which bracket `index` opens, as the server places players: with `minimal` 1, 1 for the first
/// and the level after the one that closes the bracket below it for the others (each level of `bracketLevels` is
/// the last of its bracket). An index beyond the levels is the open-ended top bracket's.
inline int32_t GetLevelNumberLeaderBoards(const std::vector<int32_t>& bracketLevels, int32_t index, int32_t minimal) {
    if (index - minimal < 0 || bracketLevels.empty()) return minimal;
    const auto at = std::min(static_cast<size_t>(index - minimal), bracketLevels.size() - 1);
    return minimal + bracketLevels[at];
}

/// The last team level of bracket `index`; 0 for the open-ended top bracket.
inline int32_t HighestLevelOfBracket(const std::vector<int32_t>& bracketLevels, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= bracketLevels.size()) return 0;
    return bracketLevels[static_cast<size_t>(index)];
}

}  // namespace Kelvo
