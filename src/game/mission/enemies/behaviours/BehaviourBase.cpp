/*
 * Takes an enemy through four named states: wait for an attack point, navigate to it, prepare,
 * attack. A coroutine carries each state, while `Update` watches from outside and switches state
 * when the enemy reaches its point or has been in the attack area for over a second. Both sides
 * share `m_AttackPoint` and the reached flags, which can change during a wait. Damage comes apart
 * from the routines: the animator's damage frame event calls `PerformAttack`. `Initialize` must
 * come before `Activate`, since it finds the target and subscribes to the events.
 */
#include "game/mission/enemies/behaviours/BehaviourBase.h"

#include <cmath>
#include <limits>

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/mission/allies/TailgateStageController.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"

namespace Kelvo {

KELVO_REGISTER(BehaviourBase);

namespace {

// Arrival time while outside the attack area: no clock passes it, so the one-second test fails
// until an entry is stamped.
constexpr double kOutside = std::numeric_limits<float>::max();

float Planar(const Engine::Vector3& a, const Engine::Vector3& b) {
    return glm::length(Engine::Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace

BehaviourBase::~BehaviourBase() { Unsubscribe(); }

// Works on the zombie and animator held now, so `Initialize` calls it before handing the new pair
// to the base class.
void BehaviourBase::Unsubscribe() {
    if (auto owner = zombie()) owner->Killed.Remove(this, &BehaviourBase::OnZombieDied);
    if (animator()) animator()->AttackDamageFramePlayed.Remove(this, &BehaviourBase::OnAttackDamageFramePlayed);
}

// May run again on the same object, so old subscriptions go first and the target and reached flags
// are reset. `zombie` must not be null; `animator` may be. Without a mission setting or target
// there is nothing to attack.
void BehaviourBase::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                               Engine::Ref<ZombieSkin> skin) {
    Unsubscribe();
    ZombieBehaviour::Initialize(zombie, animator, std::move(skin));
    m_AttackTarget = nullptr;
    m_CanAttackOnRun = false;
    if (auto setting = zombie->map() ? zombie->map()->missionSetting() : nullptr)
        if (auto target = setting->attackTarget()) {
            m_AttackTarget = target->GetComponent<AttackTarget>();
            // A target on a moving stage (the tailgate, whose stage holds it) is struck on the run.
            m_CanAttackOnRun = static_cast<bool>(target->GetComponentInParent<TailgateStageController>());
        }
    m_AttackTargetReached = false;
    m_AttackAreaReached = false;
    m_AttackAreaReachedTime = kOutside;
    const float bonus = missionSettings() ? missionSettings()->enemyMovementBonusFromPlayer() : 0.f;
    // With no bonus the point counts as reached within 0.43; a bonus of 0.65 gives 0.43 + 0.5 *
    // 2.57 = 1.715, and 1.3 gives 3.
    m_PointReachedDistance = 0.43f + (bonus / 1.3f) * 2.57f;
    zombie->Killed.Add(this, &BehaviourBase::OnZombieDied);
    if (animator) animator->AttackDamageFramePlayed.Add(this, &BehaviourBase::OnAttackDamageFramePlayed);
    const auto& kind = zombie->zombieType();
    // A kind with an attack distance of 3 strikes from 3, or from 5 on the run. The flag is read
    // here once; changing it later leaves the range as it is.
    m_AttackRange = (kind ? kind->attackDistance : 2.75f) + (m_CanAttackOnRun ? 2.f : 0.f);
}

void BehaviourBase::Activate() {
    ZombieBehaviour::Activate();
    FreeAttackPoint();
    SwitchState({kWaitForFreeAttackPoint, [this] { return WaitForFreeAttackPoint(); }});
}

void BehaviourBase::OnZombieDied(const Engine::Ref<IKillableEntity>& /*entity*/,
                                 const std::optional<DamageInfo>& /*damage*/) {
    if (auto owner = zombie()) owner->Killed.Remove(this, &BehaviourBase::OnZombieDied);
}

// Preparing counts too, so `Update` does not restart a preparation that is still waiting.
bool BehaviourBase::isAttacking() const { return InState(kAttack) || InState(kPrepareForAttack); }

bool BehaviourBase::FollowsLeaderWithPoint() const {
    auto owner = zombie();
    auto head = leader();
    return owner && owner->movement() && owner->movement()->isFollower() && head && head->behaviour() &&
           head->behaviour()->attackPoint();
}

// A follower whose leader holds a point gets the leader's distance, not its own. Without a point
// the answer is infinity, so a comparison with the reach fails with no check of its own.
float BehaviourBase::distanceToTargetPoint() const {
    auto owner = zombie();
    if (FollowsLeaderWithPoint()) {
        auto head = leader();
        return glm::distance(head->transform().position(), head->behaviour()->attackPoint()->position());
    }
    if (!m_AttackPoint || !m_AttackPoint->target() || !owner) return std::numeric_limits<float>::infinity();
    return glm::distance(owner->transform().position(), m_AttackPoint->position());
}

// In formation two distances must both be small: the leader's to its point and the follower's to
// its place. With a reach of 0.43, a leader at 0.3 and a follower at 0.6 have not arrived. Failing
// that, a follower can still arrive at a point of its own.
bool BehaviourBase::attackTargetReached() const {
    auto owner = zombie();
    if (owner && owner->movement() && owner->movement()->isFollower()) {
        if (FollowsLeaderWithPoint()) {
            const float toPlace = glm::distance(owner->transform().position(), owner->movement()->targetInFormation());
            if (distanceToTargetPoint() < m_PointReachedDistance && toPlace < m_PointReachedDistance) return true;
        }
        if (!m_AttackPoint || !m_AttackPoint->target()) return false;
        return glm::distance(owner->transform().position(), m_AttackPoint->position()) < m_PointReachedDistance;
    }
    return distanceToTargetPoint() < m_PointReachedDistance;
}

bool BehaviourBase::isInAttackAreaForSecond() const {
    return m_AttackAreaReached && Engine::Time::time() > m_AttackAreaReachedTime + 1;
}

bool BehaviourBase::isInAttackRange() const {
    auto owner = zombie();
    if (!owner || !m_AttackPoint || !m_AttackPoint->target() || !m_AttackTarget) return false;
    const Engine::Vector3 target = m_AttackPoint->targetPosition();
    const Engine::Vector3 position = owner->transform().position();
    // Height has its own limit of at most 2: with a range of 2.75, a target 2.1 above is out of
    // reach though the straight distance would allow it.
    if (std::abs(target.y - position.y) >= std::min(m_AttackRange, 2.f)) return false;
    const Engine::Vector3 offset = target - position;
    if (glm::dot(offset, offset) >= m_AttackRange * m_AttackRange) return false;
    auto victim = m_AttackTarget->owner();
    auto health = victim ? victim->destroyableObject() : nullptr;
    return health && health->isAlive();
}

// Arrival acts on the change: the frame that finds the point reached starts the preparation, and
// later frames return early. An enemy short of its point goes on to the area check.
void BehaviourBase::Update() {
    ZombieBehaviour::Update();
    auto owner = zombie();
    if (!owner) return;
    if (m_AttackTarget) {
        const bool inArea = m_AttackTarget->IsInAttackArea(owner->transform().position());
        if (inArea != m_AttackAreaReached) {
            m_AttackAreaReached = inArea;
            m_AttackAreaReachedTime = inArea ? Engine::Time::time() : kOutside;
        }
    }
    const bool reached = attackTargetReached();
    if (reached != m_AttackTargetReached) {
        m_AttackTargetReached = reached;
        if (reached && !isAttacking()) SwitchToPrepare();
        if (reached) return;
    } else if (reached) {
        return;
    }
    if (!isInAttackAreaForSecond() || isAttacking()) return;
    // A task walks this enemy now (its way, an idle stroll): a navigation started from here would send it to where
    // it stands, or to a place of its own by the target, and the task would never get it anywhere.
    if (!isActive() && !m_AttackPoint && owner->activeTask()) return;
    if (isInAttackRange()) {
        SwitchToPrepare();
        return;
    }
    // The next look for a better point comes a second later at the earliest.
    m_AttackAreaReachedTime = Engine::Time::time();
    FindBetterAttackTarget();
    SwitchToNavigation();
}

void BehaviourBase::SwitchToNavigation() {
    SwitchState({kNavigation, [this] { return NavigationRoutine(); }});
}

void BehaviourBase::SwitchToPrepare() {
    SwitchState({kPrepareForAttack, [this] { return PrepareForAttack(); }});
}

void BehaviourBase::SwitchToAttack() {
    SwitchState({kAttack, [this] { return AttackRoutine(); }});
}

Engine::Task<> BehaviourBase::WaitForFreeAttackPoint() {
    for (;;) {
        auto owner = zombie();
        if (!owner) co_return;
        // A point that someone else occupies by now does not count as held. With none to reserve,
        // the search repeats every 0.1 seconds.
        if (!m_AttackPoint || m_AttackPoint->occupiedBy().object() != owner.get()) m_AttackPoint = ReserveNearPoint();
        if (m_AttackPoint) break;
        co_await Engine::Wait::Seconds(0.1);
    }
    SwitchToNavigation();
}

Engine::Task<> BehaviourBase::NavigationRoutine() {
    auto owner = zombie();
    if (!owner) co_return;
    if (auto movement = owner->movement()) movement->Resume();
    // Cleared so that an enemy already at its point counts as arriving again in `Update`, which
    // then starts the next attack.
    m_AttackTargetReached = false;
    co_await Engine::Wait::NextFrame();
    co_await RecomputingPath();
}

Engine::Ref<AttackTargetPoint> BehaviourBase::ReserveNearPoint() const {
    auto owner = zombie();
    if (!owner || !m_AttackTarget) return nullptr;
    // -1 has all bits set, so no area is ruled out when there is no agent to ask.
    const int mask = owner->movement() && owner->movement()->agent() ? static_cast<int>(owner->navMeshAreaMask()) : -1;
    return m_AttackTarget->ReserveNearFreePosition(owner, owner->transform().position(), mask, attackPointsFilter());
}

// Sets a path, then checks it every 0.1 seconds. Without a point the goal is the zombie's own
// position, and the routine ends at the first check that still finds none.
Engine::Task<> BehaviourBase::RecomputingPath() {
    for (;;) {
        auto owner = zombie();
        if (!owner || !owner->isAlive()) co_return;
        auto movement = owner->movement();
        const Engine::Vector3 goal = m_AttackPoint ? m_AttackPoint->position() : owner->transform().position();
        const bool boss =
            owner->zombieType() && owner->zombieType()->enemyCharacterType == ZombieType::EnemyCharacterType::Boss;
        if (movement) {
            movement->NavigationSetPriority(m_AttackPoint && !boss ? m_AttackPoint->index : 0);
            movement->NavigationSetTarget(goal);
        }
        for (;;) {
            co_await Engine::Wait::Seconds(0.1);
            owner = zombie();
            if (!m_AttackPoint || !owner) co_return;
            // The point moves with the target: a new path once the old goal no longer leads there.
            const Engine::Vector3 velocity = movement ? movement->velocity() : Engine::Vector3(0);
            // The point is read afresh, so one swapped by `FindBetterAttackTarget` is noticed too.
            // Speed is compared squared: below 0.1 units per second the enemy gets a new path even
            // if the goal has not moved.
            if (ShouldRecomputePath(goal, m_AttackPoint->position()) || glm::dot(velocity, velocity) < 0.01f) break;
        }
    }
}

Engine::Task<> BehaviourBase::PrepareForAttack() {
    co_await Engine::Wait::NextFrame();
    for (;;) {
        auto owner = zombie();
        if (!owner) co_return;
        auto movement = owner->movement();
        if ((movement && movement->canStop()) || isInAttackRange()) break;
        co_await Engine::Wait::NextFrame();
    }
    // A random pause of up to 0.3 seconds spreads the swings of enemies that arrive together. The
    // zombie may die meanwhile, hence the new check after it.
    co_await Engine::Wait::Seconds(Engine::Random::Shared().Range(0.f, 0.3f));
    if (auto owner = zombie(); owner && owner->isAlive()) SwitchToAttack();
}

Engine::Task<> BehaviourBase::AttackRoutine() {
    for (;;) {
        auto owner = zombie();
        if (!owner) co_return;
        auto movement = owner->movement();
        if (!m_CanAttackOnRun && movement) movement->StopMoving();
        // Checked before each swing; `isInAttackRange` also guarantees the attack point used
        // below. Just after a swing the one-second test fails, so a standing enemy short of its
        // point goes looking for a better one.
        if (!((attackTargetReached() || isInAttackAreaForSecond() || m_CanAttackOnRun) && isInAttackRange() &&
              owner->isAlive())) {
            FindBetterAttackTarget();
            if (movement) movement->Resume();
            SwitchToNavigation();
            co_return;
        }
        Engine::Vector3 direction = m_AttackPoint->targetPosition() - owner->transform().position();
        direction.y = 0;
        // Each frame closes a share of the remaining angle: at 0.02 seconds a frame that is 5 *
        // 0.02 = 0.1, so 50 degrees become 45, then 40.5, until 5 or less remain.
        while (Engine::Vectors::AnglePlanar(owner->transform().forward(), direction) > 5) {
            const auto look = Engine::Quaternions::LookRotation(glm::normalize(direction));
            owner->transform().SetRotation(
                Engine::Quaternions::Slerp(owner->transform().rotation(), look, 5 * Engine::Time::deltaTime()));
            co_await Engine::Wait::NextFrame();
            owner = zombie();
            if (!owner) co_return;
        }
        m_AttackPosition = owner->transform().position();
        // Cleared before `Attack`: if the callback came at once, clearing it afterwards would lose
        // the end of the swing and the wait would go on.
        m_AttackEnded = false;
        if (animator())
            animator()->Attack(!m_CanAttackOnRun, [weak = Engine::Weak<BehaviourBase>(this)] {
                if (auto self = weak.Lock()) self->m_AttackEnded = true;
            });
        else
            m_AttackEnded = true;
        // A swing takes a frame at least, even one whose clip ends as it starts.
        if (m_CanAttackOnRun)
            co_await AttackOnTheRun();
        else
            do co_await Engine::Wait::NextFrame();
            while (!m_AttackEnded);
        m_AttackAreaReachedTime = Engine::Time::time();
    }
}

Engine::Task<> BehaviourBase::AttackOnTheRun() {
    // The swing goes on while the enemy keeps after its point.
    auto chase = zombie()->StartRoutine(RecomputingPath());
    while (!m_AttackEnded && chase.IsRunning()) co_await Engine::Wait::NextFrame();
    // When the swing ends first, the chase is still running and would go on steering beside the
    // next one. When the chase ends first, `AttackRoutine` goes back to its checks.
    chase.Stop();
}

// The range to the target was checked before the swing and is not measured again; what counts here
// is how far the zombie itself has moved over the ground.
void BehaviourBase::PerformAttack() {
    auto owner = zombie();
    if (!owner || !m_AttackTarget) return;
    // A zombie pushed away from where its swing began strikes the air.
    if (Planar(owner->transform().position(), m_AttackPosition) >= (m_CanAttackOnRun ? 5.f : 1.f)) return;
    auto victim = m_AttackTarget->owner();
    auto health = victim ? victim->destroyableObject() : nullptr;
    if (!health) return;
    DamageInfo hit;
    hit.damageAmount = owner->damage();
    hit.damageFrom = owner;
    health->DoDamage(hit);
}

bool BehaviourBase::IsInView(const AttackTargetPoint& candidate) const {
    auto owner = zombie();
    if (!owner || !m_AttackPoint) return false;
    if (auto filter = attackPointsFilter(); filter && !filter(candidate)) return false;
    const Engine::Vector3 held = m_AttackPoint->direction();
    const Engine::Vector3 toCandidate = candidate.position() - owner->transform().position();
    // Seen from the zombie, the candidate must lie within 25 degrees of the held point's
    // direction, and the two points' directions must differ by less than 70. One 20 degrees off
    // whose own direction differs by 90 is refused.
    return Engine::Vectors::AnglePlanar(held, toCandidate) < 25 &&
           Engine::Vectors::AnglePlanar(held, candidate.direction()) < 70;
}

// Takes the first free point in view, or else trades points with a plain walker still far from its
// own. When neither turns up, the present point is kept.
void BehaviourBase::FindBetterAttackTarget() {
    auto owner = zombie();
    if (!owner || !m_AttackTarget) return;
    // A follower goes its own way to a point of its own.
    if (owner->movement() && owner->movement()->isFollower()) {
        LeaveFormation();
        m_Leader = nullptr;
        m_AttackPoint = nullptr;
        SwitchAttackPoint(ReserveNearPoint());
        return;
    }
    // Without a point there is nothing to measure the view from: a free point near the zombie will do, and the
    // next search tries again when there is none.
    if (!m_AttackPoint || !m_AttackPoint->target()) {
        m_AttackPoint = nullptr;
        SwitchAttackPoint(ReserveNearPoint());
        return;
    }
    auto candidates = m_AttackTarget->GetPositions([this, filter = attackPointsFilter()](const AttackTargetPoint& p) {
        return IsInView(p) && (!filter || filter(p));
    });
    for (const auto& candidate : candidates) {
        if (candidate->isFree() && candidate != m_AttackPoint) {
            SwitchAttackPoint(candidate);
            return;
        }
    }
    for (const auto& candidate : candidates) {
        auto occupant = candidate->occupiedBy().As<Zombie>();
        if (!occupant || occupant.get() == owner.get()) continue;
        auto other = occupant->behaviour();
        // Only the plain walker gives its point away; special behaviours keep theirs.
        if (!other) continue;
        const ZombieBehaviour& held = *other;
        // The exact type is compared, so kinds derived from `BehaviourBase` are passed over and
        // the cast below is valid.
        if (typeid(held) != typeid(BehaviourBase)) continue;
        auto* walker = static_cast<BehaviourBase*>(other.get());
        // The walker must still hold this very point and be more than 5 units from it: at 6 it
        // trades, at 5 it keeps the point.
        if (walker->m_AttackPoint != candidate || walker->distanceToTargetPoint() <= 5) continue;
        // Kept in a local because `FreeAttackPoint` gives the point up. Both points are freed
        // before either is handed over, so neither zombie is given one the other still occupies.
        auto mine = m_AttackPoint;
        candidate->Free(occupant);
        FreeAttackPoint();
        walker->SwitchAttackPoint(mine);
        SwitchAttackPoint(candidate);
        return;
    }
}

}  // namespace Kelvo
