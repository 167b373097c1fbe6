#pragma once
#include <cstdint>

namespace Kelvo {

/// The player's arena state as it stood when a request started, for the listeners of its reply.
struct ArenaSnapshot {
    int64_t nextArenaTimeStamp = 0;
    int32_t startWave = 0;
    int32_t maxWave = 0;
    int32_t attempts = 0;
    int32_t reachedWaveNumber = 0;
    /// The boss damage of the day, in whole points.
    int64_t bossDamagedTotal = 0;
};

/// The snapshot of an arena kind's player record, which both arenas shape alike.
template <class TRaw>
ArenaSnapshot SnapshotOf(const TRaw& raw, int64_t nextArenaTimeStamp, int32_t maxWave, int32_t startWave,
                         int64_t bossDamaged) {
    ArenaSnapshot snapshot;
    snapshot.nextArenaTimeStamp = nextArenaTimeStamp;
    snapshot.startWave = startWave;
    snapshot.maxWave = maxWave;
    snapshot.attempts = raw.attempts;
    snapshot.reachedWaveNumber = raw.reachedWave;
    snapshot.bossDamagedTotal = bossDamaged;
    return snapshot;
}

}  // namespace Kelvo
