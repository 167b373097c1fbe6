/*
 * Plays enemy waves in an endless loop, run as one routine on the spawner. Each pass waits for a
 * deadline, sets the mission's difficulty, starts the wave's points and polls until the wave is
 * cleared, then moves the index on. Virtual hooks supply the wave, the coefficients and the
 * reactions. ConstructWaves has to come before Spawn, because the routine is started on the
 * spawner it stores. Calls from outside meet the routine in shared state: the deadline, which a
 * skip moves, and the list of active points, which a stop walks.
 */
#include "game/mission/enemies/spawning/SpawnProviderWaves.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/ArenaSpawnSettings.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/spawning/SpawnPointConfig.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/missions/MissionManager.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

void SpawnProviderWaves::Describe(Engine::Type<SpawnProviderWaves>& type) {
    type.Name("Kelvo::SpawnProviderWaves")
        .Base<Engine::Object>()
        .Interface<ISpawnProvider>()
        .Field("enemyDamageCoefficient", &SpawnProviderWaves::enemyDamageCoefficient)
        .Field("enemyHpCoefficient", &SpawnProviderWaves::enemyHpCoefficient)
        .Field("enemyMovementSpeedCoefficient", &SpawnProviderWaves::enemyMovementSpeedCoefficient);
}

float SpawnProviderWaves::Now() { return static_cast<float>(Engine::Time::time()); }

void SpawnProviderWaves::ConstructWaves(Ref<ZombieSpawner> spawner, const Ref<Map>& map,
                                        Ref<MissionManager> missionManager) {
    m_Spawner = std::move(spawner);
    m_MissionManager = std::move(missionManager);
    // Without a map the wave settings become null, while the list of all points keeps what it
    // held.
    auto points = map ? map->spawnPoints() : nullptr;
    if (points) m_AllSpawnPoints = points->spawnPointsAll();
    auto setting = map ? map->missionSetting() : nullptr;
    m_SpawnSettings = setting ? setting->GetComponentInChildren<ArenaSpawnSettings>(true) : nullptr;
}

const std::type_info* SpawnProviderWaves::requiresComponent() const { return &typeid(ArenaSpawnSettings); }

float SpawnProviderWaves::timeToWaveStart() const { return std::max(0.f, m_NextWaveTime - Now()); }

// PlayWaves rereads the deadline every frame, so moving it is enough to end the wait 0.4 seconds
// from now. A call while a wave is being fought does not shorten the next wait, since the loop
// then sets a fresh deadline.
void SpawnProviderWaves::SkipWaitingForWave() { m_NextWaveTime = Now() + kSkippedWait; }

// Multiplies from the base fields each time, so repeated calls do not compound: a base of 2 and a
// row of 1.5 give 3 however often this runs. Nothing changes when the mission does not take
// dynamic difficulty or no coefficients are given.
void SpawnProviderWaves::RecalculateMissionDifficulty() {
    auto mission = m_Mission.As<IDynamicDifficultyMission>();
    const auto coefficients = DifficultyCoefficients();
    if (!mission || !coefficients) return;
    mission->enemyHpCoefficient(enemyHpCoefficient * coefficients->health);
    mission->enemyDamageCoefficient(enemyDamageCoefficient * coefficients->damage);
    mission->enemyMovementSpeedCoefficient(enemyMovementSpeedCoefficient * coefficients->moveSpeed);
}

void SpawnProviderWaves::Spawn() { m_WaveRoutine = m_Spawner->StartRoutine(PlayWaves()); }

// Only a stop that finds no running routine reports OnStoppedIdle; the active points are stopped
// in both cases.
void SpawnProviderWaves::StopSpawning() {
    if (m_WaveRoutine.IsRunning()) {
        m_Spawner->StopRoutine(m_WaveRoutine);
    } else {
        OnStoppedIdle();
    }
    m_WaveRoutine = {};
    // The running wave's points would go on placing their groups after the stop, even when the routine had
    // already ended with the spawner's component.
    for (const auto& point : m_ActiveSpawnPoints)
        if (point) point->StopSpawning();
}

Engine::Task<> SpawnProviderWaves::PlayWaves() {
    // Looked up at the start of the run and before BeginRun, so that the hook can already judge
    // the selected mission.
    m_Mission = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    if (!BeginRun()) co_return;
    for (;;) {
        Log::Info("#{}# [Spawn Provider] Wave {} is started.", logTag(), m_CurrentWaveIndex);
        // The pointer is held across the wait, so the wave a provider returns has to stay in place
        // until StartSpawnPoints has read it.
        const ArenaWave* wave = WaveAt(m_CurrentWaveIndex);
        const float delay = IsFirstWave() ? kFirstWaveDelay : kNextWaveDelay;
        m_NextWaveTime = Now() + delay;
        Log::Info("#{}# [Spawn Provider] Waits {} until first spawns.", logTag(), static_cast<int>(delay));
        while (m_NextWaveTime > Now()) co_await Engine::Wait::NextFrame();
        LogWaveCoefficients();
        RecalculateMissionDifficulty();
        StartSpawnPoints(wave);
        OnWaveSpawned();
        // The pause comes before the test, so even a wave without points lasts at least one
        // interval.
        do co_await Engine::Wait::Seconds(kClearCheckInterval);
        while (!IsWaveCleared());
        // The index moves first, so after wave 4 is cleared OnWaveCleared already sees 5.
        ++m_CurrentWaveIndex;
        OnWaveCleared();
    }
}

void SpawnProviderWaves::LogWaveCoefficients() const {
    const auto coefficients = LoggedCoefficients();
    if (!coefficients) return;
    Log::Info("#{}# [Spawn Provider] Current wave coefficients:\nhealth: {}\ndamage: {}\nmove speed: {}", logTag(),
              coefficients->health, coefficients->damage, coefficients->moveSpeed);
}

// Lists every point of the wave before starting the first, so the list is complete whatever a
// starting point sets off. A null wave leaves the list empty, and then only living enemies can
// delay the clear.
void SpawnProviderWaves::StartSpawnPoints(const ArenaWave* wave) {
    m_ActiveSpawnPoints.clear();
    if (!wave) return;
    for (const ArenaSpawn& spawn : wave->spawns)
        if (spawn.spawnPoint) m_ActiveSpawnPoints.push_back(spawn.spawnPoint);
    for (const ArenaSpawn& spawn : wave->spawns) {
        if (!spawn.spawnPoint) {
            OnMissingPoint();
            continue;
        }
        // A point kept for later in the mission still counts in the clear test, but does not spawn now.
        if (!spawn.spawnPoint->isUsedAtMissionStart()) continue;
        SendGroupOnce(*spawn.spawnPoint, spawn.spawnGroup);
        spawn.spawnPoint->Spawn(m_Spawner);
    }
}

// A point that is not depleted holds the wave open even while no enemy is alive, which covers the
// gaps between its groups. The second test goes through all the spawner's enemies, not just those
// of this wave's points; HoldsWaveOpen decides which of them count.
bool SpawnProviderWaves::IsWaveCleared() const {
    for (const auto& point : m_ActiveSpawnPoints)
        if (point && !point->depleted()) return false;
    for (const Ref<Zombie>& alien : m_Spawner->aliens())
        if (alien && alien->isAlive() && HoldsWaveOpen(*alien)) return false;
    return true;
}

}  // namespace Kelvo
