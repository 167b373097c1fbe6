#pragma once
#include <set>
#include <vector>

#include "engine/tasks/RoutineSet.h"
#include "game/mission/enemies/spawning/ISpawnProvider.h"
#include "game/mission/paths/PathLocation.h"

namespace Kelvo {

class IPathBasedMover;
class KelvoPool;
class PlayerController;
class SpawnPoint;
class SpawnPoints;
class ZombieSpawner;

/// Starts each spawn point once, when the player's movement along the mission's path reaches the point's place.
class SpawnProviderTriggered : public Engine::Object, public ISpawnProvider {
public:
    static void Describe(Engine::Type<SpawnProviderTriggered>& type);
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<PlayerController> playerController,
                   Engine::Ref<KelvoPool> pool);

    void Spawn() override;
    void StopSpawning() override;
    const std::vector<Engine::Ref<SpawnPointBase>>& spawningPoints() const override { return m_SpawningPoints; }
    const std::vector<Engine::Ref<SpawnPointBase>>& allSpawnPoints() const override;
    /// The points the player reached or passed since the last look, each once, in path order.
    std::vector<Engine::Ref<SpawnPoint>> GetRecentlyPassedPoints();

private:
    Engine::Task<> CheckPassedPoints();

    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<SpawnPoints> m_SpawnPoints;
    Engine::Ref<IPathBasedMover> m_Mover;
    PathLocation m_LastLocation;
    std::vector<Engine::Ref<SpawnPointBase>> m_SpawningPoints;
    std::set<const SpawnPoint*> m_SpawnedPoints;
    Engine::Routine m_SpawningCoroutine;
};

}  // namespace Kelvo
