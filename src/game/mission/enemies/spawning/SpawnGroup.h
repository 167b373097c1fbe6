#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

class ZombieType;
namespace Navigation {
class Formation;
}

/// One row of a spawn group: a kind and how many of it.
struct GroupStats {
    static void Describe(Engine::Type<GroupStats>& type);

    Engine::Ref<ZombieType> zombieType;
    int32_t spawnAmount = 1;
};

/// One unit a spawn point places: its kind, whether it leads the wave's formation, and how many units after it
/// belong to the same burst that must appear together.
struct SingleSpawn {
    Engine::Ref<ZombieType> type;
    bool isLeader = false;
    int32_t remainingImmediateSpawns = 0;
};

/// What one wave sends: an optional leader with a formation, then rows of kinds. Shared by any number of waves.
class SpawnGroup : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<SpawnGroup>& type);

    bool hasLeader() const { return useFormation && leader; }
    int32_t totalUnits() const;
    /// The units in order: the leader first, then each row's kind as often as its amount. A group with a leader
    /// or spawned at once is one burst whose first unit announces how many follow; otherwise each unit stands
    /// alone.
    std::vector<SingleSpawn> Units() const;
    /// The leader, then every row's kind; repeats and rows of no amount included.
    std::vector<Engine::Ref<ZombieType>> GetUsedAlienTypes() const;
    /// The same leader, formation and flags over the same rows.
    Engine::Ref<SpawnGroup> ShallowCopy() const;

    bool useFormation = false;
    Engine::Ref<Navigation::Formation> formation;
    Engine::Ref<ZombieType> leader;
    bool spawnAtOnce = false;
    std::vector<GroupStats> groups;
};

}  // namespace Kelvo
