#pragma once
#include <cstdint>
#include <map>
#include <string>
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

    /// How far rewards may pass the most a set gives: cards by id, or every card alike, and bucks.
    struct Allowance {
        std::map<std::string, int64_t> cards;
        int64_t everyCard = 0;
        int64_t soft = 0;
    };
    /// The same, with the most of each kind raised by its allowance.
    static bool Fits(const RewardSetsRow& set, int32_t plays, const std::vector<Engine::Ref<DatabaseReward>>& rewards,
                     const Allowance& allowance);
};

}  // namespace Kelvo::Local
