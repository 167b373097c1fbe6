#pragma once
#include <cstdint>

namespace Kelvo {

/// The player's arena state as it stood when a request started, for the listeners of its reply.
struct ArenaSnapshot {
    int64_t nextArenaTime = 0;
    int32_t startWave = 0;
    int32_t maxWave = 0;
    int32_t attempts = 0;
    int32_t reachedWaveNumber = 0;
    double totalBossDamage = 0;
};

/// The snapshot of an arena kind's player record, which both arenas shape alike.
template <class TRaw>
ArenaSnapshot SnapshotOf(const TRaw& raw, int32_t maxWave, int32_t startWave) {
    ArenaSnapshot snapshot;
    snapshot.startWave = startWave;
    snapshot.maxWave = maxWave;
    snapshot.attempts = raw.attempts;
    snapshot.reachedWaveNumber = raw.reachedWave;
    snapshot.totalBossDamage = raw.bossDamage;
    return snapshot;
}

}  // namespace Kelvo
