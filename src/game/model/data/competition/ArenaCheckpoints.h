#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

/// What the checkpoint at `wave` (5, 10, ...) of a bracket pays: the last checkpoint's rewards beyond it, none for a
/// bracket without checkpoints.
inline std::vector<Engine::Ref<DatabaseReward>> CheckpointRewardsAt(const ArenaBracketDataRaw* bracket, int32_t wave,
                                                                    int32_t wavesInCheckpoint) {
    if (!bracket || bracket->checkPointsRewards.empty()) return {};
    const auto& lists = bracket->checkPointsRewards;
    const int32_t index = std::clamp(wave / wavesInCheckpoint - 1, 0, static_cast<int32_t>(lists.size()) - 1);
    return lists[static_cast<size_t>(index)];
}

/// Whether a checkpoint or a rank of a bracket pays a reward of that kind; the currency finder lists the arenas by it.
inline bool BracketHasReward(const ArenaBracketDataRaw* bracket, const GameReward& reward) {
    if (!bracket) return false;
    return std::any_of(bracket->checkPointsRewards.begin(), bracket->checkPointsRewards.end(),
                       [&reward](const auto& rewards) { return reward.IsSameTypeAsAny(rewards); }) ||
           std::any_of(bracket->ranks.begin(), bracket->ranks.end(),
                       [&reward](const auto& rank) { return rank && reward.IsSameTypeAsAny(rank->rewards); });
}

}  // namespace Kelvo
