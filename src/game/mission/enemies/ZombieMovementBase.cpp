/*
 * Moves an enemy over the navigation mesh, carries it across off-mesh links, and applies pushes,
 * freezes and warps. UpdateMovement drives each frame: it sets turning and pace, advances a push,
 * then looks for a link to cross. A crossing is a chain of routines run on the enemy, steered by
 * the link state: walk to the start, wait for the clip's take-off, tween the jump, recover.
 * Position and rotation each have one tween slot, so a new tween replaces the running one. Init
 * must come first, since it binds the enemy, its agents and the kill event.
 */
#include "game/mission/enemies/ZombieMovementBase.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/Navigation.h"
#include "engine/world/navigation/OffMeshLink.h"
#include "engine/world/physics/Physics.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/formation/FormationAgent.h"

namespace Kelvo {

KELVO_REGISTER(ZombieMovementBase);
KELVO_REGISTER(ZombieMovementWalk);

namespace {

/// Layers 8 and 13: what a fence across a level link is made of.
constexpr uint32_t kFenceMask = 8448;
constexpr float kGravity = 9.81f;
/// How long a take-off waits for its clip's jump frame before the jump goes on without it.
constexpr double kJumpFrameTimeout = 1.0;
/// Degrees a second an enemy turns at right after a jump, and at any pace when its kind names none.
constexpr float kCommonTurningSpeed = 120;

// Drops the height, so headings and ledge offsets are taken in the ground plane.
Engine::Vector3 Flat(Engine::Vector3 v) { return Engine::Vector3(v.x, 0, v.z); }

// Near-zero vectors give zero instead of a division by almost nothing, so a push without a
// direction aims at the spot it starts from.
Engine::Vector3 UnitOrZero(Engine::Vector3 v) {
    const float length = glm::length(v);
    return length < 1e-5f ? Engine::Vector3(0) : v / length;
}

// Three quarters of the free-fall time over the height. A height of 2 gives 0.75 * sqrt(4 / 9.81),
// about 0.48 seconds. The sign is dropped, so climbs and drops of equal height take equally long.
float FallTime(float height) { return 0.75f * std::sqrt(2 * std::abs(height) / kGravity); }

}  // namespace

void ZombieMovementBase::Describe(Engine::Type<ZombieMovementBase>& type) { type.Name("Kelvo::ZombieMovementBase"); }

// Serves reuse as well as first use: it rebinds the events and clears the link, freeze, push and
// jump state left from before.
void ZombieMovementBase::Init(Engine::Ref<Zombie> zombie, Engine::Ref<Engine::NavMeshAgent> agent,
                              Engine::Ref<ZombieType> kind) {
    // The handler comes off the previous enemy first; binding the same enemy again would otherwise
    // subscribe it twice, and a kill would run the handler twice.
    if (auto old = m_Zombie.Lock()) old->Killed.Remove(this, &ZombieMovementBase::OnZombieKilled);
    m_Zombie = zombie;
    if (zombie) zombie->Killed.Add(this, &ZombieMovementBase::OnZombieKilled);
    m_Agent = std::move(agent);
    m_ZombieType = std::move(kind);
    m_FormationAgent = nullptr;
    if (zombie) {
        m_FormationAgent = zombie->GetComponent<Navigation::FormationAgent>();
        // An enemy without a navigation agent gets no formation agent added, which is why the
        // methods below test the two separately.
        if (!m_FormationAgent && m_Agent)
            m_FormationAgent = zombie->gameObject().AddComponent<Navigation::FormationAgent>();
    }
    m_IsOnLink = false;
    m_OffMeshLinkState = OffMeshLinkState::None;
    m_FreezeCommands = 0;
    m_IsFrozen = false;
    m_PushLeft = 0;
    m_IsJumping = false;
    canRotateWhenMoves = true;
    // Runs after m_Zombie is set, because the routines are stopped through the current enemy.
    KillAnimations();
    if (m_Agent) {
        m_Agent->SetBaseOffset(0);
        // Links are crossed by this class's own tweens, so the agent must not carry the enemy over
        // them itself.
        m_Agent->SetAutoTraverseOffMeshLink(false);
    }
    m_CanStopMovement = CanStopTest();
    if (m_FormationAgent) {
        m_FormationAgent->isStopped(false);
        // The behaviour sets the pace every frame; until then the kind's own.
        m_FormationAgent->speed(baseSpeed());
    }
}

// The formation agent's pace wins while it is positive, then the kind's, then 1.2. Link crossings
// derive their speed from this, so they follow the current pace.
float ZombieMovementBase::baseSpeed() const {
    if (m_FormationAgent && m_FormationAgent->speed() > 0) return m_FormationAgent->speed();
    return m_ZombieType ? m_ZombieType->movementSpeed : 1.2f;
}

// Uses the reported velocity(), so escalator scaling and the straight link walk also count towards
// the turning rate.
float ZombieMovementBase::TurningSpeed() const {
    // A kind turns faster or slower with its pace; one without a kind keeps the common rate.
    const float speed = glm::length(velocity());
    return m_ZombieType ? m_ZombieType->angularSpeedBySpeed.Evaluate(speed) : kCommonTurningSpeed;
}

Engine::Ref<ZombieBehaviour> ZombieMovementBase::behaviour() const {
    auto owner = zombie();
    return owner ? owner->behaviour() : nullptr;
}

// Moves the take-off subscription along with the reference, so a replaced animator can no longer
// start jumps here. Passing null only detaches, as Destroy does.
void ZombieMovementBase::animator(Engine::Ref<ZombieAnimator> value) {
    if (m_Animator) m_Animator->Jumped.Remove(this, &ZombieMovementBase::OnAnimatorJumped);
    m_Animator = std::move(value);
    if (m_Animator) m_Animator->Jumped.Add(this, &ZombieMovementBase::OnAnimatorJumped);
}

bool ZombieMovementBase::isInFormation() const { return m_FormationAgent && m_FormationAgent->isPartOfFormation(); }
bool ZombieMovementBase::isLeader() const { return isInFormation() && m_FormationAgent->isLeader(); }
bool ZombieMovementBase::isFollower() const { return isInFormation() && !m_FormationAgent->isLeader(); }

Engine::Vector3 ZombieMovementBase::targetInFormation() const {
    return m_FormationAgent ? m_FormationAgent->targetInFormation() : Engine::Vector3(0);
}

float ZombieMovementBase::acceleration() const { return m_Agent ? m_Agent->acceleration() : 0.f; }
void ZombieMovementBase::acceleration(float value) {
    if (m_Agent) m_Agent->SetAcceleration(value);
}

// Does nothing without both an agent and an enemy; the steps called below rely on that check and
// use them without testing again.
void ZombieMovementBase::UpdateMovement() {
    auto owner = zombie();
    if (!m_Agent || !owner) return;
    const bool vaulting =
        m_OffMeshLinkState == OffMeshLinkState::FenceUp || m_OffMeshLinkState == OffMeshLinkState::FenceDown;
    // Turning is switched off over a fence, when frozen or dead, and when canRotateWhenMoves is
    // cleared. The angular speed is rewritten on each call, so a value set elsewhere lasts only
    // until the next one.
    const bool turns = !vaulting && !isFrozen() && owner->isAlive() && canRotateWhenMoves;
    m_Agent->SetAngularSpeed(turns ? TurningSpeed() : 0.f);
    const float escalator = escalatorState == EscalatorState::InDirection ? 1.5f
                            : escalatorState == EscalatorState::Opposite  ? 0.5f
                                                                          : 1.f;
    // The two factors multiply: riding along an escalator with an enemy multiplier of 0.8 gives
    // 1.5 * 0.8 = 1.2.
    if (m_FormationAgent) m_FormationAgent->speedMultiplier(escalator * owner->speedMultiplier());
    StepPush();
    // Entry is noted before the crossing is started, so the enemy already counts as unable to stop
    // when the crossing begins.
    CheckLinkEntry();
    CheckLinkCrossing();
}

// Stopping is allowed off the mesh, when the area is unknown, and in areas 0 and 1; any other area
// forbids it. PushTowards refuses an enemy that can't stop.
bool ZombieMovementBase::CanStopTest() const {
    if (!m_Agent || !m_Agent->enabled() || !m_Agent->isOnNavMesh()) return true;
    const auto area = m_Agent->currentArea();
    return !area || *area == 0 || *area == 1;
}

// Acts only when the agent gets on or off a link. On a link stopping is forbidden; on leaving, the
// area decides again.
void ZombieMovementBase::CheckLinkEntry() {
    const bool onLink = m_Agent->isOnOffMeshLink();
    if (onLink == m_IsOnLink) return;
    m_IsOnLink = onLink;
    m_CanStopMovement = onLink ? false : CanStopTest();
}

// Starts one crossing at a time: the state must be None, and it leaves None before a routine is
// launched, so later frames return at the first test.
void ZombieMovementBase::CheckLinkCrossing() {
    if (isFrozen() || !isIdle() || m_OffMeshLinkState != OffMeshLinkState::None) return;
    const auto link = m_Agent->currentOffMeshLinkData();
    if (!link) return;
    const Engine::Vector3 start = link->startPos, end = link->endPos;
    // Kept in a member because the jump routines read it frames later, when the agent may no
    // longer offer the link's data.
    m_CurrentOffMeshLink = {start, end};
    const Engine::Vector3 span = end - start;
    // The angle is measured from straight up: 0 is a sheer climb, 90 a level link, 180 a sheer
    // drop. A link rising 3 over 1 sideways gives about 18 degrees and counts as Up; one rising 1
    // over 3 gives about 72 and is treated as level.
    const float angle = Engine::Vectors::Angle(span, Engine::Vector3(0, 1, 0));
    // The formation agent is halted so that its own steering doesn't compete with the tweens; each
    // way of ending a crossing has to start it again.
    if (m_FormationAgent) m_FormationAgent->isStopped(true);
    auto owner = zombie();
    Engine::Vector3 jumpTarget = end;
    if (angle < 60) {
        m_OffMeshLinkState = OffMeshLinkState::Up;
    } else if (angle > 120) {
        m_OffMeshLinkState = OffMeshLinkState::Down;
    } else {
        // A level link is probed for a fence by a ray one unit above the start, as long as the
        // link. A link of no length skips the ray, since its direction would be a division by
        // zero.
        const float length = glm::length(span);
        auto hit = length > 1e-5f
                       ? Engine::Physics::Raycast(start + Engine::Vector3(0, 1, 0), span / length, length, kFenceMask)
                       : std::nullopt;
        if (!hit || !hit->collider) {
            m_OffMeshLinkState = OffMeshLinkState::Center;
            // Without a fence the enemy just walks over, and the link isn't reserved, so others
            // may still plan across it. At a base speed of 1.2 it walks at 0.96; the floor of 0.5
            // keeps the duration finite at a pace of zero.
            owner->StartRoutine(CrossStraight(end, std::max(0.5f, 0.8f * baseSpeed())));
            return;
        }
        const Engine::Vector3 middle = (start + end) * 0.5f;
        // The jump aims at the link's midpoint, raised to the top of the fence's bounds. From
        // (0,0,0) to (0,0,2) over a fence 1.5 high, that is (0,1.5,1).
        m_FenceTop = Engine::Vector3(middle.x, hit->collider->bounds().max().y, middle.z);
        jumpTarget = m_FenceTop;
        m_OffMeshLinkState = OffMeshLinkState::FenceUp;
    }
    ReserveLink();
    owner->StartRoutine(WalkToLinkStart(jumpTarget));
}

// Tweens at constant speed, then completes the link before clearing the state, so that the next
// frame doesn't find the same link and start over.
Engine::Task<> ZombieMovementBase::CrossStraight(Engine::Vector3 end, float speed) {
    auto owner = zombie();
    if (!owner) co_return;
    AnimatePosition(end, glm::distance(owner->transform().position(), end) / speed, false);
    co_await WaitForPosition();
    CompleteLink();
    m_OffMeshLinkState = OffMeshLinkState::None;
    if (m_FormationAgent) m_FormationAgent->isStopped(false);
}

// Brings the enemy to the link's exact start at half pace, at least 0.5, then plays the take-off
// clip. The jump itself waits for the clip's event or the timeout.
Engine::Task<> ZombieMovementBase::WalkToLinkStart(Engine::Vector3 jumpTarget) {
    auto owner = zombie();
    if (!owner) co_return;
    const Engine::Vector3 start = m_CurrentOffMeshLink.start;
    const float speed = std::max(0.5f, 0.5f * baseSpeed());
    AnimatePosition(start, glm::distance(owner->transform().position(), start) / speed, false);
    co_await WaitForPosition();
    const float height = std::abs(jumpTarget.y - start.y);
    // Cleared before the clip is triggered, so the flag can only record a take-off that belongs to
    // this jump.
    m_JumpStarted = false;
    if (m_Animator) {
        if (m_OffMeshLinkState == OffMeshLinkState::Down)
            m_Animator->JumpOff(m_OffMeshLinkState, height);
        else
            m_Animator->JumpOn(m_OffMeshLinkState, height);
    }
    AnimateRotation(Flat(jumpTarget - start), 0.2f);
    m_Agent->SetAngularSpeed(0);
    co_await StartJumpWithoutEvent();
}

Engine::Task<> ZombieMovementBase::StartJumpWithoutEvent() {
    // The clip's take-off frame starts the jump; a body without one (or a clip that lacks the event) must not
    // hang on the link.
    if (m_Animator) co_await Engine::Wait::Seconds(kJumpFrameTimeout);
    // The flag tells whether the clip's event came during the wait; if so, a second start would
    // replay the jump from wherever the enemy is. Without an animator there is no wait and the
    // jump starts at once.
    if (!m_JumpStarted) OnAnimatorJumped();
}

// Reached from the clip's event and from the timeout. Take-offs outside a crossing are ignored. A
// fence passes through here twice, once to get up and once to get down, and the state tells
// ProcessJump which half to run.
void ZombieMovementBase::OnAnimatorJumped() {
    auto owner = zombie();
    if (!owner || m_OffMeshLinkState == OffMeshLinkState::None) return;
    m_JumpStarted = true;
    owner->StopRoutine(m_ProcessJump);
    m_ProcessJump = owner->StartRoutine(ProcessJump());
}

// A freeze delays the jump's start, but isn't tested again once the movement is under way. Each
// case leaves the enemy at a landing point and ends in FinishJump, except Center, which
// CrossStraight handles, and FenceUp, which hands over to FenceDown.
Engine::Task<> ZombieMovementBase::ProcessJump() {
    while (isFrozen()) co_await Engine::Wait::NextFrame();
    auto owner = zombie();
    if (!owner) co_return;
    const Engine::Vector3 start = m_CurrentOffMeshLink.start, end = m_CurrentOffMeshLink.end;
    const Engine::Vector3 along = UnitOrZero(Flat(end - start));
    const float t = FallTime(start.y - end.y);
    switch (m_OffMeshLinkState) {
        case OffMeshLinkState::None:
            FinishJump(owner->transform().position());
            break;
        case OffMeshLinkState::Up:
            // Rises to 0.2 short of the ledge, then steps to 0.2 beyond it, so the body comes up
            // in front of the edge instead of through it.
            AnimatePosition(end - 0.2f * along, t, true);
            co_await WaitForPosition();
            AnimatePosition(end + 0.2f * along, 0.15f, false);
            co_await WaitForPosition();
            FinishJump(end + 0.2f * along);
            break;
        case OffMeshLinkState::Down:
            // A quick step of 0.8 out from the ledge at the starting height comes first, so the
            // fall begins clear of the edge.
            AnimatePosition(start + 0.8f * along, 0.15f, false);
            co_await WaitForPosition();
            AnimatePosition(end, t, true);
            co_await WaitForPosition();
            FinishJump(end);
            break;
        case OffMeshLinkState::Center:
            break;
        case OffMeshLinkState::FenceUp: {
            m_Agent->SetAngularSpeed(0);
            m_IsJumping = true;
            // Timed by the fence's height over the link's end, the same figure the way down uses,
            // so both halves last equally long: about 0.41 seconds for a height of 1.5.
            const float up = FallTime(m_FenceTop.y - end.y);
            AnimateRotation(Flat(m_FenceTop - owner->transform().position()), up);
            AnimatePosition(m_FenceTop, up, true);
            co_await WaitForPosition();
            // This ends only the animator's climb clip. The crossing goes on, so the link stays
            // reserved and m_IsJumping stays set until this class's own FinishJump.
            if (m_Animator) m_Animator->FinishJump();
            co_await Engine::Wait::Seconds(0.05);
            // The state and the cleared flag must be in place before JumpOff plays, because the
            // clip's event leads back into ProcessJump, which picks its half by the state.
            m_OffMeshLinkState = OffMeshLinkState::FenceDown;
            m_JumpStarted = false;
            if (m_Animator)
                m_Animator->JumpOff(OffMeshLinkState::FenceDown, std::abs(owner->transform().position().y - start.y));
            owner->StartRoutine(StartJumpWithoutEvent());
            break;
        }
        case OffMeshLinkState::FenceDown:
            AnimatePosition(end, FallTime(m_FenceTop.y - end.y), true);
            co_await WaitForPosition();
            FinishJump(end);
            break;
    }
}

// Common end of all jumps. A dead enemy stops here, so it raises no Jumped event and starts no
// recovery; Die gives its link back.
void ZombieMovementBase::FinishJump(Engine::Vector3 at) {
    auto owner = zombie();
    if (!owner || !owner->isAlive()) return;
    m_IsJumping = false;
    if (m_Animator) m_Animator->FinishJump();
    Jumped.Raise(true, m_CurrentOffMeshLink.start, m_CurrentOffMeshLink.end);
    owner->StartRoutine(RecoverAfterJump());
    m_Agent->SetAngularSpeed(kCommonTurningSpeed);
    // If the agent has already left the link, there is nothing to complete and the enemy stays
    // where the tween put it.
    if (!m_Agent->isOnOffMeshLink()) return;
    CompleteLink();
    // The landing point is moved to walkable ground within 2 units when there is some; otherwise
    // the warp uses the point as given.
    if (auto hit = Engine::Navigation::SamplePosition(at, 2, m_Agent->areaMask())) at = hit->position;
    m_Agent->Warp(at);
}

// The link state stays set through these 0.8 seconds, which keeps CheckLinkCrossing from starting
// another crossing. An enemy frozen at the end stays stopped, and the thaw in FreezeMovement sets
// it going.
Engine::Task<> ZombieMovementBase::RecoverAfterJump() {
    co_await Engine::Wait::Seconds(0.8);
    auto owner = zombie();
    if (!owner || !owner->isAlive()) co_return;
    if (m_FormationAgent) {
        m_FormationAgent->RecoverPath();
        if (!isFrozen()) m_FormationAgent->isStopped(false);
    }
    m_OffMeshLinkState = OffMeshLinkState::None;
}

void ZombieMovementBase::ReserveLink() {
    auto link = m_Agent->currentOffMeshLinkData();
    if (!link || !link->owner) return;
    // Switched off, the link keeps the others from planning over it while this enemy is on it.
    m_ReservedNavMeshLink = link->owner;
    m_ReservedNavMeshLink->SetActivated(false);
}

// Can be called repeatedly: without a reservation it does nothing. CompleteLink, Die and Destroy
// all rely on it, since a link left switched off would stay closed to every other enemy.
void ZombieMovementBase::ReleaseLink() {
    if (m_ReservedNavMeshLink) m_ReservedNavMeshLink->SetActivated(true);
    m_ReservedNavMeshLink = nullptr;
}

// The reservation is given back even when the agent is disabled; only the agent's own completion
// needs it enabled.
void ZombieMovementBase::CompleteLink() {
    if (!m_Agent || !m_Agent->isOnOffMeshLink()) return;
    ReleaseLink();
    if (m_Agent->enabled()) m_Agent->CompleteOffMeshLink();
}

// Stops the running position tween first, as two would write the same transform in turn. The pause
// is lifted too, or the new tween would inherit the old one's halt.
void ZombieMovementBase::AnimatePosition(Engine::Vector3 to, float duration, bool easeIn) {
    auto owner = zombie();
    if (!owner) return;
    owner->StopRoutine(m_PositionTween);
    m_PositionPaused = false;
    m_PositionTween = owner->StartRoutine(MovePosition(to, duration, easeIn));
}

// Only the heading counts. A direction that is straight up, straight down or zero has none and
// leaves the rotation as it is.
void ZombieMovementBase::AnimateRotation(Engine::Vector3 direction, float duration) {
    direction = Flat(direction);
    if (glm::length(direction) < 1e-5f) return;
    AnimateRotation(Engine::Quaternions::LookRotation(glm::normalize(direction)), duration);
}

void ZombieMovementBase::AnimateRotation(Engine::Quaternion rotation, float duration) {
    auto owner = zombie();
    if (!owner) return;
    owner->StopRoutine(m_RotationTween);
    m_RotationTween = owner->StartRoutine(MoveRotation(rotation, duration));
}

// Stops both tweens and the jump in progress and empties their handles. Init uses it to start
// clean, and a push to take over the position.
void ZombieMovementBase::KillAnimations() {
    if (auto owner = zombie()) {
        owner->StopRoutine(m_PositionTween);
        owner->StopRoutine(m_RotationTween);
        owner->StopRoutine(m_ProcessJump);
    }
    m_PositionTween = {};
    m_PositionPaused = false;
    m_RotationTween = {};
    m_ProcessJump = {};
}

// Watches the slot rather than one tween, so if another position tween takes its place, the wait
// lasts until that one is over.
Engine::Task<> ZombieMovementBase::WaitForPosition() {
    while (m_PositionTween.IsRunning()) co_await Engine::Wait::NextFrame();
}

// Shared frame loop of both tweens: it calls step with progress from 0 to 1 and finishes with
// exactly 1, so rounding can't leave the enemy short. A duration of zero goes straight to that
// last call. The enemy is looked up again after each wait, because it may be gone by then.
Engine::Task<> ZombieMovementBase::Animate(float duration, std::function<void(Engine::Transform&, float)> step,
                                           bool pausable) {
    float elapsed = 0;
    while (elapsed < duration) {
        co_await Engine::Wait::NextFrame();
        auto owner = zombie();
        if (!owner) co_return;
        // A paused frame adds no time, so the tween later resumes from the same point instead of
        // jumping ahead.
        if (pausable && m_PositionPaused) continue;
        elapsed += Engine::Time::deltaTime();
        step(owner->transform(), std::min(1.f, elapsed / duration));
    }
    if (auto owner = zombie()) step(owner->transform(), 1.f);
}

Engine::Task<> ZombieMovementBase::MovePosition(Engine::Vector3 to, float duration, bool easeIn) {
    auto owner = zombie();
    if (!owner) co_return;
    const Engine::Vector3 from = owner->transform().position();
    // The start and target are captured by value, as step keeps running over many frames. Easing
    // in squares the progress: at half the time a quarter of the way is covered, like a body
    // gathering speed.
    co_await Animate(
        duration,
        [from, to, easeIn](Engine::Transform& transform, float t) {
            transform.SetPosition(glm::mix(from, to, easeIn ? t * t : t));
        },
        true);
}

Engine::Task<> ZombieMovementBase::MoveRotation(Engine::Quaternion to, float duration) {
    auto owner = zombie();
    if (!owner) co_return;
    const Engine::Quaternion from = owner->transform().rotation();
    // Not pausable: a stun that halts the walk across a link still lets a turn finish.
    co_await Animate(
        duration,
        [from, to](Engine::Transform& transform, float t) {
            transform.SetRotation(Engine::Quaternions::Slerp(from, to, t));
        },
        false);
}

void ZombieMovementBase::StepPush() {
    if (m_PushLeft <= 0) return;
    auto owner = zombie();
    // The last step is cut to the time left, so a long frame can't carry the enemy past the push's
    // target.
    const float step = std::min(Engine::Time::deltaTime(), m_PushLeft);
    m_PushLeft -= step;
    const Engine::Vector3 next = owner->transform().position() + m_PushVelocity * step;
    if (m_Agent && m_Agent->isOnNavMesh())
        m_Agent->Warp(next);
    else
        owner->transform().SetPosition(next);
    // The push has moved the enemy off its path, so the path is recovered once, when the push runs
    // out.
    if (m_PushLeft <= 0 && m_FormationAgent) m_FormationAgent->RecoverPath();
}

// Followers ignore targets, since their place comes from the formation. The formation agent is
// preferred over the bare agent.
void ZombieMovementBase::NavigationSetTarget(Engine::Vector3 position) {
    if (isFollower()) return;
    if (m_FormationAgent)
        m_FormationAgent->SetDestination(position);
    else if (m_Agent && m_Agent->isOnNavMesh())
        m_Agent->SetDestination(position);
}

// Returns true only when a path was handed on. A partial path counts; only one without a status or
// corners is refused.
bool ZombieMovementBase::SetPath(Engine::Vector3 position) {
    auto owner = zombie();
    if (isFollower() || !owner || !m_Agent) return false;
    const auto path = Engine::Navigation::CalculatePath(owner->transform().position(), position, m_Agent->areaMask());
    if (path.status == Engine::NavPathStatus::None || path.corners.empty()) return false;
    if (m_FormationAgent)
        m_FormationAgent->SetPath(path);
    else
        m_Agent->SetPath(path);
    return true;
}

void ZombieMovementBase::Die() {
    m_PushLeft = 0;
    ReleaseLink();
    if (m_Agent && m_Agent->isOnNavMesh()) m_Agent->ResetPath();
}

void ZombieMovementBase::OnZombieKilled(const Engine::Ref<IKillableEntity>& /*entity*/,
                                        const std::optional<DamageInfo>& /*damage*/) {
    // A dead leader hands its formation on while it still holds its point.
    RemoveFromFormation();
}

// Detaches the kill and take-off handlers before stopping the routines, so neither event can call
// into a destroyed object, and reopens a link still held.
void ZombieMovementBase::Destroy() {
    if (auto owner = zombie()) owner->Killed.Remove(this, &ZombieMovementBase::OnZombieKilled);
    animator(nullptr);
    KillAnimations();
    ReleaseLink();
}

void ZombieMovementBase::StopMoving() {
    if (m_FormationAgent)
        m_FormationAgent->isStopped(true);
    else if (m_Agent && m_Agent->isOnNavMesh())
        m_Agent->SetStopped(true);
}

// Has no effect while frozen, so other callers can't undo a freeze; only FreezeMovement lifts it.
void ZombieMovementBase::Resume() {
    if (isFrozen() || !m_Agent) return;
    if (!m_Agent->enabled()) m_Agent->SetEnabled(true);
    if (m_FormationAgent)
        m_FormationAgent->isStopped(false);
    else if (m_Agent->isOnNavMesh())
        m_Agent->SetStopped(false);
}

void ZombieMovementBase::FreezeMovement(bool freeze, bool switchLeader) {
    // Freezes are counted: after two freezes and one thaw the count is 1 and the enemy stays
    // frozen. Surplus thaws stop at zero, so they can't cancel a later freeze.
    m_FreezeCommands = freeze ? m_FreezeCommands + 1 : std::max(0, m_FreezeCommands - 1);
    const bool frozen = m_FreezeCommands >= 1;
    if (frozen == m_IsFrozen) return;
    m_IsFrozen = frozen;
    // The high acceleration makes the agent brake almost at once instead of gliding on; a thaw
    // sets it to 20.
    if (m_Agent) m_Agent->SetAcceleration(frozen ? 1000.f : 20.f);
    if (m_FormationAgent) {
        m_FormationAgent->isStopped(frozen);
        if (!frozen) m_FormationAgent->RecoverPath();
    } else if (m_Agent && m_Agent->isOnNavMesh()) {
        m_Agent->SetStopped(frozen);
    }
    PauseOrResumePosition(frozen);
    // A frozen leader would hold its whole formation in place, so the lead passes on. It gives up
    // its attack point before the successor is promoted, so the point is free by then.
    if (frozen && switchLeader && isLeader()) {
        if (auto successor = m_FormationAgent->SwitchLeader()) {
            auto owner = zombie();
            if (auto mine = behaviour()) mine->ReleaseAttackPoint();
            if (auto other = successor->GetComponent<Zombie>(); other && other->behaviour())
                other->behaviour()->PromoteToLeader(owner);
        }
    }
}

void ZombieMovementBase::PauseOrResumePosition(bool frozen) {
    if (!frozen) {
        m_PositionPaused = false;
        return;
    }
    // Jumps carry on through a freeze; only a stunned walk straight across a link halts where it is.
    auto owner = zombie();
    m_PositionPaused = isChangingPosition() && owner && owner->isStunned() &&
                       m_OffMeshLinkState == OffMeshLinkState::Center && m_IsOnLink;
}

// Returns whether the push was accepted. It is refused when the enemy can't stop, is vaulting, or
// has no suitable ground behind it; a refusal leaves running tweens untouched.
bool ZombieMovementBase::PushTowards(Engine::Vector3 direction, float distance, float duration,
                                     bool isFacingPushSource) {
    auto owner = zombie();
    if (!canBePushed || !canStop() || m_IsJumping || !owner) return false;
    const Engine::Vector3 from = owner->transform().position();
    Engine::Vector3 target = from + UnitOrZero(direction) * distance;
    if (m_Agent) {
        // The target must have walkable ground within 1 unit and a complete path back to the
        // start, so a push can't leave the enemy on an island or beyond a gap it couldn't return
        // from.
        auto hit = Engine::Navigation::SamplePosition(target, 1, m_Agent->areaMask());
        if (!hit) return false;
        const auto back = Engine::Navigation::CalculatePath(hit->position, from, m_Agent->areaMask());
        if (back.status != Engine::NavPathStatus::Complete) return false;
        target = hit->position;
    }
    KillAnimations();
    owner->transform().SetPosition(from);
    // A frozen enemy that isn't stunned accepts the push but stays put: its tweens are stopped and
    // no slide begins.
    if (isFrozen() && !owner->isStunned()) return true;
    // The enemy slides there over the push's time rather than jumping, so the hit reads on screen.
    m_PushLeft = std::max(duration, 0.0001f);
    // The floor on the time keeps this division finite for a push of zero duration. Moving 2 units
    // in 0.5 seconds gives a speed of 4, which StepPush applies frame by frame.
    m_PushVelocity = (target - from) / m_PushLeft;
    if (isFacingPushSource) AnimateRotation(-direction, duration);
    return true;
}

// The agent is off while the tween moves the body, so it can't pull it back to the mesh. Once on
// again it is warped to the target, and the old path is recovered from there.
Engine::Task<> ZombieMovementBase::Teleport(Engine::Vector3 position, float time) {
    if (!m_Agent) co_return;
    m_Agent->SetEnabled(false);
    AnimatePosition(position, time, false);
    co_await WaitForPosition();
    m_Agent->SetEnabled(true);
    m_Agent->Warp(position);
    if (m_FormationAgent) m_FormationAgent->RecoverPath();
}

void ZombieMovementBase::NavigationSetPriority(int priority) {
    if (!m_Agent || isInFormation()) return;
    const float x = (m_Agent->radius() - 0.25f) * 4;
    const int spare = x < 0 ? 100 : static_cast<int>(std::ceil(100 * (1 - std::min(x, 1.f))));
    m_Agent->SetAvoidancePriority(priority + spare);
}

// A leader frees its attack point, then promotes the successor that Disable returns, if there is
// one. A follower just leaves, and if alive has its own behaviour activated, since no leader
// directs it any more.
void ZombieMovementBase::RemoveFromFormation() {
    if (!isInFormation()) return;
    auto owner = zombie();
    auto mine = behaviour();
    if (isLeader()) {
        if (mine) mine->ReleaseAttackPoint();
        if (auto successor = m_FormationAgent->Disable())
            if (auto other = successor->GetComponent<Zombie>(); other && other->behaviour())
                other->behaviour()->PromoteToLeader(owner);
        return;
    }
    m_FormationAgent->Disable();
    if (mine && owner && owner->isAlive()) mine->Activate();
}

Engine::Vector3 ZombieMovementBase::velocity() const {
    // On a straight link the tween moves the body, not the agent, so the walking speed is worked
    // out from the pace and the facing instead.
    if (m_OffMeshLinkState == OffMeshLinkState::Center)
        if (auto owner = zombie()) return owner->transform().forward() * 0.8f * baseSpeed();
    if (!m_Agent || !m_Agent->isOnNavMesh()) return Engine::Vector3(0);
    const float scale = escalatorState == EscalatorState::InDirection ? 0.3f
                        : escalatorState == EscalatorState::Opposite  ? 1.5f
                                                                      : 1.f;
    return m_Agent->velocity() * scale;
}

// Judges by the agent's raw velocity, without the escalator scale. The threshold is the smallest
// normal float, so practically any motion counts, while an agent off the mesh counts as still.
bool ZombieMovementBase::isMoving() const {
    if (!m_Agent || !m_Agent->isOnNavMesh()) return false;
    const Engine::Vector3 v = m_Agent->velocity();
    return glm::dot(v, v) > std::numeric_limits<float>::min();
}

}  // namespace Kelvo
