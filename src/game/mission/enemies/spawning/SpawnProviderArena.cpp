/*
 * Supplies the wave base with the arena's numbers: which wave a run begins at, which authored wave
 * stands at an index and how strong its enemies are. Construct picks the constants and the
 * difficulty table, and BeginRun turns the wave the mission reached into a checkpoint. Difficulty
 * rows and authored waves are looked up separately, so at high indices the waves cycle while the
 * difficulty stays on the table's last row.
 */
#include "game/mission/enemies/spawning/SpawnProviderArena.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/ArenaSpawnSettings.h"
#include "game/mission/runtime/Map.h"
#include "game/model/data/competition/IArenaData.h"
#include "game/model/tables/arena/ArenaConstants.h"
#include "game/model/tables/arena/ArenaDifficultyConfigs.h"
#include "game/modes/arena/IArenaMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/missions/launch/SimpleMission.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(SpawnProviderArena);

void SpawnProviderArena::Describe(Engine::Type<SpawnProviderArena>& type) {
    type.Name("Kelvo::SpawnProviderArena").Base<SpawnProviderWaves>();
}

void SpawnProviderArena::Construct(Ref<ZombieSpawner> spawner, Ref<Map> map, Ref<MissionManager> missionManager,
                                   Engine::Optional<Ref<Tarnwick::Core::ConfigurationsModule>> configurations) {
    // Has to run first, because the mission manager and spawn settings read below are set up by
    // it. The tables are optional: until some are supplied, bossHP gives 0 and
    // DifficultyCoefficients gives nothing.
    ConstructWaves(std::move(spawner), map, std::move(missionManager));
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

int32_t SpawnProviderArena::maxWaves() const {
    if (auto arena = m_Mission.As<IArenaMission>()) return arena->maxWave();
    // Three difficulty rows make 15 waves; no table makes 0.
    return static_cast<int32_t>(m_Configs ? m_Configs->rows.size() : 0) * IArenaData::WAVES_IN_CHECKPOINT;
}

float SpawnProviderArena::bossHP() const {
    auto row = GetConfigsForWave(m_CurrentWaveIndex);
    return row ? row->bossHealth() : 0;
}

// With ten rows, index 6 gives (6 - 1) / 5 = 1, the second row, and index 60 gives 11, held to 9.
// Without rows the result is null, which callers have to check.
Ref<ArenaDifficultyConfigsRow> SpawnProviderArena::GetConfigsForWave(int32_t index) const {
    if (!m_Configs || m_Configs->rows.empty()) return {};
    const int32_t last = static_cast<int32_t>(m_Configs->rows.size()) - 1;
    // Indices 0 to 5 share the first row: the division truncates toward zero.
    return m_Configs
        ->rows[static_cast<size_t>(std::max(0, std::min(last, (index - 1) / IArenaData::WAVES_IN_CHECKPOINT)))];
}

float SpawnProviderArena::RepeatedWaves() const {
    auto row = m_Constants ? m_Constants->GetRow(ArenaConstants::Ids::repeatLastWaves) : nullptr;
    return row ? row->value() : 0;
}

const ArenaWave* SpawnProviderArena::GetCurrentWave(int32_t index) const {
    if (!m_SpawnSettings || m_SpawnSettings->waves.empty()) return nullptr;
    const auto repeated = static_cast<int32_t>(RepeatedWaves());
    const int32_t max = maxWaves();
    // With a last wave of 50 and 5 repeated, index 50 plays 45 and index 57 plays 45 + 7 % 5 = 47.
    // Testing repeated > 0 also keeps the remainder from dividing by zero.
    if (index >= max && repeated > 0) index = max - repeated + (index - max) % repeated;
    // An index outside the authored list still gets the nearest wave, with an error logged; null
    // is returned only when there are no authored waves at all.
    const int32_t clamped = std::clamp(index, 0, static_cast<int32_t>(m_SpawnSettings->waves.size()) - 1);
    if (clamped != index) Log::Error("Can not find wave {}", index);
    return &m_SpawnSettings->waves[static_cast<size_t>(clamped)];
}

std::optional<SpawnProviderWaves::Coefficients> SpawnProviderArena::DifficultyCoefficients() const {
    auto row = GetConfigsForWave(m_CurrentWaveIndex);
    if (!row) return std::nullopt;
    return Coefficients{row->healthCoef(), row->damageCoef(), row->moveSpeedCoef()};
}

bool SpawnProviderArena::BeginRun() {
    const auto arena = m_Mission.As<IArenaMission>();
    const int32_t reached = arena ? arena->reachedWave() : 0;
    // Integer division drops the waves since the checkpoint: reached wave 13 gives 13 / 5 * 5 =
    // 10.
    m_StartWaveIndex = reached / IArenaData::WAVES_IN_CHECKPOINT * IArenaData::WAVES_IN_CHECKPOINT;
    m_CurrentWaveIndex = std::min(maxWaves(), m_StartWaveIndex);
    // The developer's test run starts at the checkpoint but counts from the wave it names.
    if (m_Mission.Is<MissionLaunchHelper::SimpleMissionArena>()) m_StartWaveIndex = reached;
    Log::Info(
        "#Arena# [Spawn Provider] Spawn start:\nstart wave: {}\ncurrent wave: {}\nend wave: {}\nmission reached "
        "wave: {}\ncheckpoint wave size: {}",
        m_StartWaveIndex, m_CurrentWaveIndex, maxWaves(), reached, IArenaData::WAVES_IN_CHECKPOINT);
    return true;
}

}  // namespace Kelvo
