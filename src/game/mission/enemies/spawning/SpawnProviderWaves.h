#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/spawning/ISpawnProvider.h"

namespace Kelvo {

class ArenaSpawnSettings;
class IMission;
class Map;
class MissionManager;
class Zombie;
class ZombieSpawner;
struct ArenaWave;

/// Plays the waves of a mission's arena spawn settings one after another: each after a short wait, under the
/// enemy coefficients of its difficulty, and the next once the points of the last are spent and nothing that
/// counts is left alive. There is no last wave; a stop ends the run and the points of the running wave. The
/// providers built on it say which wave an index plays, which wave comes at once, what sets the difficulty,
/// which enemies hold a wave open and what they log.
class SpawnProviderWaves : public Engine::Object, public ISpawnProvider {
public:
    static constexpr float kFirstWaveDelay = 3;
    static constexpr float kNextWaveDelay = 5;
    static constexpr float kClearCheckInterval = 0.5f;
    static constexpr float kSkippedWait = 0.4f;

    /// The enemy coefficients of a difficulty row.
    struct Coefficients {
        float health = 1, damage = 1, moveSpeed = 1;
    };

    static void Describe(Engine::Type<SpawnProviderWaves>& type);

    void Spawn() override;
    /// Ends the wave routine and the points of the running wave.
    void StopSpawning() override;
    /// Always empty: the provider stops the running wave's points itself and hands none out to others.
    const std::vector<Engine::Ref<SpawnPointBase>>& spawningPoints() const override { return m_SpawningPoints; }
    const std::vector<Engine::Ref<SpawnPointBase>>& allSpawnPoints() const override { return m_AllSpawnPoints; }
    const std::type_info* requiresComponent() const override;

    int32_t currentWaveIndex() const { return m_CurrentWaveIndex; }
    int32_t currentWaveNumber() const { return m_CurrentWaveIndex + 1; }
    /// Seconds until the pending wave starts; 0 while one runs.
    float timeToWaveStart() const;
    /// Brings the pending wave to start in a moment.
    void SkipWaitingForWave();
    /// Sets the mission's enemy coefficients: the base ones over those of the current difficulty.
    void RecalculateMissionDifficulty();

    float enemyHpCoefficient = 1;
    float enemyDamageCoefficient = 1;
    float enemyMovementSpeedCoefficient = 1;

protected:
    /// The game time the waves are timed on.
    static float Now();
    /// Keeps the spawner and the mission manager, and takes the map's spawn points and wave settings.
    void ConstructWaves(Engine::Ref<ZombieSpawner> spawner, const Engine::Ref<Map>& map,
                        Engine::Ref<MissionManager> missionManager);

    /// Sets up the run once the mission is known: false when the mission cannot play these waves.
    virtual bool BeginRun() = 0;
    /// The authored wave that plays at an index; none when nothing is authored.
    virtual const ArenaWave* WaveAt(int32_t index) const = 0;
    /// Whether the current wave comes after the short first wait rather than the pause between waves.
    virtual bool IsFirstWave() const = 0;
    /// The coefficients the difficulty is set from; none leaves the mission as it is.
    virtual std::optional<Coefficients> DifficultyCoefficients() const = 0;
    /// The coefficients logged for the wave about to spawn: those of the difficulty unless a provider shows
    /// another row.
    virtual std::optional<Coefficients> LoggedCoefficients() const { return DifficultyCoefficients(); }
    /// The tag of the provider's log lines.
    virtual const char* logTag() const = 0;
    /// Whether a living enemy keeps the wave from being cleared.
    virtual bool HoldsWaveOpen(const Zombie&) const { return true; }
    /// An authored spawn without a point.
    virtual void OnMissingPoint() const {}
    /// The wave's points have started; the wave now waits to be cleared.
    virtual void OnWaveSpawned() {}
    /// The wave was cleared and the index has moved on to the next.
    virtual void OnWaveCleared() = 0;
    /// A stop came while no wave routine ran.
    virtual void OnStoppedIdle() {}

    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<ArenaSpawnSettings> m_SpawnSettings;
    Engine::Ref<IMission> m_Mission;
    int32_t m_CurrentWaveIndex = -1;

private:
    Engine::Task<> PlayWaves();
    void LogWaveCoefficients() const;
    void StartSpawnPoints(const ArenaWave* wave);
    bool IsWaveCleared() const;

    float m_NextWaveTime = 0;
    std::vector<Engine::Ref<SpawnPointBase>> m_ActiveSpawnPoints;
    std::vector<Engine::Ref<SpawnPointBase>> m_SpawningPoints;
    std::vector<Engine::Ref<SpawnPointBase>> m_AllSpawnPoints;
    Engine::Routine m_WaveRoutine;
};

}  // namespace Kelvo
