#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

/// The possible rewards of a crate from a player level on.
class CrateItemsRow {
public:
    std::vector<Engine::Ref<GameReward>> accessibleRewards() const {
        std::vector<Engine::Ref<GameReward>> open;
        for (const auto& reward : rewards)
            if (reward && reward->isAccessible()) open.push_back(reward);
        return open;
    }

    int32_t playerLevel = 0;
    std::vector<Engine::Ref<GameReward>> rewards;
};

}  // namespace Kelvo
