/*
 * Drives a throwing enemy as a set of coroutine states: Start finds a centre to wander around,
 * Repositioning walks and waits, Preparing lifts a projectile, Throwing releases it, and control
 * returns to Repositioning. A stun parks the enemy in Idle, and LiftedThrow finishes a throw the
 * stun broke off. The states share m_ProjectileInstance with HoldInHand, a routine that runs
 * beside them and keeps the projectile on the hand. Initialize has to run before Activate, because
 * it sets up the throw animation and the pool. The concrete behaviours add their setup and the
 * kind of projectile.
 */
#include "game/mission/enemies/behaviours/throwers/ThrowerZombieBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/Navigation.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/animation/ThrowAnimationSupport.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/weapons/ammo/StunGrenade.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(ThrowerBehaviourResources);
KELVO_REGISTER(RockThrowBehaviour);
KELVO_REGISTER(MolotovThrowBehaviour);

// The header only forward-declares StunTargetedGrenade, so the template call is made here and not
// inline.
Engine::Ref<StunTargetedGrenade> ThrowerBehaviourResources::RentTargetedProjectile(KelvoPool& pool) const {
    return RentProjectile<StunTargetedGrenade>(pool);
}

void ThrowerBehaviourResources::Describe(Engine::Type<ThrowerBehaviourResources>& type) {
    type.Name("Kelvo::ThrowerBehaviourResources")
        .Base<ZombieBehaviourResources>()
        .Field("projectilePrefab", &ThrowerBehaviourResources::m_ProjectilePrefab)
        .Field("poolName", &ThrowerBehaviourResources::m_PoolName);
}

namespace {
// Serves twice: as the wait before another point is picked and as the interval between the checks
// of a walk.
constexpr float kRepickSeconds = 0.3f;
constexpr float kArrivedDistance = 2;
// At this rate a half turn towards the target takes two seconds.
constexpr float kTurnDegreesPerSecond = 90;
/// Checks in a row without a step that end a walk which cannot go on.
constexpr int kStillChecksToStop = 3;
// Measured over one kRepickSeconds interval, so anything slower than about 0.17 units per second
// (0.05 / 0.3) counts as standing still.
constexpr float kStillDistance = 0.05f;
}  // namespace

void ThrowerZombieBehaviour::Describe(Engine::Type<ThrowerZombieBehaviour>& type) {
    type.Name("Kelvo::ThrowerZombieBehaviour")
        .Base<ZombieBehaviour>()
        .Field("throwerResources", &ThrowerZombieBehaviour::m_Resources)
        .Field("projectileRadius", &ThrowerZombieBehaviour::m_ProjectileRadius)
        .Field("projectileTime", &ThrowerZombieBehaviour::m_ProjectileTime)
        .Field("targetHeightOffset", &ThrowerZombieBehaviour::m_TargetHeightOffset)
        .Field("throwRotationSpeed", &ThrowerZombieBehaviour::m_ThrowRotationSpeed)
        .Field("wanderRadius", &ThrowerZombieBehaviour::m_WanderRadius)
        .Field("holdBeforeThrow", &ThrowerZombieBehaviour::m_HoldBeforeThrow);
}

void RockThrowBehaviour::Describe(Engine::Type<RockThrowBehaviour>& type) {
    type.Name("Kelvo::RockThrowBehaviour").Base<ThrowerZombieBehaviour>();
    // The type deduced here is the behaviour, which inherits the setup's fields, so the values
    // land in the behaviour itself and throwSetup() returns them.
    ThrowBehaviourSetup::DescribeSetup(type);
}

void MolotovThrowBehaviour::Describe(Engine::Type<MolotovThrowBehaviour>& type) {
    type.Name("Kelvo::MolotovThrowBehaviour").Base<ThrowerZombieBehaviour>();
    MolotovThrowBehaviourSetup::DescribeSetup(type);
}

// Throwing calls this just before the release, and a second time for the same bottle when a stun
// interrupted the throw.
void MolotovThrowBehaviour::OnProjectileInstantiated(const Engine::Ref<DamagingProjectile>& projectile) {
    ThrowerZombieBehaviourOf::OnProjectileInstantiated(projectile);
    auto molotov = projectile.As<DamagingProjectileMolotov>();
    auto owner = zombie();
    if (!molotov || !owner) return;
    // Assigned from the setup and not scaled in place, so a repeated call gives the same result.
    // With 12 per second and a multiplier of 1.5 the fire deals 18 per second; the duration is not
    // scaled.
    molotov->fireDamagePerSecond = fireDamagePerSecond * owner->damageMultiplier();
    molotov->fireDuration = fireDuration;
}

void ThrowerZombieBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                        Engine::Ref<ZombieSkin> skin) {
    ZombieBehaviour::Initialize(zombie, animator, skin);
    // A pool that is already set is kept; injection through the zombie's map is only the fallback.
    if (zombie && !m_Pool) InjectFromMission(*this, zombie->map());
    m_ThrowAnimation = ThrowAnimationSupport::ForThrower(skin, animator);
    // Makes the pool ahead of the first throw. RentProjectile ensures it again, which adds nothing
    // once the pool holds the template.
    if (m_Resources && m_Pool) m_Resources->EnsurePool(*m_Pool);
}

std::vector<Engine::Ref<ZombieBehaviourResources>> ThrowerZombieBehaviour::GetResources() const {
    auto resources = ZombieBehaviour::GetResources();
    if (m_Resources) resources.push_back(m_Resources);
    return resources;
}

// The base is activated on every call, but the guard lets the hold routine and the Start state
// begin once per activation.
void ThrowerZombieBehaviour::Activate() {
    ZombieBehaviour::Activate();
    if (m_IsActive) return;
    m_IsActive = true;
    // The hold routine belongs to the zombie and not to a state, so it carries on while the states
    // change.
    if (auto owner = zombie()) m_HoldRoutine = owner->StartRoutine(HoldInHand());
    SwitchTo(kStart);
}

void ThrowerZombieBehaviour::Deactivate() {
    ZombieBehaviour::Deactivate();
    // A projectile still in the hand would hang in the air: it goes, and so back to its pool.
    DropHeldProjectile();
    if (!m_IsActive) return;
    if (auto owner = zombie()) owner->StopRoutine(m_HoldRoutine);
    m_IsActive = false;
}

// Names are compared by their text, not by pointer. A name that matches none of the others gives
// Repositioning, the state every interrupted throw can fall back to.
ZombieBehaviour::State ThrowerZombieBehaviour::StateOf(const char* name) {
    const std::string_view which(name);
    if (which == kStart) return {kStart, [this] { return StartState(); }};
    if (which == kPreparing) return {kPreparing, [this] { return Preparing(); }};
    if (which == kThrowing) return {kThrowing, [this] { return Throwing(); }};
    if (which == kIdle) return {kIdle, [this] { return IdleState(); }};
    if (which == kLiftedThrow) return {kLiftedThrow, [this] { return LiftedThrow(); }};
    return {kRepositioning, [this] { return Repositioning(); }};
}

// Null when the zombie, its map or the mission setting is missing. LookAtTarget then ends at once
// and Launch lets the projectile drop.
Engine::Ref<DestroyableObject> ThrowerZombieBehaviour::AttackTarget() const {
    auto owner = zombie();
    auto setting = owner && owner->map() ? owner->map()->missionSetting() : nullptr;
    return setting ? setting->attackTarget() : nullptr;
}

Engine::Task<> ThrowerZombieBehaviour::StartState() {
    co_await Engine::Wait::NextFrame();
    auto owner = zombie();
    if (!owner) co_return;
    // The spawn position is the fallback centre; with a route, the nearest point on it replaces
    // this, so the wandering stays close to the path. The segment and location are required
    // outputs that nothing here reads.
    m_DestinationSearchCenter = owner->transform().position();
    auto points = owner->map() ? owner->map()->spawnPoints() : nullptr;
    if (auto route = points ? points->path() : nullptr) {
        PathSegment segment;
        PathLocation location;
        m_DestinationSearchCenter = route->GetNearestPoint(owner->transform().position(), segment, location);
    }
    m_LastThrowTime = 0;
    SwitchTo(kRepositioning);
}

Engine::Vector3 ThrowerZombieBehaviour::GetDestinationPosition() {
    auto& random = Engine::Random::Shared();
    const float angle = random.Range(0.f, 6.2831853f);
    // The square root spreads the points evenly over the disc; without it they would crowd the
    // centre. With a radius of 4, a draw of 0.25 gives a distance of 2, the circle that holds a
    // quarter of the area.
    const float distance = m_WanderRadius * std::sqrt(random.Range(0.f, 1.f));
    return m_DestinationSearchCenter + Engine::Vector3(std::cos(angle), 0, std::sin(angle)) * distance;
}

Engine::Task<> ThrowerZombieBehaviour::Repositioning() {
    auto owner = zombie();
    // A reference to the behaviour's own setup, so a value overridden during the mission counts
    // from the next read.
    const ThrowBehaviourSetup& setup = throwSetup();
    while (owner && owner->isAlive()) {
        const Engine::Vector3 picked = GetDestinationPosition();
        // The sample only decides whether the pick is usable; the enemy walks to the picked point
        // itself. The wait before the next try keeps the loop from spinning within one frame.
        if (!Engine::Navigation::SamplePosition(picked, 10, 0xFFFFFFFFu)) {
            co_await Engine::Wait::Seconds(kRepickSeconds);
            continue;
        }
        co_await LookAtTarget();
        if (auto movement = owner->movement()) {
            movement->Resume();
            movement->NavigationSetTarget(picked);
        }
        co_await WalkTo(picked);
        // Needed after a walk that gave up as well, since the movement still has the unreached
        // point as its target.
        if (auto movement = owner->movement()) movement->StopMoving();
        const double now = Engine::Time::time();
        // The pause is capped at one second, so it may end before the next throw is due. One
        // second after a throw, with a minimum of 3, two seconds remain: after at most one of them
        // the check below fails, and the enemy walks to another point.
        const float pause = std::min(Engine::Random::Shared().Range(
                                         0.f, static_cast<float>(setup.minTimeBetweenThrows - (now - m_LastThrowTime))),
                                     1.f);
        double nextThrowTime = now + pause;
        while (Engine::Time::time() < nextThrowTime) {
            // A stun holds the pause.
            if (owner->isStunned()) nextThrowTime += Engine::Time::deltaTime();
            co_await Engine::Wait::NextFrame();
        }
        if (Engine::Time::time() - m_LastThrowTime >= setup.minTimeBetweenThrows) {
            // Stamped when the preparation starts, not at the release, so the minimum time runs
            // from one preparation to the next.
            m_LastThrowTime = Engine::Time::time();
            co_return SwitchTo(kPreparing);
        }
    }
}

// Being near is not enough: the movement must also allow a stop. A missing zombie counts as
// arrived, so that a caller waiting for arrival doesn't wait forever.
bool ThrowerZombieBehaviour::Arrived(Engine::Vector3 point) const {
    auto owner = zombie();
    return !owner || (Engine::Vectors::DistancePlanar(owner->transform().position(), point) <= kArrivedDistance &&
                      (!owner->movement() || owner->movement()->canStop()));
}

// Expects a zombie to be there; Repositioning calls it only while it has one.
Engine::Task<> ThrowerZombieBehaviour::WalkTo(Engine::Vector3 point) {
    auto owner = zombie();
    // One that others or the scenery keep from its point stops where it stands, or it would never throw again.
    Engine::Vector3 last = owner->transform().position();
    // Any real step resets the count, so only three still checks in a row, about 0.9 seconds, end
    // the walk. Arrival is tested before the first wait, so a point already reached costs no time.
    for (int still = 0; still < kStillChecksToStop && !Arrived(point);) {
        co_await Engine::Wait::Seconds(kRepickSeconds);
        const Engine::Vector3 now = owner->transform().position();
        still = Engine::Vectors::DistancePlanar(now, last) < kStillDistance ? still + 1 : 0;
        last = now;
    }
}

// Turns a little each frame and reads the target's position anew each time, so it follows a target
// that moves. It ends within half a degree of the wanted facing.
Engine::Task<> ThrowerZombieBehaviour::LookAtTarget() {
    auto owner = zombie();
    auto target = AttackTarget();
    if (!owner || !target) co_return;
    for (;;) {
        Engine::Vector3 towards = target->transform().position() - owner->transform().position();
        // Only the heading may change; a target higher or lower must not tilt the body.
        towards.y = 0;
        // Right above or below the target there is no heading, and normalizing a zero vector would
        // give invalid numbers.
        if (glm::length(towards) < 1e-4f) co_return;
        const Engine::Quaternion wanted = Engine::Quaternions::LookRotation(glm::normalize(towards));
        const Engine::Quaternion current = owner->transform().rotation();
        if (Engine::Quaternions::Angle(current, wanted) <= 0.5f) co_return;
        owner->transform().SetRotation(
            Engine::Quaternions::RotateTowards(current, wanted, kTurnDegreesPerSecond * Engine::Time::deltaTime()));
        co_await Engine::Wait::NextFrame();
    }
}

Engine::Task<> ThrowerZombieBehaviour::Preparing() {
    co_await LookAtTarget();
    // Without the animation or the right arm there is nothing to throw with, so the enemy goes
    // back to walking.
    if (!m_ThrowAnimation || RightArmDetached()) co_return SwitchTo(kRepositioning);
    co_await Engine::Wait::Until([this] { return !m_ThrowAnimation || m_ThrowAnimation->IsIdle(); });
    if (!m_ThrowAnimation) co_return SwitchTo(kRepositioning);
    m_ThrowAnimation->Pickup();
    auto owner = zombie();
    // Started on the zombie as its own routine, because it has to outlast this state: the
    // permission to throw may come when Throwing is already running.
    owner->StartRoutine(AllowThrowAfter(Engine::Random::Shared().Range(m_HoldBeforeThrow.x, m_HoldBeforeThrow.y)));
    // The projectile is taken only once the arm lifts, since HoldInHand keeps it on the hand only
    // while the animation is lifting or pushing.
    co_await Engine::Wait::Until([this] { return !m_ThrowAnimation || m_ThrowAnimation->IsLifting(); });
    TakeProjectile();
    SwitchTo(kThrowing);
}

// With no delay, as with the default hold of {0, 0}, the throw is allowed at once. Otherwise the
// delay counts from the moment the animation starts pushing.
Engine::Task<> ThrowerZombieBehaviour::AllowThrowAfter(float delay) {
    if (delay > 0) {
        co_await Engine::Wait::Until([this] { return !m_ThrowAnimation || m_ThrowAnimation->IsPushing(); });
        co_await Engine::Wait::Seconds(delay);
    }
    if (m_ThrowAnimation) m_ThrowAnimation->AllowThrow();
}

void ThrowerZombieBehaviour::TakeProjectile() {
    // A full pool gives nothing: this throw is skipped.
    m_ProjectileInstance = RentProjectile();
    if (!m_ProjectileInstance) return;
    // A pooled projectile may carry the state of its last flight, so it is reset before anything
    // else is set on it.
    m_ProjectileInstance->Reset();
    PlaceInHand();
    if (auto health = m_ProjectileInstance->destroyableObject()) {
        // The maximum comes first, so that the refill works from this setup's projectileHealth.
        health->maxHP(throwSetup().projectileHealth);
        health->Init();
        health->Refill(1);
        health->BeginActive();
    }
}

void ThrowerZombieBehaviour::PlaceInHand() const {
    auto contact = m_ProjectileInstance && m_ThrowAnimation ? m_ThrowAnimation->projectileContactPoint() : nullptr;
    if (!contact) return;
    const auto& hand = *contact;
    // Raised by its radius along the hand's up direction, so that the projectile rests on the
    // contact point and is not centred in it.
    m_ProjectileInstance->transform().SetPositionAndRotation(hand.position() + hand.up() * m_ProjectileRadius,
                                                             hand.rotation());
}

Engine::Task<> ThrowerZombieBehaviour::HoldInHand() {
    for (;;) {
        // Waits for the end of the frame so that the projectile follows the pose the hand has by
        // then. The loop has no exit of its own; Deactivate stops it.
        co_await Engine::Wait::EndOfFrame();
        if (m_IsActive && m_ProjectileInstance && m_ThrowAnimation && HeldProjectileAlive() &&
            !m_ProjectileInstance->isLaunched() && (m_ThrowAnimation->IsLifting() || m_ThrowAnimation->IsPushing()))
            PlaceInHand();
    }
}

// A projectile without a destroyable object counts as not alive, so it is neither held, thrown nor
// discarded.
bool ThrowerZombieBehaviour::HeldProjectileAlive() const {
    auto health = m_ProjectileInstance ? m_ProjectileInstance->destroyableObject() : nullptr;
    return health && health->isAlive();
}

bool ThrowerZombieBehaviour::RightArmDetached() const {
    auto owner = zombie();
    return owner && owner->IsLimbDetached(Limb::Right | Limb::Arm);
}

Engine::Task<> ThrowerZombieBehaviour::Throwing() {
    if (m_ProjectileInstance) OnProjectileInstantiated(m_ProjectileInstance);
    // Recovering marks the moment of release. A lost arm or a projectile shot in the hand ends the
    // wait early.
    while (m_ProjectileInstance && m_ThrowAnimation && !m_ThrowAnimation->IsRecovering() && !RightArmDetached() &&
           HeldProjectileAlive())
        co_await Engine::Wait::NextFrame();
    // A projectile that was shot is not launched. After a lost arm it still is, and Launch then
    // lets it fall.
    if (HeldProjectileAlive()) Launch();
    // From here the projectile is on its own; clearing the reference keeps the hold routine and a
    // later drop away from it.
    m_ProjectileInstance = nullptr;
    co_await Engine::Wait::Seconds(1);
    SwitchTo(kRepositioning);
}

void ThrowerZombieBehaviour::Launch() {
    auto owner = zombie();
    if (!owner) return;
    const float damage = throwSetup().impactDamage * owner->damageMultiplier();
    const Engine::Ref<IGameEntity> thrower(owner);
    auto target = AttackTarget();
    if (RightArmDetached() || !target) {
        // No velocity and no spin: the projectile simply falls, but it still carries its damage
        // and its thrower.
        m_ProjectileInstance->Fire(Engine::Vector3(0), Engine::Vector3(0), damage, thrower);
    } else {
        const Engine::Vector3 aim = target->GetCenterPosition() + Engine::Vectors::up * m_TargetHeightOffset;
        const Engine::Vector3 from = m_ProjectileInstance->transform().position();
        const float t = m_ProjectileTime;
        // Solves distance = v * t + g * t * t / 2 for v, with gravity as a signed value along up.
        // For a target 15 away at the same height, t = 1.5 and gravity -10, this gives 10 forward
        // and 7.5 up. The aim is where the target stands now; its movement is not led.
        const Engine::Vector3 velocity =
            (aim - from) / t - Engine::Vectors::up * (m_ProjectileInstance->gravity() * t / 2);
        auto& random = Engine::Random::Shared();
        Engine::Vector3 axis(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
        // Three draws near zero leave no direction to normalize, so the spin then goes around the
        // up axis.
        axis = glm::length(axis) > 1e-4f ? glm::normalize(axis) : Engine::Vectors::up;
        m_ProjectileInstance->Fire(velocity, axis * m_ThrowRotationSpeed, damage, thrower);
    }
    ProjectileThrew.Raise(m_ProjectileInstance);
}

// The member is emptied first, so whatever Discard sets off already finds the hand empty. A
// projectile that has been launched or shot is left alone.
void ThrowerZombieBehaviour::DropHeldProjectile() {
    auto held = std::move(m_ProjectileInstance);
    m_ProjectileInstance = nullptr;
    auto health = held ? held->destroyableObject() : nullptr;
    if (held && !held->isLaunched() && health && health->isAlive()) held->Discard();
}

// Never finishes by itself; the end of the stun or another switch replaces it.
Engine::Task<> ThrowerZombieBehaviour::IdleState() {
    for (;;) co_await Engine::Wait::NextFrame();
}

void ThrowerZombieBehaviour::OnStunStateChange(bool stunned) {
    if (stunned) {
        m_RoutineBeforeStun = stateName();
        // A throw that was already resumed once is given up at the next stun. LiftedThrow is not
        // among the names resumed below, so its projectile would otherwise stay in the hand.
        if (InState(kLiftedThrow)) DropHeldProjectile();
        return SwitchTo(kIdle);
    }
    // A string_view must not be built from a null pointer, hence the empty text.
    const std::string_view before = m_RoutineBeforeStun ? m_RoutineBeforeStun : "";
    m_RoutineBeforeStun = nullptr;
    // A stun early in Preparing, before a projectile was taken, has nothing to finish. One shot
    // during the stun leads back to walking as well.
    if ((before == kPreparing || before == kThrowing) && m_ProjectileInstance)
        return SwitchTo(HeldProjectileAlive() ? kLiftedThrow : kRepositioning);
    SwitchTo(kRepositioning);
}

Engine::Task<> ThrowerZombieBehaviour::LiftedThrow() {
    co_await LookAtTarget();
    if (m_ThrowAnimation) m_ThrowAnimation->ThrowGrenade();
    // Runs the throw inside this state instead of switching to Throwing, so the state's name still
    // tells a second stun that this throw was a resumed one.
    co_await Throwing();
}

}  // namespace Kelvo
