#pragma once
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Ref.h"

namespace Kelvo {
class DatabaseReward;
class RewardSetsRow;
}  // namespace Kelvo

namespace Kelvo::Local {

/// What the server grants for wins of a reward set, and whether rewards a client rolled could have come from one.
/// A chance table's entry i is the chance of i + 1 units; what the entries leave to 1 is the chance of none.
class RewardSetRolls {
public:
    using Rewards = std::vector<Engine::Ref<DatabaseReward>>;

    /// The rewards of `plays` wins, one record per kind (and card or nanobot id), none of amount 0.
    static Rewards Roll(const RewardSetsRow& set, int32_t plays, std::mt19937_64& random);
    /// True when every reward is of a kind the set gives and, added up per kind, within what `plays` wins give.
    static bool Fits(const RewardSetsRow& set, int32_t plays, const Rewards& rewards);
};

}  // namespace Kelvo::Local
