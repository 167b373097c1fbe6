/*
 * Turns a run's recorded seconds and waves into the milliseconds and checkpoint times reported for
 * it.
 */
#include "game/modes/arena/ArenaGameStats.h"

#include "game/model/data/competition/ArenaData.h"

namespace Kelvo {

int32_t ArenaGameStats::serverTime() const { return static_cast<int32_t>(time * 1000); }

float ArenaGameStats::GetDiff(int32_t lastCheckPoint, int32_t waveReachedNumber) const {
    if (lastCheckPoint == waveReachedNumber) return time;
    const auto reached = waveTimes.find(waveReachedNumber);
    if (reached == waveTimes.end()) return 0;
    const auto checkpoint = waveTimes.find(lastCheckPoint);
    // A checkpoint without a time counts as the run's start: waves 5 and 7 at 60 and 95 seconds
    // give 35, wave 7 alone gives 95.
    return checkpoint == waveTimes.end() ? reached->second : reached->second - checkpoint->second;
}

int32_t ArenaGameStats::lastCheckPoint() const {
    // Integer division rounds down: with five waves to a checkpoint, wave 13 gives 2 * 5 = 10.
    return waveReached / ArenaData::WAVES_IN_CHECKPOINT * ArenaData::WAVES_IN_CHECKPOINT;
}

int32_t ArenaGameStats::timeBetweenCheckPoints() const {
    const int32_t checkpoint = lastCheckPoint();
    const auto reached = waveTimes.find(checkpoint);
    if (startWave >= checkpoint || reached == waveTimes.end()) return 0;
    return static_cast<int32_t>(reached->second * 1000);
}

int32_t ArenaGameStats::timeToFinishLastWave() const {
    const auto milliseconds = static_cast<int32_t>(GetDiff(lastCheckPoint(), waveReached) * 1000);
    // Also lifts the 0 that GetDiff gives for a wave without a time.
    return milliseconds < 2 ? 1 : milliseconds;
}

}  // namespace Kelvo
