#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {
class NavMeshAgent;
}

namespace Kelvo {

class Zombie;
class ZombieAnimator;
class ZombieType;

/// How an enemy moves on the navigation mesh: a copy of its kind's asset for each life steers the enemy's agent,
/// sets its speed from the enemy's speed effects every frame, and offers pushes, counted freezes and
/// destinations to the enemy and its behaviour.
// TODO(enemies): formations; while there are none every enemy walks alone and leads nobody.
class ZombieMovementBase : public Engine::Object {
public:
    static void Describe(Engine::Type<ZombieMovementBase>& type);

    virtual void Init(Engine::Ref<Zombie> zombie, Engine::Ref<Engine::NavMeshAgent> agent,
                      Engine::Ref<ZombieType> kind);
    /// Each frame while the enemy lives and the game runs.
    virtual void UpdateMovement();
    virtual void NavigationSetTarget(Engine::Vector3 position);
    virtual void Die();
    void Destroy();

    void StopMoving();
    /// Walks on again, unless a freeze holds.
    void Resume();
    /// Freezes nest: each freeze needs its own release.
    void FreezeMovement(bool freeze, bool switchLeader);
    /// Moves the enemy over the distance along the direction, in even steps for the duration; false when it
    /// cannot be pushed now.
    bool PushTowards(Engine::Vector3 direction, float distance, float duration, bool isFacingPushSource);
    /// The agent's avoidance rank: thin enemies give way to broad ones.
    void NavigationSetPriority(int priority);

    /// The ground speed the animations and turning follow.
    Engine::Vector3 velocity() const;
    bool isMoving() const;
    bool isFrozen() const { return m_FreezeCommands > 0; }
    /// Standing on plain ground, where it may halt for a swing.
    bool canStop() const;
    bool isInFormation() const { return false; }
    bool isLeader() const { return false; }
    bool isFollower() const { return false; }
    bool canBePushed = true;
    bool canRotateWhenMoves = true;
    const Engine::Ref<ZombieAnimator>& animator() const { return m_Animator; }
    void animator(Engine::Ref<ZombieAnimator> value);
    const Engine::Ref<Engine::NavMeshAgent>& agent() const { return m_Agent; }

    /// A jump across a link: landed, from, to.
    Engine::Event<bool, Engine::Vector3, Engine::Vector3> Jumped;

protected:
    Engine::Ref<Zombie> zombie() const { return m_Zombie.Lock(); }

private:
    void StepPush();
    void OnAnimatorJumped();

    Engine::Weak<Zombie> m_Zombie;
    Engine::Ref<Engine::NavMeshAgent> m_Agent;
    Engine::Ref<ZombieType> m_ZombieType;
    Engine::Ref<ZombieAnimator> m_Animator;
    int m_FreezeCommands = 0;
    bool m_WasOnLink = false;
    Engine::Vector3 m_LinkStart{0};
    Engine::Vector3 m_PushVelocity{0};
    float m_PushLeft = 0;
};

/// The plain walk: the base movement as it stands.
class ZombieMovementWalk : public ZombieMovementBase {
public:
    static void Describe(Engine::Type<ZombieMovementWalk>& type) {
        type.Name("Kelvo::ZombieMovementWalk").Base<ZombieMovementBase>();
    }
};

}  // namespace Kelvo
