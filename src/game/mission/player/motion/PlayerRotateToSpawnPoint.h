/*
 * A component that holds the settings and running state of one turn out and back. The delay, spawn
 * point, angle and durations are described as fields, and Construct brings in the game manager,
 * the player and the event subscriptions. The event handlers change the live count, and the
 * routine waits for it to reach zero.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/EntityRoles.h"

namespace Kelvo {

class KelvoGameManager;
class MissionEndedEvent;
class MissionStartedEvent;
class PlayerController;
class SpawnPointBase;
class Zombie;
class ZombieSpawner;

/// Turns a standing player towards one spawn point some seconds into the mission, and back once that point is
/// spent and its enemies are dead.
class PlayerRotateToSpawnPoint : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerRotateToSpawnPoint>& type) {
        type.Name("Kelvo::PlayerRotateToSpawnPoint")
            .Base<Engine::Component>()
            .Field("delayBeforeRotation", &PlayerRotateToSpawnPoint::m_DelayBeforeRotation)
            .Field("spawnPointToObserve", &PlayerRotateToSpawnPoint::m_SpawnPointToObserve)
            .Field("lookAngle", &PlayerRotateToSpawnPoint::m_LookAngle)
            .Field("rotationDuration", &PlayerRotateToSpawnPoint::m_RotationDuration)
            .Field("rotateBackDuration", &PlayerRotateToSpawnPoint::m_RotateBackDuration);
    }
    // The spawner is accepted but not kept; enemies are counted through the observed point alone.
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<PlayerController> playerController,
                   Engine::Ref<ZombieSpawner> zombieSpawner);

    /// Enemies of the observed point that are still alive.
    int liveAlienCount() const { return m_LiveAlienCount; }

private:
    void OnDestroy() override;
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnSpawned(const Engine::Ref<SpawnPointBase>& point, const Engine::Ref<Zombie>& zombie);
    void OnKilled(const Engine::Ref<IKillableEntity>& killed, const std::optional<DamageInfo>& hit);
    Engine::Task<> Turning();

    // Compared with the time since the mission's start.
    float m_DelayBeforeRotation = 0;
    // Enemies that come from other points are not counted and do not hold up the turn back.
    Engine::Ref<SpawnPointBase> m_SpawnPointToObserve;
    // A yaw in degrees, not an offset from where the player faces: 90 turns him to 90 from
    // whatever angle he starts at.
    float m_LookAngle = 0;
    float m_RotationDuration = 1;
    float m_RotateBackDuration = 1;
    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Disposable m_MissionStartedEvent;
    Engine::Disposable m_MissionEndedEvent;
    // Goes up with a spawn and down with that enemy's kill.
    int m_LiveAlienCount = 0;
    // Holds the latest turn, first out and then back, so that it can be killed before the next one
    // starts and on destruction.
    Engine::Tween m_Turn;
};

}  // namespace Kelvo
