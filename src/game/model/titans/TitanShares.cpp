/*
 * Adds up a member's percentage from a flat minimum and two parts, both worked out by PartPercent.
 */
#include "game/model/titans/TitanShares.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Rounding.h"

namespace Kelvo {

int32_t TitanShares::PartPercent(int32_t part, int32_t whole) {
    if (whole <= 0 || part <= 0) return 0;
    // Rounding up gives even a tiny part at least 1: 1 of 3 is 33.3, so 34.
    const float share = static_cast<float>(part) * 100.0f / static_cast<float>(whole);
    return Engine::CheckedCast<int32_t>(std::ceil(share));
}

int32_t TitanShares::Percent(int32_t minPercent, int32_t intel, int32_t requiredIntel, int32_t hearts, int32_t heartCap,
                             int32_t maxHearts) {
    if (intel < 1 && hearts < 1) return 0;
    const int32_t intelShare = PartPercent(intel, requiredIntel);
    // With a minimum of 10, intel 1 of 3 and 8 hearts capped to 5 of 20, the sum is 10 + 34 + 25 =
    // 69.
    const int32_t heartsShare = hearts > 0 ? PartPercent(std::min(heartCap, hearts), maxHearts) : 0;
    return minPercent + intelShare + heartsShare;
}

int32_t TitanShares::MaxPercent(int32_t minPercent, int32_t heartCap, int32_t maxHearts) {
    return minPercent + 100 + PartPercent(heartCap, maxHearts);
}

}  // namespace Kelvo
