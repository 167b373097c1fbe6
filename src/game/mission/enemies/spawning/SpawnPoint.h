#pragma once
#include <optional>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/RoutineSet.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/spawning/SpawnPointConfig.h"
#include "game/mission/paths/PathLocation.h"

namespace Kelvo {

class EnemyInGameIntroductionManager;
class WayPointPath;
class ZombiesSubstitutionManager;

/// The plain wave point: it plays its waves once, each after its delay, reserving room under the enemy limit for
/// every burst before it places it. Its place on the mission path orders it among the points and triggers it.
class SpawnPoint : public SpawnPointBaseOf<SpawnPointConfig> {
public:
    /// The pause between two units, and how often a point asks again for room under the limit.
    static constexpr float m_DelayBetweenSpawns = 0.065f;

    static void Describe(Engine::Type<SpawnPoint>& type);
    void Construct(Engine::Optional<Engine::Ref<EnemyInGameIntroductionManager>> introductions,
                   Engine::Optional<Engine::Ref<ZombiesSubstitutionManager>> substitutions);

    bool pointEnabled() const override { return config.pointEnabled; }
    bool isSpawning() const override { return m_ActiveSpawnTask.IsRunning(); }
    bool depleted() const override { return m_Depleted; }
    /// Starts from the first wave, cancelling a run in progress.
    void Spawn(Engine::Ref<ZombieSpawner> spawner) override;
    void StopSpawning() override;
    std::vector<Engine::Ref<ZombieType>> GetUsedAlienTypes() const override;
    int CompareTo(const SpawnPointBase& other) const override;
    int32_t GetEstimatedEnemyCount() const override { return config.totalUnits(); }
    void SwapNonIntroducedEnemies() override;

    bool isWaitingForWave() const { return timeToWaveStart() > 0; }
    float timeToWaveStart() const { return m_CurrentWaveStartTime - Now(); }
    float timeSinceWaveStart() const { return Now() - m_CurrentWaveStartTime; }
    /// Brings a wave that is waiting to start forward by the duration.
    void ReduceCurrentDelay(float duration);
    /// Where the point's place on the path lies: the zero vector without a path.
    Engine::Vector3 GetTriggerPosition(const Engine::Ref<WayPointPath>& path) const;

    PathLocation pathLocation;

protected:
    static float Now();
    void OnDestroy() override;
    /// The wave routine; the continuous and regenerative kinds play their own.
    virtual Engine::Task<> SpawningAsync(Engine::Ref<ZombieSpawner> spawner, Engine::CancellationToken cancellation);
    /// Sets the wave's start and waits for it frame by frame, so that a shortened delay or a stop counts.
    Engine::Task<> WaitForWaveStart(float delay);
    /// Reserves room under the limit, polling while it is full; false when stopped meanwhile.
    Engine::Task<bool> ReserveQuota(Engine::Ref<ZombieSpawner> spawner, int32_t required,
                                    Engine::CancellationToken cancellation);
    /// Places a unit whose room is held: one place fewer is held when the enemy came.
    Engine::Ref<Zombie> PlaceUnit(const Engine::Ref<ZombieSpawner>& spawner, const SingleSpawn& unit, WaveConfig* wave,
                                  int32_t& held);
    void Release(const Engine::Ref<ZombieSpawner>& spawner, int32_t& held);

    bool m_Depleted = false;
    float m_CurrentWaveStartTime = -100;

private:
    Engine::Routine m_ActiveSpawnTask;
    std::optional<Engine::CancellationSource> m_SpawnCancel;
    Engine::Ref<EnemyInGameIntroductionManager> m_EnemyInGameIntroductionManager;
    Engine::Ref<ZombiesSubstitutionManager> m_ZombiesSubstitutionManager;
};

}  // namespace Kelvo
