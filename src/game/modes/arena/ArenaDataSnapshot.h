#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/data/competition/IArenaData.h"
#include "game/modes/arena/ArenaMissionBase.h"

namespace Kelvo {

/// The arena's state and the team of a run, taken just before the run's end is sent: the end screen shows where
/// the run began, and a replay plays the same team.
class ArenaDataSnapshot {
public:
    static ArenaDataSnapshot Of(const IArenaData& data, const ArenaMissionBase& mission) {
        ArenaDataSnapshot snapshot;
        snapshot.freeEntriesAmount = data.freeEntriesAmount();
        // A copy: spending an entry changes the record in place.
        if (const auto entries = data.freeEntries())
            snapshot.freeEntries = Engine::New<TimeRechargingCurrency>(*entries);
        snapshot.ticketPrice = data.ticketPrice();
        snapshot.isFree = data.isFree();
        snapshot.isBoss = data.isBoss();
        snapshot.startWave = data.startWave();
        snapshot.maxWave = data.maxWave();
        snapshot.bossDamaged = data.bossDamaged();
        snapshot.guiReachedWave = data.guiReachedWave();
        snapshot.arenaId = data.arenaId();
        snapshot.leader = mission.leader();
        snapshot.wingMan1 = mission.wingMan1();
        snapshot.wingMan2 = mission.wingMan2();
        return snapshot;
    }

    /// The team of the run, leader first.
    std::vector<Engine::Ref<Hero>> team() const { return {leader, wingMan1, wingMan2}; }

    int32_t freeEntriesAmount = 0;
    Engine::Ref<TimeRechargingCurrency> freeEntries;
    int32_t ticketPrice = 0;
    bool isFree = false;
    bool isBoss = false;
    int32_t startWave = 0;
    int32_t maxWave = 0;
    /// The boss damage before the run, in whole points.
    int64_t bossDamaged = 0;
    int32_t guiReachedWave = 0;
    std::string arenaId;
    Engine::Ref<Hero> leader, wingMan1, wingMan2;
};

}  // namespace Kelvo
