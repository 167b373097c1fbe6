#include "game/mission/enemies/spawning/SpawnProviderArena.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/ArenaSpawnSettings.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/spawning/SpawnPointConfig.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/model/tables/arena/ArenaConstants.h"
#include "game/model/tables/arena/ArenaDifficultyConfigs.h"
#include "game/modes/arena/IArenaMission.h"
#include "game/modes/missions/MissionLaunchHelper.h"
#include "game/modes/missions/MissionManager.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(SpawnProviderArena);

namespace {

float Now() { return static_cast<float>(Engine::Time::time()); }

Ref<ArenaSpawnSettings> SpawnSettingsOf(const Ref<Map>& map) {
    auto setting = map ? map->missionSetting() : nullptr;
    return setting ? setting->GetComponentInChildren<ArenaSpawnSettings>(true) : nullptr;
}

}  // namespace

void SpawnProviderArena::Describe(Engine::Type<SpawnProviderArena>& type) {
    type.Name("Kelvo::SpawnProviderArena").Base<Engine::Object>().Interface<ISpawnProvider>();
}

void SpawnProviderArena::Construct(Ref<ZombieSpawner> spawner, Ref<Map> map, Ref<MissionManager> missionManager,
                                   Engine::Optional<Ref<Tarnwick::Core::ConfigurationsModule>> configurations) {
    m_Spawner = std::move(spawner);
    m_MissionManager = std::move(missionManager);
    auto points = map ? map->spawnPoints() : nullptr;
    if (points) m_AllSpawnPoints = points->spawnPointsAll();
    m_SpawnSettings = SpawnSettingsOf(map);
    auto& tables = configurations.value;
    if (!tables) return;
    m_Constants = tables->GetConfig<ArenaConstants>("ArenaConstants");
    const auto selected = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    const auto arena = selected.As<IArenaMission>();
    const std::string base = m_SpawnSettings ? m_SpawnSettings->configName : std::string();
    m_Configs = tables->GetConfig<ArenaDifficultyConfigs>(arena ? arena->GetMapConfig(base) : base);
}

Ref<SpawnProviderArena> SpawnProviderArena::Running(const Ref<ZombieSpawner>& spawner) {
    return spawner ? spawner->spawnProvider().As<SpawnProviderArena>() : nullptr;
}

const std::type_info* SpawnProviderArena::requiresComponent() const { return &typeid(ArenaSpawnSettings); }

int32_t SpawnProviderArena::maxWaves() const {
    if (auto arena = m_Mission.As<IArenaMission>()) return arena->maxWave();
    return static_cast<int32_t>(m_Configs ? m_Configs->rows.size() : 0) * kCheckpointWaves;
}

float SpawnProviderArena::timeToWaveStart() const { return std::max(0.f, m_NextWaveTime - Now()); }

float SpawnProviderArena::bossHP() const {
    auto row = GetConfigsForWave(m_CurrentWaveIndex);
    return row ? row->bossHealth() : 0;
}

Ref<ArenaDifficultyConfigsRow> SpawnProviderArena::GetConfigsForWave(int32_t index) const {
    if (!m_Configs || m_Configs->rows.empty()) return {};
    const int32_t last = static_cast<int32_t>(m_Configs->rows.size()) - 1;
    // Indices 0 to 5 share the first row: the division truncates toward zero.
    return m_Configs->rows[static_cast<size_t>(std::max(0, std::min(last, (index - 1) / kCheckpointWaves)))];
}

float SpawnProviderArena::RepeatedWaves() const {
    auto row = m_Constants ? m_Constants->GetRow(ArenaConstants::Ids::repeatLastWaves) : nullptr;
    return row ? row->value() : 0;
}

const ArenaWave* SpawnProviderArena::GetCurrentWave(int32_t index) const {
    if (!m_SpawnSettings || m_SpawnSettings->waves.empty()) return nullptr;
    const auto repeated = static_cast<int32_t>(RepeatedWaves());
    const int32_t max = maxWaves();
    if (index >= max && repeated > 0) index = max - repeated + (index - max) % repeated;
    const int32_t clamped = std::clamp(index, 0, static_cast<int32_t>(m_SpawnSettings->waves.size()) - 1);
    if (clamped != index) Log::Error("Can not find wave {}", index);
    return &m_SpawnSettings->waves[static_cast<size_t>(clamped)];
}

void SpawnProviderArena::RecalculateMissionDifficulty() {
    auto mission = m_Mission.As<IDynamicDifficultyMission>();
    auto row = GetConfigsForWave(m_CurrentWaveIndex);
    if (!mission || !row) return;
    mission->enemyHpCoefficient(enemyHpCoefficient * row->healthCoef());
    mission->enemyDamageCoefficient(enemyDamageCoefficient * row->damageCoef());
    mission->enemyMovementSpeedCoefficient(enemyMovementSpeedCoefficient * row->moveSpeedCoef());
}

void SpawnProviderArena::SkipWaitingForWave() { m_NextWaveTime = Now() + kSkippedWait; }

void SpawnProviderArena::Spawn() { m_WaveRoutine = m_Spawner->StartRoutine(PlayWaves()); }

void SpawnProviderArena::StopSpawning() {
    if (m_WaveRoutine.IsRunning()) m_Spawner->StopRoutine(m_WaveRoutine);
    m_WaveRoutine = {};
    // The running wave's points would go on placing their groups after the stop.
    for (const auto& point : m_ActiveSpawnPoints)
        if (point) point->StopSpawning();
}

Engine::Task<> SpawnProviderArena::PlayWaves() {
    m_Mission = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    const auto arena = m_Mission.As<IArenaMission>();
    const int32_t reached = arena ? arena->reachedWave() : 0;
    m_StartWaveIndex = reached / kCheckpointWaves * kCheckpointWaves;
    m_CurrentWaveIndex = std::min(maxWaves(), m_StartWaveIndex);
    if (m_Mission.Is<MissionLaunchHelper::SimpleMissionArena>()) m_StartWaveIndex = reached;
    Log::Info(
        "Arena [Spawn Provider] Spawn start: start wave: {} current wave: {} end wave: {} mission reached wave: {} "
        "checkpoint wave size: {}",
        m_StartWaveIndex, m_CurrentWaveIndex, maxWaves(), reached, kCheckpointWaves);
    for (;;) {
        Log::Info("#Arena# [Spawn Provider] Wave {} is started.", m_CurrentWaveIndex);
        auto row = GetConfigsForWave(m_CurrentWaveIndex);
        const ArenaWave* wave = GetCurrentWave(m_CurrentWaveIndex);
        const float delay = m_StartWaveIndex == m_CurrentWaveIndex ? kFirstWaveDelay : kNextWaveDelay;
        m_NextWaveTime = Now() + delay;
        Log::Info("#Arena# [Spawn Provider] Waits {} until first spawns.", delay);
        while (m_NextWaveTime > Now()) co_await Engine::Wait::NextFrame();
        if (row)
            Log::Info("Arena [Spawn Provider] Current wave coefficients: health: {} damage: {} move speed: {}",
                      row->healthCoef(), row->damageCoef(), row->moveSpeedCoef());
        RecalculateMissionDifficulty();
        if (wave) StartSpawnPoints(*wave);
        do co_await Engine::Wait::Seconds(kCompletionCheckInterval);
        while (!IsWaveComplete());
        ++m_CurrentWaveIndex;
        waveCompleted.Raise();
    }
}

void SpawnProviderArena::StartSpawnPoints(const ArenaWave& wave) {
    m_ActiveSpawnPoints.clear();
    for (const ArenaSpawn& spawn : wave.spawns) m_ActiveSpawnPoints.push_back(spawn.spawnPoint);
    for (const ArenaSpawn& spawn : wave.spawns) {
        if (!spawn.spawnPoint || !spawn.spawnPoint->isUsedAtMissionStart()) continue;
        SendGroupOnce(*spawn.spawnPoint, spawn.spawnGroup);
        spawn.spawnPoint->Spawn(m_Spawner);
    }
}

bool SpawnProviderArena::IsWaveComplete() const {
    for (const auto& point : m_ActiveSpawnPoints)
        if (point && !point->depleted()) return false;
    for (const auto& alien : m_Spawner->aliens())
        if (alien && alien->isAlive()) return false;
    return true;
}

}  // namespace Kelvo
