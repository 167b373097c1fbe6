/*
 * Turns the player to a set yaw after a delay, waits until one spawn point is used up and its
 * enemies are dead, then turns him back. The mission start subscribes to the point and starts the
 * Turning routine, while the spawn and kill handlers keep the live count that the routine polls.
 * The mission's end detaches from the point, and destruction stops a turn that is still running.
 */
#include "game/mission/player/motion/PlayerRotateToSpawnPoint.h"

#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/spawning/SpawnPointBase.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/motion/PlayerYawTween.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(PlayerRotateToSpawnPoint);

void PlayerRotateToSpawnPoint::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                         Engine::Ref<KelvoGameManager> gameManager,
                                         Engine::Ref<PlayerController> playerController,
                                         Engine::Ref<ZombieSpawner> /*zombieSpawner*/) {
    m_GameManager = std::move(gameManager);
    m_PlayerController = std::move(playerController);
    m_MissionStartedEvent =
        eventAggregator->Subscribe<MissionStartedEvent>(this, &PlayerRotateToSpawnPoint::OnMissionStarted);
    m_MissionEndedEvent =
        eventAggregator->Subscribe<MissionEndedEvent>(this, &PlayerRotateToSpawnPoint::OnMissionEnded);
}

void PlayerRotateToSpawnPoint::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& /*started*/) {
    m_MissionStartedEvent.Dispose();
    // A turner kept with a mission description that was not chosen stays still.
    if (!gameObject().activeInHierarchy()) return;
    // Subscribed before the routine starts, so enemies that spawn during the delay are counted
    // too.
    if (m_SpawnPointToObserve) m_SpawnPointToObserve->Spawned.Add(this, &PlayerRotateToSpawnPoint::OnSpawned);
    StartRoutine(Turning());
}

void PlayerRotateToSpawnPoint::OnMissionEnded(const Engine::Ref<MissionEndedEvent>& /*ended*/) {
    m_MissionEndedEvent.Dispose();
    if (m_SpawnPointToObserve) m_SpawnPointToObserve->Spawned.Remove(this, &PlayerRotateToSpawnPoint::OnSpawned);
}

void PlayerRotateToSpawnPoint::OnSpawned(const Engine::Ref<SpawnPointBase>& /*point*/,
                                         const Engine::Ref<Zombie>& zombie) {
    // A null zombie is not counted, because no kill would follow to lower the count again.
    if (!zombie) return;
    zombie->Killed.Add(this, &PlayerRotateToSpawnPoint::OnKilled);
    m_LiveAlienCount += 1;
}

void PlayerRotateToSpawnPoint::OnKilled(const Engine::Ref<IKillableEntity>& killed,
                                        const std::optional<DamageInfo>& /*hit*/) {
    if (!killed) return;
    // The handler leaves with the first kill, so one enemy cannot lower the count twice.
    killed->Killed.Remove(this, &PlayerRotateToSpawnPoint::OnKilled);
    m_LiveAlienCount -= 1;
}

Engine::Task<> PlayerRotateToSpawnPoint::Turning() {
    // The delay is measured on the mission clock, not from the start of this routine; without a
    // game manager it is skipped.
    co_await Engine::Wait::Until(
        [this] { return !m_GameManager || m_GameManager->timeSinceMissionStart() >= m_DelayBeforeRotation; });
    if (!m_PlayerController) co_return;
    // Read after the delay and before the turn, so the way back leads to where the player faced at
    // that moment: from 30 to a look angle of 90, and later to 30 again.
    const float startYaw = Engine::Quaternions::ToEuler(m_PlayerController->transform().rotation()).y;
    m_Turn = PlayerYawTween::Start(m_PlayerController, m_LookAngle, m_RotationDuration);
    // Depletion has to be awaited first. The live count is also 0 before the first spawn and
    // between spawns, and testing it alone could turn the player back too early.
    co_await Engine::Wait::Until([this] { return !m_SpawnPointToObserve || m_SpawnPointToObserve->depleted(); });
    co_await Engine::Wait::Until([this] { return m_LiveAlienCount <= 0; });
    // A long first turn may still be running when the last enemy dies, and two tweens would then
    // pull at the same yaw.
    m_Turn.Kill();
    m_Turn = PlayerYawTween::Start(m_PlayerController, startYaw, m_RotateBackDuration);
}

void PlayerRotateToSpawnPoint::OnDestroy() {
    m_MissionStartedEvent.Dispose();
    m_MissionEndedEvent.Dispose();
    m_Turn.Kill();
}

}  // namespace Kelvo
