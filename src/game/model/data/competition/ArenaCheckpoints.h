#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/model/records/competition/ArenaDataRaw.h"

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

}  // namespace Kelvo
