#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Kelvo {

/// The team level at which bracket `index` opens, as the server places players: `minimal` for the first, else the
/// level that closes the bracket below it. An index beyond the levels is the open-ended top bracket's.
inline int32_t LevelNumberLeaderBoards(const std::vector<int32_t>& bracketLevels, int32_t index, int32_t minimal) {
    if (index < 1 || bracketLevels.empty()) return minimal;
    const auto at = std::min(static_cast<size_t>(index - 1), bracketLevels.size() - 1);
    return std::max(minimal, bracketLevels[at]);
}

/// The last team level of bracket `index`; 0 for the open-ended top bracket.
inline int32_t HighestLevelOfBracket(const std::vector<int32_t>& bracketLevels, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= bracketLevels.size()) return 0;
    return bracketLevels[static_cast<size_t>(index)] - 1;
}

}  // namespace Kelvo
