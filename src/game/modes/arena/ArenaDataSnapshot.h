#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/model/data/competition/ArenaSnapshot.h"
#include "game/modes/arena/ArenaMissionBase.h"

namespace Kelvo {

/// The arena's state and the team of a run, taken just before the run's end is sent: the end screen shows where
/// the run began, and a replay plays the same team.
class ArenaDataSnapshot : public ArenaSnapshot {
public:
    static ArenaDataSnapshot Of(const IArenaData& data, const ArenaMissionBase& mission) {
        ArenaDataSnapshot snapshot;
        static_cast<ArenaSnapshot&>(snapshot) = ArenaSnapshot::Of(data);
        snapshot.leader = mission.leader();
        snapshot.wingMan1 = mission.wingMan1();
        snapshot.wingMan2 = mission.wingMan2();
        return snapshot;
    }

    /// The team of the run, leader first.
    std::vector<Engine::Ref<Hero>> team() const { return {leader, wingMan1, wingMan2}; }

    Engine::Ref<Hero> leader, wingMan1, wingMan2;
};

}  // namespace Kelvo
