/*
 * Adapts the wave base to a titan fight by answering its hooks and by listening to the spawner for
 * the titan itself. Construct finds the difficulty table through the selected mission, and
 * BeginRun refuses a run without it. The spawner's event leads to m_Boss, whose level then picks
 * the row for the enemies' coefficients, while the wave index picks the authored wave and the
 * logged row. Breadcrumbs mark the stages of the fight for crash reports.
 */
#include "game/mission/enemies/spawning/SpawnProviderTitan.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/services/ICrashReporter.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/behaviours/titans/TitanBaseBehaviour.h"
#include "game/mission/enemies/spawning/ArenaSpawnSettings.h"
#include "game/mission/player/PlayerController.h"
#include "game/model/tables/alliance/TitanMapConfig.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/missions/launch/SimpleMission.h"
#include "game/modes/titans/TitanMission.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(SpawnProviderTitan);

namespace {

// An enemy without a kind counts as no boss, so HoldsWaveOpen lets it hold the wave like an
// ordinary one.
bool IsBoss(const Zombie& zombie) {
    const auto& kind = zombie.zombieType();
    return kind && kind->enemyCharacterType == ZombieType::EnemyCharacterType::Boss;
}

}  // namespace

void SpawnProviderTitan::Describe(Engine::Type<SpawnProviderTitan>& type) {
    type.Name("Kelvo::SpawnProviderTitan").Base<SpawnProviderWaves>();
}

void SpawnProviderTitan::Construct(Ref<ZombieSpawner> spawner, Ref<Map> map, Ref<MissionManager> missionManager,
                                   Engine::Optional<Ref<PlayerController>> /*playerController*/,
                                   Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                                   Engine::Optional<Ref<Tarnwick::Core::ICrashReporter>> crashReporter) {
    // Comes first because the spawn settings and mission manager used below are set up by it. A
    // selected mission of neither kind leaves the id empty, so no table is loaded and BeginRun
    // later returns false.
    ConstructWaves(std::move(spawner), map, std::move(missionManager));
    m_CrashReporter = std::move(crashReporter.value);
    const auto selected = m_MissionManager ? m_MissionManager->selectedMission() : nullptr;
    std::string id;
    if (m_SpawnSettings) {
        // A developer's titan test mission names its table as an arena's does.
        if (const auto titan = selected.As<TitanMission>())
            id = titan->GetMapConfig(m_SpawnSettings->configName);
        else if (const auto test = selected.As<MissionLaunchHelper::SimpleMissionTitan>())
            id = test->GetMapConfig(m_SpawnSettings->configName);
    }
    m_Configs = configurationsModule && !id.empty() ? configurationsModule->GetConfig<TitanMapConfig>(id) : nullptr;
    if (!m_Configs) Log::Error("Can not find map config for titan mission: {}", id);
}

const TitanMapConfigRow* SpawnProviderTitan::GetConfigsForBossLevel(int level) const {
    if (!m_Configs || m_Configs->rows.empty()) return nullptr;
    const size_t last = m_Configs->rows.size() - 1;
    // Negative levels are raised to 0 before the cast, which would otherwise turn them into huge
    // numbers and pick the last row. With ten rows, level 3 reads index 3 and level 14 reads index
    // 9. The caller gets a plain pointer and does not own the row.
    return m_Configs->rows[std::min(static_cast<size_t>(std::max(level, 0)), last)].get();
}

int SpawnProviderTitan::maxWaves() const { return m_Configs ? static_cast<int>(m_Configs->rows.size()) : 0; }

void SpawnProviderTitan::Spawn() {
    // Subscribed before the base starts the waves, so that a titan sent at the very beginning is
    // not missed.
    m_Spawner->AlienSpawned.Add(this, &SpawnProviderTitan::SpawnerOnAlienSpawned);
    SpawnProviderWaves::Spawn();
}

void SpawnProviderTitan::StopSpawning() {
    if (m_Spawner) m_Spawner->AlienSpawned.Remove(this, &SpawnProviderTitan::SpawnerOnAlienSpawned);
    SpawnProviderWaves::StopSpawning();
}

void SpawnProviderTitan::SpawnerOnAlienSpawned(const Ref<Zombie>& zombie) {
    if (!zombie || !IsBoss(*zombie)) return;
    auto behaviour = zombie->behaviour();
    // The titan interface is looked up at run time, since the enemy only hands out its general
    // behaviour. A boss without that interface leaves m_Boss as it was.
    auto* titan = behaviour ? dynamic_cast<ITitanBehaviour*>(behaviour.get()) : nullptr;
    if (titan) m_Boss = titan->titanDamage();
}

bool SpawnProviderTitan::BeginRun() {
    m_CurrentWaveIndex = 0;
    if (!m_Mission.As<ITitanMission>() || !m_Configs || !m_SpawnSettings) {
        Log::Error("This spawning method can only be used with Titan missions.");
        return false;
    }
    Log::Info("#Titan# [Spawn Provider] Spawn start:\ncurrent wave: {}\nend wave: {}", m_CurrentWaveIndex, maxWaves());
    Breadcrumb("Titan spawning started");
    return true;
}

const ArenaWave* SpawnProviderTitan::WaveAt(int32_t index) const {
    // Relies on BeginRun having turned down a run without spawn settings. With four authored
    // waves, index 6 gives the one at index 3; unlike the arena's lookup, this logs nothing.
    const auto& waves = m_SpawnSettings->waves;
    if (waves.empty()) return nullptr;
    return &waves[static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(waves.size()) - 1))];
}

namespace {

std::optional<SpawnProviderWaves::Coefficients> CoefficientsOf(const TitanMapConfigRow* row) {
    if (!row) return std::nullopt;
    return SpawnProviderWaves::Coefficients{row->healthCoef(), row->damageCoef(), row->moveSpeedCoef()};
}

}  // namespace

std::optional<SpawnProviderWaves::Coefficients> SpawnProviderTitan::DifficultyCoefficients() const {
    // Before the titan is known the fight is at its first level.
    return CoefficientsOf(GetConfigsForBossLevel(m_Boss ? m_Boss->level() : 0));
}

// With the titan at level 3 during wave index 7, this gives the row at index 7 while the enemies
// get the one at index 3, provided the table is that long.
std::optional<SpawnProviderWaves::Coefficients> SpawnProviderTitan::LoggedCoefficients() const {
    return CoefficientsOf(GetConfigsForBossLevel(m_CurrentWaveIndex));
}

bool SpawnProviderTitan::HoldsWaveOpen(const Zombie& zombie) const { return !IsBoss(zombie); }

void SpawnProviderTitan::OnMissingPoint() const { Log::Error("Null point in waves setup"); }

void SpawnProviderTitan::Breadcrumb(const std::string& line) const {
    if (m_CrashReporter) m_CrashReporter->AddBreadcrumb(line);
}

void SpawnProviderTitan::OnWaveSpawned() {
    Breadcrumb(fmt::format("Titan waiting for wave to end {}", m_CurrentWaveIndex));
}

void SpawnProviderTitan::OnWaveCleared() {
    // Written before the event is raised, so the line is already there if a listener fails.
    Breadcrumb(fmt::format("Titan wave cleared {}", m_CurrentWaveIndex));
    WaveCompleted.Raise();
}

void SpawnProviderTitan::OnStoppedIdle() {
    Breadcrumb(fmt::format("Titan ending spawning at index {}", m_CurrentWaveIndex));
}

}  // namespace Kelvo
