#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {
class DatabaseReward;
class RewardSetsRow;
}  // namespace Kelvo

namespace Kelvo::Local {

/// Whether rewards that a client rolled could have come from wins of a reward set.
class RewardSetCheck {
public:
    /// True when every reward is of a kind the set gives and, added up per kind (and card or nanobot id), within
    /// what `plays` wins give.
    static bool Fits(const RewardSetsRow& set, int32_t plays, const std::vector<Engine::Ref<DatabaseReward>>& rewards);
};

}  // namespace Kelvo::Local
