#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Kelvo {

/// The figures of a finished arena run that the player's record keeps.
struct ArenaRunFigures {
    int32_t waveReached = 0;
    double bossDamage = 0;
    /// Milliseconds from the run's start to its last checkpoint.
    int32_t checkpointTime = 0;
    /// Milliseconds from the run's last checkpoint to its last completed wave.
    int32_t lastWaveTime = 0;
};

/// Applies a finished run to an arena record as the server does: the checkpoint times add up, the best wave is
/// kept (or equalled in less time), at most the boss's stage, and the damage of a run that reached the boss adds.
template <class Record>
void ApplyRunToRecord(Record& record, const ArenaRunFigures& run, int32_t maxWave) {
    const int64_t checkpoints = static_cast<int64_t>(record.timeToReachMaxCheckPoint) + std::max(0, run.checkpointTime);
    record.timeToReachMaxCheckPoint = static_cast<int32_t>(std::min<int64_t>(checkpoints, INT32_MAX));
    const int64_t total = std::min<int64_t>(
        record.timeToReachMaxCheckPoint + static_cast<int64_t>(std::max(1, run.lastWaveTime)), INT32_MAX);
    if (run.waveReached > record.reachedWave ||
        (run.waveReached == record.reachedWave && total < record.timeToFinishLastWave)) {
        record.reachedWave = std::min(run.waveReached, maxWave + 1);
        record.timeToFinishLastWave = static_cast<int32_t>(total);
    }
    if (run.waveReached >= maxWave && std::isfinite(run.bossDamage))
        record.bossDamage = std::floor(record.bossDamage) + std::floor(std::max(0.0, run.bossDamage));
}

}  // namespace Kelvo
