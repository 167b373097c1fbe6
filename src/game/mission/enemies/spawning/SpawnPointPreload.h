#pragma once
#include "engine/tasks/Disposable.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/spawning/SpawnPointConfig.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class EnemyInGameIntroductionManager;
class Map;
class MissionStartedEvent;
class ZombiesSubstitutionManager;

/// Puts its whole group into the level at once when the mission starts, so that the enemies already stand there
/// when the player arrives. Providers cannot start it.
class SpawnPointPreload : public SpawnPointBaseOf<SpawnPointSingleWaveConfig> {
public:
    static void Describe(Engine::Type<SpawnPointPreload>& type);
    void Construct(Engine::Ref<Map> map, Engine::Ref<ZombieSpawner> zombieSpawner,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Optional<Engine::Ref<EnemyInGameIntroductionManager>> introductions,
                   Engine::Optional<Engine::Ref<ZombiesSubstitutionManager>> substitutions);

    bool pointEnabled() const override { return config.pointEnabled; }
    bool isSpawning() const override { return m_IsSpawning; }
    bool depleted() const override { return m_Depleted; }
    void Spawn(Engine::Ref<ZombieSpawner> /*spawner*/) override {}
    void StopSpawning() override {}
    std::vector<Engine::Ref<ZombieType>> GetUsedAlienTypes() const override;
    int32_t GetEstimatedEnemyCount() const override { return config.spawnGroup ? config.spawnGroup->totalUnits() : 0; }
    void SwapNonIntroducedEnemies() override;
    /// Places the group, all in this frame.
    void PlaceGroup();

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);

    Engine::Ref<Map> m_Map;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Disposable m_MissionStartedEvent;
    bool m_IsSpawning = false;
    bool m_Depleted = false;
    Engine::Ref<EnemyInGameIntroductionManager> m_EnemyInGameIntroductionManager;
    Engine::Ref<ZombiesSubstitutionManager> m_ZombiesSubstitutionManager;
};

}  // namespace Kelvo
