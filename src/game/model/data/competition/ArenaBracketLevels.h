#pragma once
#include <cstdint>
#include <vector>

namespace Kelvo {

/// A team level of bracket `index`, as the server places players (each level of `bracketLevels` is the last of its
/// bracket). With `minimal` 1 the level it opens at: 1 for the first, and the level after the one that closes the
/// bracket below for the others. With `minimal` 0 its last level. Past the levels lies the open-ended top bracket:
/// it opens after the last level and has no last one (0).
inline int32_t LevelNumberLeaderBoards(const std::vector<int32_t>& bracketLevels, int32_t index, int32_t minimal) {
    if (index - minimal < 0 || bracketLevels.empty()) return minimal;
    const auto at = static_cast<size_t>(index - minimal);
    if (at >= bracketLevels.size()) return minimal == 0 ? 0 : minimal + bracketLevels.back();
    return minimal + bracketLevels[at];
}

}  // namespace Kelvo
