#pragma once
#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/enemies/OffMeshLinkState.h"

namespace Engine {
class NavMeshAgent;
class OffMeshLink;
class Transform;
}  // namespace Engine

namespace Kelvo {

namespace Navigation {
class FormationAgent;
}

class IKillableEntity;
class Zombie;
class ZombieAnimator;
struct DamageInfo;
class ZombieBehaviour;
class ZombieType;

/// Which way an escalator under the enemy runs.
enum class EscalatorState : int32_t { None = 0, InDirection = 1, Opposite = 2 };
inline void Describe(Engine::EnumType<EscalatorState>& type) {
    KELVO_ENUM_VALUES(type, EscalatorState, None, InDirection, Opposite);
}

/// How an enemy moves on the navigation mesh: a copy of its kind's asset for each life steers the enemy through
/// its formation agent, sets its speed and turning every frame, crosses links by hand (climbing up, dropping
/// down, walking straight across, vaulting fences), and offers pushes, counted freezes, teleports and
/// destinations to the enemy and its behaviour.
class ZombieMovementBase : public Engine::Object {
public:
    static void Describe(Engine::Type<ZombieMovementBase>& type);

    virtual void Init(Engine::Ref<Zombie> zombie, Engine::Ref<Engine::NavMeshAgent> agent,
                      Engine::Ref<ZombieType> kind);
    /// Each frame while the enemy lives and the game runs.
    virtual void UpdateMovement();
    virtual void NavigationSetTarget(Engine::Vector3 position);
    /// Plans a path to the position and walks it; false when there is none.
    virtual bool SetPath(Engine::Vector3 position);
    virtual void Die();
    void Destroy();

    void StopMoving();
    /// Walks on again, unless a freeze holds.
    void Resume();
    /// Freezes nest: each freeze needs its own release. A frozen leader may hand its formation over.
    void FreezeMovement(bool freeze, bool switchLeader);
    /// Puts the enemy the distance along the direction, when the mesh allows; false when it cannot be pushed now.
    bool PushTowards(Engine::Vector3 direction, float distance, float duration, bool isFacingPushSource);
    /// Glides the enemy to the position, off the mesh, and puts it back on there.
    Engine::Task<> Teleport(Engine::Vector3 position, float time);
    /// The agent's avoidance rank: thin enemies give way to broad ones.
    void NavigationSetPriority(int priority);
    /// Leaves the formation; a leader hands it over, a follower goes back to its own behaviour.
    void RemoveFromFormation();

    /// The ground speed the animations and turning follow.
    Engine::Vector3 velocity() const;
    bool isMoving() const;
    bool isFrozen() const { return m_IsFrozen; }
    /// Standing on plain ground, where it may halt for a swing; never on a link.
    bool canStop() const { return m_CanStopMovement; }
    bool isJumping() const { return m_IsJumping; }
    bool isChangingPosition() const { return m_PositionTween.IsRunning(); }
    bool isChangingRotation() const { return m_RotationTween.IsRunning(); }
    bool isIdle() const { return !isChangingPosition() && !isChangingRotation(); }
    /// Stands where it is by design (before a chase, say), so it is not stuck.
    virtual bool standsStillOnPurpose() const { return false; }
    bool isInFormation() const;
    bool isLeader() const;
    bool isFollower() const;
    /// Its own place in its formation.
    Engine::Vector3 targetInFormation() const;
    OffMeshLinkState offMeshLinkState() const { return m_OffMeshLinkState; }
    float acceleration() const;
    void acceleration(float value);

    bool canBePushed = true;
    bool canRotateWhenMoves = true;
    EscalatorState escalatorState = EscalatorState::None;
    const Engine::Ref<ZombieAnimator>& animator() const { return m_Animator; }
    void animator(Engine::Ref<ZombieAnimator> value);
    const Engine::Ref<Engine::NavMeshAgent>& agent() const { return m_Agent; }
    const Engine::Ref<Navigation::FormationAgent>& formationAgent() const { return m_FormationAgent; }
    /// The enemy's behaviour, whose attack point some movements read.
    Engine::Ref<ZombieBehaviour> behaviour() const;

    /// A jump across a link has ended: landed, the link's start and end.
    Engine::Event<bool, Engine::Vector3, Engine::Vector3> Jumped;

protected:
    Engine::Ref<Zombie> zombie() const { return m_Zombie.Lock(); }
    /// Moves the enemy's transform to the point over the time, eased in or evenly; the previous move ends first.
    void AnimatePosition(Engine::Vector3 to, float duration, bool easeIn);
    /// Turns the enemy to face the horizontal direction over the time.
    void AnimateRotation(Engine::Vector3 direction, float duration);
    void AnimateRotation(Engine::Quaternion rotation, float duration);
    void KillAnimations();
    Engine::Task<> WaitForPosition();

private:
    struct Link {
        Engine::Vector3 start{0}, end{0};
    };

    void OnZombieKilled(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage);
    bool CanStopTest() const;
    void CheckLinkEntry();
    void CheckLinkCrossing();
    void ReserveLink();
    void ReleaseLink();
    void CompleteLink();
    void OnAnimatorJumped();
    /// Calls `step` with the enemy's transform and the share of `duration` gone, once a frame and last with 1;
    /// ends early when the enemy is gone. A pausable one stands still while the position is paused.
    Engine::Task<> Animate(float duration, std::function<void(Engine::Transform&, float)> step, bool pausable);
    Engine::Task<> MovePosition(Engine::Vector3 to, float duration, bool easeIn);
    Engine::Task<> MoveRotation(Engine::Quaternion to, float duration);
    Engine::Task<> WalkToLinkStart(Engine::Vector3 jumpTarget);
    Engine::Task<> CrossStraight(Engine::Vector3 end, float speed);
    Engine::Task<> ProcessJump();
    Engine::Task<> StartJumpWithoutEvent();
    void FinishJump(Engine::Vector3 at);
    Engine::Task<> RecoverAfterJump();
    /// A freeze halts the walk across a link only while the enemy is stunned on it; a release lets it go on.
    void PauseOrResumePosition(bool frozen);
    float baseSpeed() const;
    float TurningSpeed() const;
    void StepPush();

    Engine::Weak<Zombie> m_Zombie;
    Engine::Ref<Engine::NavMeshAgent> m_Agent;
    Engine::Ref<Navigation::FormationAgent> m_FormationAgent;
    Engine::Ref<ZombieType> m_ZombieType;
    Engine::Ref<ZombieAnimator> m_Animator;
    OffMeshLinkState m_OffMeshLinkState = OffMeshLinkState::None;
    Link m_CurrentOffMeshLink;
    Engine::Vector3 m_FenceTop{0};
    Engine::Ref<Engine::OffMeshLink> m_ReservedNavMeshLink;
    bool m_IsOnLink = false;
    bool m_CanStopMovement = true;
    int m_FreezeCommands = 0;
    bool m_IsFrozen = false;
    bool m_IsJumping = false;
    bool m_JumpStarted = false;
    bool m_PositionPaused = false;
    Engine::Routine m_PositionTween, m_RotationTween, m_ProcessJump;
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
