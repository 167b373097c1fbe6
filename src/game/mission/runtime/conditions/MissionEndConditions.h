#pragma once
#include <optional>
#include <set>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/mission/runtime/conditions/IMissionEndCondition.h"

namespace Kelvo {

class CheckPointBase;
class DestroyableObject;
class HelicopterRescueController;
class IPathBasedMover;
class ArenaBoss;
class IGameEntity;
class SpawnProviderArena;
class KeepOutZoneController;
class WaypointPathFollow;
class KelvoGameManager;
class KillCountRequirement;
class Map;
class PlayerController;
class Zombie;
class ZombieSpawner;

/// Holds a second of game time after the last checkpoint that the mission's progress counts is reached.
class AllCheckpointsTriggeredCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<AllCheckpointsTriggeredCondition>& type) {
        type.Name("Kelvo::AllCheckpointsTriggeredCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<Map> map) { m_Map = std::move(map); }
    void Initialize() override;
    void Destroy() override;

private:
    void OnTriggered();
    Engine::Task<> ReportAfterASecond();

    Engine::Ref<Map> m_Map;
    Engine::Ref<CheckPointBase> m_FinalCheckpoint;
    Engine::Task<> m_ExecutionSubscription;
};

/// Holds once every enemy the spawner made is dead and its spawn points are done; reports each change.
class AllEnemiesDiedCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<AllEnemiesDiedCondition>& type) {
        type.Name("Kelvo::AllEnemiesDiedCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<ZombieSpawner> spawner) { m_ZombieSpawner = std::move(spawner); }
    void Initialize() override;
    void Destroy() override;

private:
    void Track(const Engine::Ref<Zombie>& alien);
    void OnKilled(const Engine::Ref<Zombie>& alien);
    void Evaluate();

    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    std::vector<Engine::Ref<Zombie>> m_AliveAliens;
};

/// Holds while every child holds; an empty combination holds at once.
class AndCombinedConditions : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<AndCombinedConditions>& type) {
        type.Name("Kelvo::AndCombinedConditions")
            .Base<IMissionEndCondition>()
            .Owned("ConditionsToCombine", &AndCombinedConditions::ConditionsToCombine);
    }
    void Construct(Engine::Ref<Engine::Container> container);
    bool conditionHolds() const override { return m_LastConditionHoldState; }
    void Initialize() override;
    void Destroy() override;

    std::vector<Engine::Ref<IMissionEndCondition>> ConditionsToCombine;

private:
    void Evaluate(bool reported);

    bool m_LastConditionHoldState = false;
};

/// Holds at the death of a boss: it tracks the first boss the spawner sends while none is tracked, and again the
/// next one after that boss has died.
class BossDiedCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<BossDiedCondition>& type) {
        type.Name("Kelvo::BossDiedCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<ZombieSpawner> spawner) { m_Spawner = std::move(spawner); }
    void Initialize() override;
    void Destroy() override;

private:
    void OnAlienSpawned(const Engine::Ref<Zombie>& alien);
    void OnBossDead();
    void StopTrackingBoss();

    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<Zombie> m_BossEnemy;
};

/// Holds when enemies have captured the description's keep-out zone.
class EnemiesCapturedZoneCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<EnemiesCapturedZoneCondition>& type) {
        type.Name("Kelvo::EnemiesCapturedZoneCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<Map> map) { m_Map = std::move(map); }
    void Initialize() override;
    void Destroy() override;

private:
    void OnZoneCaptured();

    Engine::Ref<Map> m_Map;
    Engine::Ref<KeepOutZoneController> m_ZoneController;
};

/// Holds when the rescue helicopter starts to pull the player up.
class HelicopterRescuedCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<HelicopterRescuedCondition>& type) {
        type.Name("Kelvo::HelicopterRescuedCondition").Base<IMissionEndCondition>();
    }
    /// A scene without a rescue helicopter leaves the condition without one: it never holds.
    void Construct(Engine::Optional<Engine::Ref<HelicopterRescueController>> rescueController) {
        m_RescueController = std::move(rescueController.value);
    }
    void Initialize() override;
    void Destroy() override;

private:
    void OnPullUpStarted();

    Engine::Ref<HelicopterRescueController> m_RescueController;
};

/// Holds when the description's kill count is reached by kills made after `Initialize`.
class KillCountReachedCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<KillCountReachedCondition>& type) {
        type.Name("Kelvo::KillCountReachedCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<Map> map, Engine::Ref<ZombieSpawner> spawner);
    void Initialize() override;
    void Destroy() override;

private:
    void OnAlienKilled(const Engine::Ref<Zombie>& alien);

    Engine::Ref<Map> m_Map;
    Engine::Ref<ZombieSpawner> m_EnemySpawner;
    Engine::Ref<KillCountRequirement> m_KillCountRequirement;
    int32_t m_KilledCount = 0;
};

/// Holds when the player dies.
class PlayerDiedCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<PlayerDiedCondition>& type) {
        type.Name("Kelvo::PlayerDiedCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<PlayerController> player) { m_PlayerController = std::move(player); }
    void Initialize() override;
    void Destroy() override;

private:
    void OnDead();

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<DestroyableObject> m_Health;
};

/// Holds when the player reaches the end of the route.
class PlayerCompletedPathCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<PlayerCompletedPathCondition>& type) {
        type.Name("Kelvo::PlayerCompletedPathCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<PlayerController> player);
    void Initialize() override;
    void Destroy() override;

private:
    void OnEnd();
    /// The mover's path, when the follower is not on the player's object (the mover owns the one that moves it).
    Engine::Ref<IPathBasedMover> Mover() const;

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<WaypointPathFollow> m_PathFollow;
    Engine::Ref<IPathBasedMover> m_Movement;
};

/// Holds when what the enemies attack reaches the end of its route, or the last enemy dies with every spawn
/// point done.
class TargetCompletedPathCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<TargetCompletedPathCondition>& type) {
        type.Name("Kelvo::TargetCompletedPathCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<ZombieSpawner> spawner);
    void Initialize() override;
    void Destroy() override;
    /// Holds now, once.
    void InvokeCondition();

private:
    void OnAlienKilled(const Engine::Ref<Zombie>& alien);

    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<IPathBasedMover> m_Movement;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
};

/// Holds when what the enemies attack dies.
class TargetDiedCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<TargetDiedCondition>& type) {
        type.Name("Kelvo::TargetDiedCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<Map> map, Engine::Ref<PlayerController> player);
    void Initialize() override;
    void Destroy() override;

private:
    void OnDead();

    Engine::Ref<Map> m_Map;
    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<DestroyableObject> m_Target;
};

/// Holds when the description's mission timer has run out, in game time.
class TimerExpiredCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<TimerExpiredCondition>& type) {
        type.Name("Kelvo::TimerExpiredCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<Map> map, Engine::Ref<KelvoGameManager> gameManager);
    void Initialize() override;
    void Destroy() override;

    /// Set by a tutorial that stops the timer: the cancelled wait then ends without a report.
    bool tutorialMission = false;

private:
    Engine::Task<> WaitForTimer(float duration, Engine::CancellationToken token);

    Engine::Ref<Map> m_Map;
    Engine::Ref<KelvoGameManager> m_GameManager;
    std::optional<Engine::CancellationSource> m_CancellationTokenSource;
};

/// Holds when an arena run has finished five waves from the wave it started at, and more waves remain.
class WaveReachedCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<WaveReachedCondition>& type) {
        type.Name("Kelvo::WaveReachedCondition").Base<IMissionEndCondition>();
    }
    static constexpr int32_t kWaves = 5;

    void Construct(Engine::Ref<ZombieSpawner> spawner) { m_Spawner = std::move(spawner); }
    void Initialize() override;
    void Destroy() override;

private:
    void OnWaveCompleted();

    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<SpawnProviderArena> m_SpawnProvider;
    bool m_Initialized = false;
};

/// Holds once the arena boss has left: it watches each boss the spawner registers, again at every return.
class ArenaBossTimerCondition : public IMissionEndCondition {
public:
    static void Describe(Engine::Type<ArenaBossTimerCondition>& type) {
        type.Name("Kelvo::ArenaBossTimerCondition").Base<IMissionEndCondition>();
    }
    void Construct(Engine::Ref<ZombieSpawner> spawner) { m_Spawner = std::move(spawner); }
    void Initialize() override;
    void Destroy() override;

private:
    void OnEntitySpawned(const Engine::Ref<IGameEntity>& entity);
    void OnDepartured();

    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<ArenaBoss> m_Boss;
};

}  // namespace Kelvo
