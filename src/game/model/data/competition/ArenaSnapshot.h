#pragma once
#include <cstdint>

#include "game/model/data/competition/IArenaData.h"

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

    static ArenaSnapshot Of(const IArenaData& data) {
        ArenaSnapshot snapshot;
        snapshot.nextArenaTimeStamp = data.nextArenaTimeStamp();
        snapshot.startWave = data.startWave();
        snapshot.maxWave = data.maxWave();
        snapshot.attempts = data.attempts();
        snapshot.reachedWaveNumber = data.reachedWaveNumber();
        snapshot.bossDamagedTotal = data.bossDamaged();
        return snapshot;
    }
};

}  // namespace Kelvo
