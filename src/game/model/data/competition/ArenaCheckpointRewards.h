#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// A checkpoint of an arena bracket: its wave (5, 10, ...), or -1 for the boss past the last wave, and what it
/// pays.
struct ArenaCheckpointRewards {
    int32_t waveNumber = 0;
    std::vector<Engine::Ref<DatabaseReward>> rewards;

    bool isBoss() const { return waveNumber < 0; }
    bool hasRewards() const { return !rewards.empty(); }
    /// A run that has completed `reachedWave` waves has passed it.
    bool isFinished(int32_t reachedWave) const { return reachedWave >= waveNumber; }

    /// A bracket's checkpoints in wave order, one every `wavesInCheckpoint` waves, then the boss when asked.
    static std::vector<ArenaCheckpointRewards> Along(const ArenaBracketDataRaw& bracket, int32_t wavesInCheckpoint,
                                                     bool withBoss) {
        std::vector<ArenaCheckpointRewards> checkpoints;
        for (size_t i = 0; i < bracket.checkPointsRewards.size(); ++i)
            checkpoints.push_back({static_cast<int32_t>(i + 1) * wavesInCheckpoint, bracket.checkPointsRewards[i]});
        if (withBoss) checkpoints.push_back({-1, {}});
        return checkpoints;
    }
};

}  // namespace Kelvo
