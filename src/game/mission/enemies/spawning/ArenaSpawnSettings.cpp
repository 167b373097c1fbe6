/*
 * Holds an arena's waves and lists the enemy kinds they use, replacing kinds the player has not
 * met when asked to and when the arena constants allow it. The replacement is written into the
 * waves themselves, so later reads of the waves see the same groups that the list was built from.
 */
#include "game/mission/enemies/spawning/ArenaSpawnSettings.h"

#include "framework/config/ConfigurationsModule.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/enemies/spawning/ZombiesSubstitutionManager.h"
#include "game/model/tables/arena/ArenaConstants.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(ArenaSpawn);
KELVO_REGISTER(ArenaWave);
KELVO_REGISTER(ArenaSpawnSettings);

void ArenaSpawn::Describe(Engine::Type<ArenaSpawn>& type) {
    type.Name("Kelvo::ArenaSpawn")
        .Field("spawnGroup", &ArenaSpawn::spawnGroup)
        .Field("spawnPoint", &ArenaSpawn::spawnPoint);
}

void ArenaWave::Describe(Engine::Type<ArenaWave>& type) {
    type.Name("Kelvo::ArenaWave").Field("spawns", &ArenaWave::spawns);
}

void ArenaSpawnSettings::Describe(Engine::Type<ArenaSpawnSettings>& type) {
    type.Name("Kelvo::ArenaSpawnSettings")
        .Base<Engine::Component>()
        .Field("configName", &ArenaSpawnSettings::configName)
        .Field("waves", &ArenaSpawnSettings::waves);
}

void ArenaSpawnSettings::Construct(Engine::Optional<Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                                   Engine::Optional<Ref<EnemyInGameIntroductionManager>> introductions,
                                   Engine::Optional<Ref<ZombiesSubstitutionManager>> substitutions) {
    // Without configurations the constants stay null, and substituteNonIntroducedZombies() then
    // answers false.
    if (configurations.value) m_Constants = configurations.value->GetConfig<ArenaConstants>("ArenaConstants");
    m_EnemyInGameIntroductionManager = std::move(introductions.value);
    m_ZombiesSubstitutionManager = std::move(substitutions.value);
}

bool ArenaSpawnSettings::substituteNonIntroducedZombies() const {
    auto row = m_Constants ? m_Constants->GetRow(ArenaConstants::Ids::substituteNonIntroducedEnemies) : nullptr;
    return row && row->value() > 0;
}

std::vector<Ref<ZombieType>> ArenaSpawnSettings::GetUsedAlienTypes(bool swap) {
    // The swap comes before the collecting, so that the list names the substitutes and not the
    // kinds they replaced. It lasts beyond this call: a later call with swap false still lists the
    // substitutes.
    if (swap && substituteNonIntroducedZombies()) SwapNonIntroducedEnemies();
    std::vector<Ref<ZombieType>> kinds;
    for (const ArenaWave& wave : waves)
        for (const ArenaSpawn& spawn : wave.spawns)
            if (spawn.spawnGroup)
                for (auto& kind : spawn.spawnGroup->GetUsedAlienTypes()) kinds.push_back(kind);
    return kinds;
}

void ArenaSpawnSettings::SwapNonIntroducedEnemies() {
    // Both managers are needed, and without either one the waves stay unchanged. The arena
    // constant is not checked here but in GetUsedAlienTypes, so a direct call swaps regardless of
    // it.
    if (!m_ZombiesSubstitutionManager || !m_EnemyInGameIntroductionManager) return;
    for (ArenaWave& wave : waves)
        for (ArenaSpawn& spawn : wave.spawns)
            if (spawn.spawnGroup)
                spawn.spawnGroup = m_ZombiesSubstitutionManager->GetIntroducedGroup(*m_EnemyInGameIntroductionManager,
                                                                                    *spawn.spawnGroup);
}

void ArenaSpawnSettings::FillTestData(size_t count) {
    if (waves.empty()) return;
    // A copy, since a reference into the vector would dangle once push_back reallocates. Three
    // waves and a count of 10 append seven copies; a count of 3 or less changes nothing.
    const ArenaWave last = waves.back();
    while (waves.size() < count) waves.push_back(last);
}

}  // namespace Kelvo
