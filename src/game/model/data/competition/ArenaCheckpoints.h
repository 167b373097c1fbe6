#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Log.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/rewards/GameReward.h"

namespace Kelvo {

/// What the checkpoint at `wave` of a bracket pays: nothing at the start (wave 0), the rewards of the checkpoint at
/// exactly that wave (5, 10, ...), and the last checkpoint's for any other wave; none for a bracket without
/// checkpoints.
inline std::vector<Engine::Ref<DatabaseReward>> CheckpointRewardsAt(const ArenaBracketDataRaw* bracket, int32_t wave,
                                                                    int32_t wavesInCheckpoint) {
    if (!bracket || bracket->checkPointsRewards.empty()) return {};
    const auto& lists = bracket->checkPointsRewards;
    if (wave == 0) return {};
    const int32_t index = wave / wavesInCheckpoint - 1;
    if (wave % wavesInCheckpoint == 0 && index >= 0 && index < static_cast<int32_t>(lists.size()))
        return lists[static_cast<size_t>(index)];
    return lists.back();
}

/// A bracket sent without its wave count ends at its last checkpoint; the definition is mended with a warning
/// that names the arena kind (`mode`: "Arena", "Holiday Arena").
inline void RepairWaveCount(ArenaBracketDataRaw& bracket, int32_t wavesInCheckpoint, const char* mode) {
    if (bracket.wavesCount != 0) return;
    bracket.wavesCount = static_cast<int32_t>(bracket.checkPointsRewards.size()) * wavesInCheckpoint;
    Engine::Log::Warning("{0} Missing setup for total waves. SET IN KELVO CST current Arena totalWaves.", mode);
    Engine::Log::Warning("Setting {0} number from checkpoints count.", bracket.wavesCount);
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
