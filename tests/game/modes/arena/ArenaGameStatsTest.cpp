/*
 * Feeds hand-written wave times into the run's stats and checks the three millisecond figures
 * derived from them: the time at the last checkpoint, the time spent after it and the whole run.
 */
#include <gtest/gtest.h>

#include "game/modes/arena/ArenaGameStats.h"

namespace ArenaGameStatsTests {
using Kelvo::ArenaGameStats;

/// The figures a run's end request reports, from the times its waves were completed at.
TEST(ArenaGameStats, TheCheckpointAndLastWaveTimesSplitTheRunAtItsLastCheckpoint) {
    struct Case {
        const char* run;
        int32_t startWave;
        int32_t waveReached;
        float time;
        std::map<int32_t, float> waveTimes;
        int32_t checkpoints;
        int32_t lastWave;
    };
    // Times go in as seconds and come out as milliseconds. In the first case wave 15 is the last
    // checkpoint, at 150 s, and wave 17 came 40 s later: 150000 and 40000. With no wave completed
    // past the checkpoint the last figure is the whole run's time, and a run of zero length still
    // gives 1.
    const Case cases[] = {
        {"from 10, wave 15 at 150 s, 17 at 190 s", 10, 17, 200, {{15, 150}, {17, 190}}, 150000, 40000},
        {"ended right after the checkpoint", 10, 15, 160, {{15, 150}}, 150000, 160000},
        {"from 10, no wave completed", 10, 10, 30, {}, 0, 30000},
        {"from 0, no wave completed", 0, 0, 0, {{0, 0}}, 0, 1},
        {"from 0, past two checkpoints", 0, 12, 130, {{0, 0}, {5, 40}, {10, 90}, {12, 120}}, 90000, 30000},
    };
    for (const Case& c : cases) {
        ArenaGameStats stats;
        stats.startWave = c.startWave;
        stats.waveReached = c.waveReached;
        stats.time = c.time;
        stats.waveTimes = c.waveTimes;
        EXPECT_EQ(stats.timeBetweenCheckPoints(), c.checkpoints) << c.run;
        EXPECT_EQ(stats.timeToFinishLastWave(), c.lastWave) << c.run;
        EXPECT_EQ(stats.serverTime(), static_cast<int32_t>(c.time * 1000)) << c.run;
    }
}

}  // namespace ArenaGameStatsTests
