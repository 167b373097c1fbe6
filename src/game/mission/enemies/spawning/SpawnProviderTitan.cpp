#include "game/mission/enemies/spawning/SpawnProviderTitan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/behaviours/titans/TitanBaseBehaviour.h"
#include "game/mission/enemies/spawning/ArenaSpawnSettings.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"
#include "game/mission/enemies/spawning/SpawnPointConfig.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/model/tables/alliance/TitanMapConfig.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/titans/TitanMission.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(SpawnProviderTitan);

namespace {

float WaveClock() { return static_cast<float>(Engine::Time::time()); }

bool IsBoss(const Zombie& zombie) {
    const auto& kind = zombie.zombieType();
    return kind && kind->enemyCharacterType == ZombieType::EnemyCharacterType::Boss;
}

}  // namespace

void SpawnProviderTitan::Describe(Engine::Type<SpawnProviderTitan>& type) {
    type.Name("Kelvo::SpawnProviderTitan")
        .Base<Engine::Object>()
        .Interface<ISpawnProvider>()
        .Field("enemyDamageCoefficient", &SpawnProviderTitan::enemyDamageCoefficient)
        .Field("enemyHpCoefficient", &SpawnProviderTitan::enemyHpCoefficient)
        .Field("enemyMovementSpeedCoefficient", &SpawnProviderTitan::enemyMovementSpeedCoefficient);
}

void SpawnProviderTitan::Construct(Ref<ZombieSpawner> spawner, Ref<Map> map, Ref<MissionManager> missionManager,
                                   Engine::Optional<Ref<PlayerController>> /*playerController*/,
                                   Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule) {
    m_Spawner = std::move(spawner);
    m_MissionManager = std::move(missionManager);
    if (map && map->spawnPoints()) m_AllSpawnPoints = map->spawnPoints()->spawnPointsAll();
    const auto& setting = map ? map->missionSetting() : Ref<MissionSetting>();
    m_SpawnSettings = setting ? setting->GetComponentInChildren<ArenaSpawnSettings>(true) : nullptr;
    auto mission = m_MissionManager ? m_MissionManager->selectedMission().As<TitanMission>() : nullptr;
    const std::string id = mission && m_SpawnSettings ? mission->GetMapConfig(m_SpawnSettings->configName) : "";
    m_Configs = configurationsModule && !id.empty() ? configurationsModule->GetConfig<TitanMapConfig>(id) : nullptr;
    if (!m_Configs) Log::Error("Can not find map config for titan mission: {}", id);
}

const std::type_info* SpawnProviderTitan::requiresComponent() const { return &typeid(ArenaSpawnSettings); }

const TitanMapConfigRow* SpawnProviderTitan::GetConfigsForBossLevel(int level) const {
    if (!m_Configs || m_Configs->rows.empty()) return nullptr;
    const size_t last = m_Configs->rows.size() - 1;
    return m_Configs->rows[std::min(static_cast<size_t>(std::max(level, 0)), last)].get();
}

int SpawnProviderTitan::maxWaves() const { return m_Configs ? static_cast<int>(m_Configs->rows.size()) : 0; }

float SpawnProviderTitan::timeToWaveStart() const { return std::max(0.f, m_NextWaveTime - WaveClock()); }

void SpawnProviderTitan::SkipWaitingForWave() { m_NextWaveTime = WaveClock() + kSkippedWait; }

void SpawnProviderTitan::Spawn() {
    m_Spawner->AlienSpawned.Add(this, &SpawnProviderTitan::SpawnerOnAlienSpawned);
    m_SpawningRoutine = m_Spawner->StartRoutine(Spawning());
}

void SpawnProviderTitan::StopSpawning() {
    if (m_Spawner) m_Spawner->AlienSpawned.Remove(this, &SpawnProviderTitan::SpawnerOnAlienSpawned);
    if (!m_SpawningRoutine.IsRunning()) {
        Log::Info("Titan ending spawning at index {}", m_CurrentWaveIndex);
        return;
    }
    m_Spawner->StopRoutine(m_SpawningRoutine);
    m_SpawningRoutine = {};
    // The points the wave started would spawn on after the fight is over.
    for (const auto& point : m_ActiveSpawnPoints)
        if (point && point->isSpawning()) point->StopSpawning();
}

void SpawnProviderTitan::SpawnerOnAlienSpawned(const Ref<Zombie>& zombie) {
    if (!zombie || !IsBoss(*zombie)) return;
    auto behaviour = zombie->behaviour();
    auto* titan = behaviour ? dynamic_cast<ITitanBehaviour*>(behaviour.get()) : nullptr;
    if (titan) m_Boss = titan->titanDamage();
}

void SpawnProviderTitan::RecalculateMissionDifficulty() {
    // Before the titan is known the fight is at its first level.
    const TitanMapConfigRow* row = GetConfigsForBossLevel(m_Boss ? m_Boss->level() : 0);
    if (!row || !m_Mission) return;
    m_Mission->enemyHpCoefficient(row->healthCoef() * enemyHpCoefficient);
    m_Mission->enemyDamageCoefficient(row->damageCoef() * enemyDamageCoefficient);
    m_Mission->enemyMovementSpeedCoefficient(row->moveSpeedCoef() * enemyMovementSpeedCoefficient);
}

Engine::Task<> SpawnProviderTitan::Spawning() {
    auto selected = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    m_Mission = selected.As<IDynamicDifficultyMission>();
    m_CurrentWaveIndex = 0;
    if (!selected.As<ITitanMission>() || !m_Configs || !m_SpawnSettings) {
        Log::Error("This spawning method can only be used with Titan missions.");
        co_return;
    }
    Log::Info("#Titan# [Spawn Provider] Spawn start:\ncurrent wave: {}\nend wave: {}", m_CurrentWaveIndex, maxWaves());
    Log::Info("Titan spawning started");
    for (;;) {
        Log::Info("#Titan# [Spawn Provider] Wave {} is started.", m_CurrentWaveIndex);
        const float delay = m_CurrentWaveIndex == 0 ? kFirstWaveDelay : kWaveDelay;
        m_NextWaveTime = WaveClock() + delay;
        Log::Info("#Titan# [Spawn Provider] Waits {} until first spawns.", static_cast<int>(delay));
        while (WaveClock() < m_NextWaveTime) co_await Engine::Wait::NextFrame();
        if (const TitanMapConfigRow* row = GetConfigsForBossLevel(m_CurrentWaveIndex))
            Log::Info("#Titan# [Spawn Provider] Current wave coefficients:\nhealth: {}\ndamage: {}\nmove speed: {}",
                      row->healthCoef(), row->damageCoef(), row->moveSpeedCoef());
        RecalculateMissionDifficulty();
        StartWave(m_CurrentWaveIndex);
        Log::Info("Titan waiting for wave to end {}", m_CurrentWaveIndex);
        do co_await Engine::Wait::Seconds(kClearCheckInterval);
        while (!IsWaveCleared());
        ++m_CurrentWaveIndex;
        Log::Info("Titan wave cleared {}", m_CurrentWaveIndex);
        WaveCompleted.Raise();
    }
}

void SpawnProviderTitan::StartWave(int waveIndex) {
    m_ActiveSpawnPoints.clear();
    const auto& waves = m_SpawnSettings->waves;
    if (waves.empty()) return;
    const ArenaWave& wave = waves[static_cast<size_t>(std::clamp(waveIndex, 0, static_cast<int>(waves.size()) - 1))];
    for (const ArenaSpawn& spawn : wave.spawns)
        if (spawn.spawnPoint) m_ActiveSpawnPoints.push_back(spawn.spawnPoint);
    for (const ArenaSpawn& spawn : wave.spawns) {
        if (!spawn.spawnPoint) {
            Log::Error("Null point in waves setup");
            continue;
        }
        if (!spawn.spawnPoint->isUsedAtMissionStart()) continue;
        SendGroupOnce(*spawn.spawnPoint, spawn.spawnGroup);
        spawn.spawnPoint->Spawn(m_Spawner);
    }
}

bool SpawnProviderTitan::IsWaveCleared() const {
    for (const auto& point : m_ActiveSpawnPoints)
        if (point && !point->depleted()) return false;
    for (const Ref<Zombie>& alien : std::vector(m_Spawner->aliens()))
        if (alien && alien->isAlive() && !IsBoss(*alien)) return false;
    return true;
}

}  // namespace Kelvo
