#pragma once
#include <optional>
#include <set>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/mission/runtime/conditions/IMissionEndCondition.h"

namespace Kelvo {

class DestroyableObject;
class KelvoGameManager;
class KillCountRequirement;
class Map;
class PlayerController;
class Zombie;
class ZombieSpawner;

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

}  // namespace Kelvo
