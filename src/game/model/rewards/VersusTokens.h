#pragma once
#include <algorithm>
#include <cstdint>

#include "engine/core/Rounding.h"

namespace Kelvo {

/// The versus tokens a match pays a team of `power`, measured on the player's best team of `bestPower`: `full`
/// for a team as strong as the best, a share of it for a weaker one, never below `least`. The game shows it and
/// the server pays it by this one rule.
inline int32_t VersusTokens(int32_t power, int32_t bestPower, int32_t full, int32_t least) {
    const float ratio =
        bestPower > 0 ? std::clamp(static_cast<float>(power) / static_cast<float>(bestPower), 0.0f, 1.0f) : 1.0f;
    return std::max(Engine::RoundToInt<int32_t>(ratio * static_cast<float>(full)), least);
}

}  // namespace Kelvo
