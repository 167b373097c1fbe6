#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/modes/missions/NeutralMission.h"

namespace Kelvo {

/// A mission of the arena or of the holiday arena: waves up to a boss, played against a leaderboard.
// TODO(arena): the arena modes build their missions from the arena definition, with element, faction and target.
class ArenaMissionBase : public NeutralMission {
public:
    /// The mission as it stood when a request started, for the listeners of its reply.
    struct Snapshot {
        std::string levelName;
        int32_t levelMissionNumber = 0;
        std::string missionName;
        std::string missionTargetType;
        std::string element;
        std::string faction;
        std::string leaderWeaponType;
        Engine::Ref<Hero> leader, wingMan1, wingMan2;
        int32_t reachedWave = 0;
        int32_t maxWave = 0;
    };

    virtual int32_t reachedWave() const { return 0; }
    virtual int32_t maxWave() const { return 0; }

    Snapshot GetSnapshot() const {
        Snapshot snapshot;
        snapshot.levelName = levelName();
        snapshot.levelMissionNumber = levelMissionNumber();
        snapshot.leader = leader();
        snapshot.wingMan1 = wingMan1();
        snapshot.wingMan2 = wingMan2();
        snapshot.reachedWave = reachedWave();
        snapshot.maxWave = maxWave();
        return snapshot;
    }
};

}  // namespace Kelvo
