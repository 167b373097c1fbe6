#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/spawning/ISpawnProvider.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class ArenaConstants;
class ArenaDifficultyConfigs;
class ArenaDifficultyConfigsRow;
class ArenaSpawnSettings;
class IDynamicDifficultyMission;
class IMission;
class Map;
class MissionManager;
struct ArenaWave;
class ZombieSpawner;

/// The arena's endless waves: from the player's last checkpoint of five waves, one authored wave after the
/// other, each when the last is cleared, under the difficulty row of its block of five waves. Past the
/// mission's last wave the last few authored waves repeat for ever; the arena boss comes at that wave.
class SpawnProviderArena : public Engine::Object, public ISpawnProvider {
public:
    static constexpr int32_t kCheckpointWaves = 5;
    static constexpr float kFirstWaveDelay = 3;
    static constexpr float kNextWaveDelay = 5;
    static constexpr float kCompletionCheckInterval = 0.5f;
    static constexpr float kSkippedWait = 0.4f;

    static void Describe(Engine::Type<SpawnProviderArena>& type);
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<Map> map, Engine::Ref<MissionManager> missionManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations);

    /// For a provider made outside a mission: its tables.
    void SetTables(Engine::Ref<ArenaConstants> constants, Engine::Ref<ArenaDifficultyConfigs> configs) {
        m_Constants = std::move(constants);
        m_Configs = std::move(configs);
    }
    /// The copy of the provider that the spawner plays in this mission; none when it plays another kind.
    static Engine::Ref<SpawnProviderArena> Running(const Engine::Ref<ZombieSpawner>& spawner);

    void Spawn() override;
    /// Ends the wave routine and the points of the running wave.
    void StopSpawning() override;
    const std::vector<Engine::Ref<SpawnPointBase>>& spawningPoints() const override { return m_ActiveSpawnPoints; }
    const std::vector<Engine::Ref<SpawnPointBase>>& allSpawnPoints() const override { return m_AllSpawnPoints; }
    const std::type_info* requiresComponent() const override;

    /// The mission's last wave; five per difficulty row when the mission is no arena mission.
    int32_t maxWaves() const;
    int32_t currentWaveIndex() const { return m_CurrentWaveIndex; }
    int32_t startWaveIndex() const { return m_StartWaveIndex; }
    int32_t currentWaveNumber() const { return m_CurrentWaveIndex + 1; }
    /// Seconds until the pending wave starts; 0 while one runs.
    float timeToWaveStart() const;
    /// The boss's health in the running wave's difficulty row.
    float bossHP() const;
    /// The row of a wave index: one per block of five waves, the last row past the table.
    Engine::Ref<ArenaDifficultyConfigsRow> GetConfigsForWave(int32_t index) const;
    /// The authored wave that plays at an index: past the last wave the last waves repeat.
    const ArenaWave* GetCurrentWave(int32_t index) const;
    /// Sets the mission's enemy coefficients: the base ones over the running wave's row.
    void RecalculateMissionDifficulty();
    /// Brings the pending wave to start in a moment.
    void SkipWaitingForWave();

    float enemyHpCoefficient = 1;
    float enemyDamageCoefficient = 1;
    float enemyMovementSpeedCoefficient = 1;
    /// Each wave cleared; the index has already moved to the next.
    Engine::Event<> waveCompleted;

private:
    Engine::Task<> PlayWaves();
    void StartSpawnPoints(const ArenaWave& wave);
    bool IsWaveComplete() const;
    float RepeatedWaves() const;

    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<ArenaSpawnSettings> m_SpawnSettings;
    Engine::Ref<ArenaDifficultyConfigs> m_Configs;
    Engine::Ref<ArenaConstants> m_Constants;
    Engine::Ref<IMission> m_Mission;
    float m_NextWaveTime = 0;
    std::vector<Engine::Ref<SpawnPointBase>> m_ActiveSpawnPoints;
    std::vector<Engine::Ref<SpawnPointBase>> m_AllSpawnPoints;
    int32_t m_StartWaveIndex = 0;
    int32_t m_CurrentWaveIndex = -1;
    Engine::Routine m_WaveRoutine;
};

}  // namespace Kelvo
