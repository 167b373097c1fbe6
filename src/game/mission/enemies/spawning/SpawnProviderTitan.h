#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/RoutineSet.h"
#include "game/mission/enemies/spawning/ISpawnProvider.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class ArenaSpawnSettings;
class IDynamicDifficultyMission;
class Map;
class MissionManager;
class PlayerController;
class TitanDamage;
class TitanMapConfig;
class TitanMapConfigRow;
class Zombie;
class ZombieSpawner;

/// The spawning of a titan fight: the mission's waves one after another, each once the last is cleared, with the
/// enemies' coefficients taken from the titan map's row of the titan's current level. It learns which enemy is
/// the titan from the spawner.
class SpawnProviderTitan : public Engine::Object, public ISpawnProvider {
public:
    static constexpr float kFirstWaveDelay = 3;
    static constexpr float kWaveDelay = 5;
    static constexpr float kClearCheckInterval = 0.5f;
    static constexpr float kSkippedWait = 0.4f;

    static void Describe(Engine::Type<SpawnProviderTitan>& type);
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<Map> map, Engine::Ref<MissionManager> missionManager,
                   Engine::Optional<Engine::Ref<PlayerController>> playerController,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule);

    void Spawn() override;
    void StopSpawning() override;
    const std::vector<Engine::Ref<SpawnPointBase>>& spawningPoints() const override { return m_SpawningPoints; }
    const std::vector<Engine::Ref<SpawnPointBase>>& allSpawnPoints() const override { return m_AllSpawnPoints; }
    const std::type_info* requiresComponent() const override;

    /// The row of a titan level; levels past the sheet keep its last row. None without a sheet.
    const TitanMapConfigRow* GetConfigsForBossLevel(int level) const;
    const Engine::Ref<TitanDamage>& titanDamage() const { return m_Boss; }
    float timeToWaveStart() const;
    void SkipWaitingForWave();
    int currentWaveIndex() const { return m_CurrentWaveIndex; }
    int currentWaveNumber() const { return m_CurrentWaveIndex + 1; }

    float enemyDamageCoefficient = 1;
    float enemyHpCoefficient = 1;
    float enemyMovementSpeedCoefficient = 1;
    /// Each wave cleared.
    Engine::Event<> WaveCompleted;

private:
    Engine::Task<> Spawning();
    void SpawnerOnAlienSpawned(const Engine::Ref<Zombie>& zombie);
    void RecalculateMissionDifficulty();
    void StartWave(int waveIndex);
    bool IsWaveCleared() const;
    int maxWaves() const;

    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<ArenaSpawnSettings> m_SpawnSettings;
    Engine::Ref<TitanMapConfig> m_Configs;
    Engine::Routine m_SpawningRoutine;
    float m_NextWaveTime = 0;
    Engine::Ref<IDynamicDifficultyMission> m_Mission;
    std::vector<Engine::Ref<SpawnPointBase>> m_ActiveSpawnPoints;
    Engine::Ref<TitanDamage> m_Boss;
    std::vector<Engine::Ref<SpawnPointBase>> m_SpawningPoints;
    std::vector<Engine::Ref<SpawnPointBase>> m_AllSpawnPoints;
    int m_CurrentWaveIndex = -1;
};

}  // namespace Kelvo
