#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/model/data/competition/IArenaData.h"

namespace Kelvo {

/// The player's arena state as it stood at one moment: when a request started, for the listeners of its reply, or
/// before a run's end was sent, for the end screen that shows where the run began.
struct ArenaSnapshot {
    int64_t nextArenaTimeStamp = 0;
    int32_t startWave = 0;
    int32_t maxWave = 0;
    int32_t attempts = 0;
    int32_t reachedWaveNumber = 0;
    /// The boss damage of the day, in whole points.
    int64_t bossDamaged = 0;
    int32_t freeEntriesAmount = 0;
    Engine::Ref<TimeRechargingCurrency> freeEntries;
    int32_t ticketPrice = 0;
    bool isFree = false;
    bool isBoss = false;
    int32_t guiReachedWave = 0;
    std::string arenaId;

    static ArenaSnapshot Of(const IArenaData& data) {
        ArenaSnapshot snapshot;
        snapshot.nextArenaTimeStamp = data.nextArenaTimeStamp();
        snapshot.startWave = data.startWave();
        snapshot.maxWave = data.maxWave();
        snapshot.attempts = data.attempts();
        snapshot.reachedWaveNumber = data.reachedWaveNumber();
        snapshot.bossDamaged = data.bossDamaged();
        snapshot.freeEntriesAmount = data.freeEntriesAmount();
        // A copy: spending an entry changes the record in place.
        if (const auto entries = data.freeEntries())
            snapshot.freeEntries = Engine::New<TimeRechargingCurrency>(*entries);
        snapshot.ticketPrice = data.ticketPrice();
        snapshot.isFree = data.isFree();
        snapshot.isBoss = data.isBoss();
        snapshot.guiReachedWave = data.guiReachedWave();
        snapshot.arenaId = data.arenaId();
        return snapshot;
    }
};

}  // namespace Kelvo
