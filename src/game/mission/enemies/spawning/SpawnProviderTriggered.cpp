/*
 * Compares the player's place on the path with that of each spawn point ten times a second, in a
 * coroutine on the spawner, and starts the points reached since the last look. m_LastLocation
 * marks where that look ended and m_SpawnedPoints remembers the points already reported.
 * GetRecentlyPassedPoints changes both, so any call to it uses up the points it returns.
 */
#include "game/mission/enemies/spawning/SpawnProviderTriggered.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/MissionSetting.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(SpawnProviderTriggered);

namespace {

const std::vector<Ref<SpawnPointBase>> kNoTriggeredPoints;

}  // namespace

void SpawnProviderTriggered::Describe(Engine::Type<SpawnProviderTriggered>& type) {
    type.Name("Kelvo::SpawnProviderTriggered").Base<Engine::Object>().Interface<ISpawnProvider>();
}

void SpawnProviderTriggered::Construct(Ref<ZombieSpawner> spawner, Ref<PlayerController> playerController,
                                       Ref<KelvoPool> /*pool*/) {
    m_Spawner = std::move(spawner);
    m_PlayerController = std::move(playerController);
    auto setting = m_PlayerController ? m_PlayerController->missionSetting() : nullptr;
    m_SpawnPoints = setting ? setting->spawnPoints : nullptr;
    // The movement may still be missing here; GetRecentlyPassedPoints asks for it again.
    m_Mover = m_PlayerController ? m_PlayerController->pathMovement() : nullptr;
}

const std::vector<Ref<SpawnPointBase>>& SpawnProviderTriggered::allSpawnPoints() const {
    return m_SpawnPoints ? m_SpawnPoints->spawnPointsAll() : kNoTriggeredPoints;
}

void SpawnProviderTriggered::Spawn() {
    // Both resets belong together: the search begins again from the default location, and points
    // reported in an earlier run may be reported once more.
    m_LastLocation = PathLocation();
    m_SpawnedPoints.clear();
    m_SpawningCoroutine = m_Spawner->StartRoutine(CheckPassedPoints());
}

Engine::Task<> SpawnProviderTriggered::CheckPassedPoints() {
    for (;;) {
        // A point not used at mission start is skipped here but already counts as reported, so
        // this loop does not meet it again in the same run.
        for (const auto& point : GetRecentlyPassedPoints())
            if (point->isUsedAtMissionStart()) {
                point->Spawn(m_Spawner);
                m_SpawningPoints.push_back(point);
            }
        co_await Engine::Wait::Seconds(0.1);
    }
}

std::vector<Ref<SpawnPoint>> SpawnProviderTriggered::GetRecentlyPassedPoints() {
    std::vector<Ref<SpawnPoint>> passed;
    if (!m_Mover && m_PlayerController) m_Mover = m_PlayerController->pathMovement();
    // Leaving before m_LastLocation moves means that the first look with a movement covers the
    // whole stretch from the start.
    if (!m_Mover) return passed;
    const PathLocation location = m_Mover->pathLocation();
    for (const auto& base : allSpawnPoints()) {
        auto point = base.As<SpawnPoint>();
        if (!point || point->pathLocation.CompareTo(location) > 0) continue;
        // Both ends of the stretch count. Moving from place 10 to 14 takes in points at 10 and at
        // 14, and the set keeps the one at 10 from being reported twice. It does the same when the
        // player moves back and passes a point again.
        if (point->pathLocation.CompareTo(m_LastLocation) < 0 || m_SpawnedPoints.contains(point.get())) continue;
        Engine::Log::Info("#Spawning# Passed spawn point {} was triggered with player loc: {} vs point loc: {}",
                          point->gameObject().name(), location.ToString(), point->pathLocation.ToString());
        passed.push_back(point);
        m_SpawnedPoints.insert(point.get());
    }
    m_LastLocation = location;
    return passed;
}

void SpawnProviderTriggered::StopSpawning() {
    if (!m_SpawningCoroutine.IsRunning()) return;
    // Covers the whole list, including points this provider never started.
    for (const auto& point : allSpawnPoints())
        if (point) point->StopSpawning();
    m_Spawner->StopRoutine(m_SpawningCoroutine);
    m_SpawningCoroutine = {};
}

}  // namespace Kelvo
