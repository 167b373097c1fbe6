#pragma once
#include <cstdint>
#include <vector>

#include "game/mission/enemies/spawning/SpawnGroup.h"

namespace Kelvo {

/// One wave of a spawn point: its group, or a count of units of no kind without one, after its delay.
struct WaveConfig {
    static void Describe(Engine::Type<WaveConfig>& type);

    int32_t totalUnits() const { return spawnGroup ? spawnGroup->totalUnits() : count; }
    std::vector<SingleSpawn> Units() const;
    std::vector<Engine::Ref<ZombieType>> GetUsedAlienTypes() const;
    /// A leader makes a new copy of the group's formation template; followers join the latest leader's.
    Engine::Ref<Navigation::Formation> GetFormation(bool isLeader);

    Engine::Ref<SpawnGroup> spawnGroup;
    int32_t count = 5;
    float delay = 0;
    Engine::Ref<Navigation::Formation> m_Formation;
};

/// The configuration of every spawn point kind.
class ISpawnPointConfig {
public:
    virtual ~ISpawnPointConfig() = default;
};

/// The waves of a wave point, and whether a provider may start it again once it has finished.
struct SpawnPointConfig : ISpawnPointConfig {
    static void Describe(Engine::Type<SpawnPointConfig>& type);

    int32_t totalUnits() const;

    bool pointEnabled = true;
    std::vector<WaveConfig> waves{WaveConfig{}};
    bool respawnable = true;
};

/// The one group a preload point places.
struct SpawnPointSingleWaveConfig : ISpawnPointConfig {
    static void Describe(Engine::Type<SpawnPointSingleWaveConfig>& type);

    bool pointEnabled = true;
    Engine::Ref<SpawnGroup> spawnGroup;
};

class SpawnPointBase;

/// Makes the point's configuration send the group once, with no delay, whichever kind of configuration it has: a
/// preload point's group, or a wave point's single wave. The modes that pick their own groups per wave use it.
void SendGroupOnce(SpawnPointBase& point, const Engine::Ref<SpawnGroup>& group);

}  // namespace Kelvo
