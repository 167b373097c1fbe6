/*
 * Waits for the mission start event and then places the configured group in one go, with no
 * waiting between units. For each unit it first makes sure that enough places are reserved with
 * the spawner, then spawns it and gives its place back. When a reservation is refused it logs an
 * error and leaves out the rest of the group. SwapNonIntroducedEnemies changes the group in the
 * configuration, so it affects only a placement that comes after it.
 */
#include "game/mission/enemies/spawning/SpawnPointPreload.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/log/LogBuilder.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/formation/Formation.h"
#include "game/mission/enemies/introductions/EnemyInGameIntroductionManager.h"
#include "game/mission/enemies/spawning/ZombiesSubstitutionManager.h"
#include "game/mission/runtime/Map.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(SpawnPointPreload);

void SpawnPointPreload::Describe(Engine::Type<SpawnPointPreload>& type) {
    type.Name("Kelvo::SpawnPointPreload").Base<SpawnPointBase>().Field("config", &SpawnPointPreload::config);
}

void SpawnPointPreload::Construct(Ref<Map> map, Ref<ZombieSpawner> zombieSpawner,
                                  Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                  Engine::Optional<Ref<EnemyInGameIntroductionManager>> introductions,
                                  Engine::Optional<Ref<ZombiesSubstitutionManager>> substitutions) {
    m_Map = std::move(map);
    m_ZombieSpawner = std::move(zombieSpawner);
    // Either manager may be absent; SwapNonIntroducedEnemies then leaves the group as configured.
    m_EnemyInGameIntroductionManager = std::move(introductions.value);
    m_ZombiesSubstitutionManager = std::move(substitutions.value);
    if (eventAggregator)
        m_MissionStartedEvent =
            eventAggregator->Subscribe<MissionStartedEvent>(this, &SpawnPointPreload::OnMissionStarted);
}

void SpawnPointPreload::OnMissionStarted(const Ref<MissionStartedEvent>& /*started*/) {
    // Dropped at the first event, so a later mission start event does not place the group again.
    // This also holds for a point that is inactive now: activating it afterwards does not bring
    // its group.
    m_MissionStartedEvent.Dispose();
    if (gameObject().activeInHierarchy()) PlaceGroup();
}

void SpawnPointPreload::PlaceGroup() {
    m_IsSpawning = true;
    if (auto group = config.spawnGroup) {
        // One copy is shared by the whole group, and the template in the configuration stays
        // unchanged.
        auto formation = group->formation ? Engine::CloneRecord(group->formation) : nullptr;
        int32_t held = 0;
        for (const SingleSpawn& unit : group->Units()) {
            // A unit with 2 to follow needs 3 places and, with none held, reserves 3. Placing it
            // leaves 2 held, which is just what the next unit with 1 to follow needs, so nothing
            // more is reserved.
            const int32_t needed = unit.remainingImmediateSpawns + 1;
            if (needed - held > 0) {
                // The reservation is tried once and not waited for, because the group has to be
                // complete within this call.
                if (!m_ZombieSpawner->TryReserveQuota(this, needed - held)) {
                    Tarnwick::Core::LogBuilder::New("Spawn", true)
                        .Append("You are trying to spawn more than allowed alien count. ")
                        .Append("Spawning was interrupted on " + gameObject().name() + ".")
                        .AppendLine()
                        .SetPingObject(Ref<Engine::Object>(this))
                        .PublishAsError();
                    // Leaves only the loop: the places still held are returned below and the point
                    // still ends as depleted.
                    break;
                }
                held = needed;
            }
            if (auto zombie = SpawnAlien(m_ZombieSpawner, unit.type, unit.isLeader, formation)) {
                Report([&](ISpawnPointDebugger& debugger) { debugger.ReportAlienSpawned(self(), zombie); });
                // The place is given back once the enemy exists. When the spawn fails, it stays in
                // held and is returned after the loop.
                m_ZombieSpawner->ReleaseReservedQuota(this, 1);
                --held;
            }
        }
        m_ZombieSpawner->ReleaseReservedQuota(this, held);
    }
    m_IsSpawning = false;
    // Set even when there was no group or the placing was broken off, so nobody waits for this
    // point.
    m_Depleted = true;
}

std::vector<Ref<ZombieType>> SpawnPointPreload::GetUsedAlienTypes() const {
    return config.spawnGroup ? config.spawnGroup->GetUsedAlienTypes() : std::vector<Ref<ZombieType>>{};
}

void SpawnPointPreload::SwapNonIntroducedEnemies() {
    if (!config.spawnGroup || !m_ZombiesSubstitutionManager || !m_EnemyInGameIntroductionManager) return;
    config.spawnGroup =
        m_ZombiesSubstitutionManager->GetIntroducedGroup(*m_EnemyInGameIntroductionManager, *config.spawnGroup);
}

}  // namespace Kelvo
