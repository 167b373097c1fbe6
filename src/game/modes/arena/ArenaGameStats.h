#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/model/data/competition/ArenaRunRecord.h"

namespace Kelvo {

/// What an arena run reached, as the game's collector saw it: the run's own time, the time each wave was completed
/// at, and the boss's damage and deaths. The end request reports the derived figures.
struct ArenaGameStats {
    std::string arenaId;
    /// The checkpoint the run started from.
    int32_t startWave = 0;
    /// Seconds of game time the run lasted.
    float time = 0;
    int32_t waveReached = 0;
    double bossDamage = 0;
    /// The run's time, in seconds, at which each wave was completed.
    std::map<int32_t, float> waveTimes;
    /// The boss's deaths during this run.
    int32_t bossKilledTimes = 0;

    /// The run's time in whole milliseconds.
    int32_t serverTime() const;
    int32_t waveReachedIndex() const { return waveReached - 1; }
    /// Seconds from wave `lastCheckPoint` to wave `waveReachedNumber`; the whole time when they are one wave.
    float GetDiff(int32_t lastCheckPoint, int32_t waveReachedNumber) const;
    /// Milliseconds from the run's start to its last checkpoint; 0 when it passed none.
    int32_t timeBetweenCheckPoints() const;
    /// Milliseconds from the run's last checkpoint to its last completed wave; at least 1.
    int32_t timeToFinishLastWave() const;
    /// What the player's arena record keeps of the run.
    ArenaRunFigures runFigures() const {
        return {waveReached, bossDamage, timeBetweenCheckPoints(), timeToFinishLastWave()};
    }

private:
    int32_t lastCheckPoint() const;
};

}  // namespace Kelvo
