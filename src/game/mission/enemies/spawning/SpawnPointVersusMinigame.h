#pragma once
#include <vector>

#include "engine/scene/DataAsset.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/spawning/SpawnPointConfig.h"

namespace Kelvo {

/// The enemy kinds a versus mini-game spawn point may send, in order, repeats allowed.
class VersusSpawnPool : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<VersusSpawnPool>& type);
    std::vector<Engine::Ref<ZombieType>> GetUsedAlienTypes() const { return zombiePool; }

    std::vector<Engine::Ref<ZombieType>> zombiePool;
};

/// The configuration of a versus mini-game point: the pool its enemy is chosen from.
struct SpawnPointSingleZombieConfig : ISpawnPointConfig {
    static void Describe(Engine::Type<SpawnPointSingleZombieConfig>& type);

    Engine::Ref<VersusSpawnPool> versusZombiePool;
};

/// Sends one enemy of its pool near the player when the versus mini-game tells it to, reserving no room under
/// the limit. Providers never start it, and it counts in no estimate of the mission's enemies.
class SpawnPointVersusMinigame : public SpawnPointBaseOf<SpawnPointSingleZombieConfig> {
public:
    static void Describe(Engine::Type<SpawnPointVersusMinigame>& type);

    bool isSpawning() const override { return false; }
    bool depleted() const override { return false; }
    bool isUsedAtMissionStart() const override { return false; }
    // TODO(versus): the versus mini-game picks the enemy of the pool and has this point place it.
    void Spawn(Engine::Ref<ZombieSpawner> /*spawner*/) override {}
    void StopSpawning() override {}
    std::vector<Engine::Ref<ZombieType>> GetUsedAlienTypes() const override;
    void SwapNonIntroducedEnemies() override {}
};

}  // namespace Kelvo
