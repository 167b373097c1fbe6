/*
 * Runs a boss through three states that hand over to each other: walking in NavigationRoutine,
 * standing to face its target in Stop, and throwing in StopAndThrowGrenade. The walk and the stop
 * both poll m_AttackTime and go over to the throw once it has passed; otherwise reaching the goal
 * leads to the stop, and the stop leads back to the walk. Initialize supplies the animation and
 * the pool that the throw uses, while Activate draws the first attack time. Activate also starts
 * ArmorRegeneration, which runs beside the states and waits on m_ArmorRegenerationTime.
 */
#include "game/mission/enemies/bosses/StunBruteBossBehaviour.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/Navigation.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/animation/ThrowAnimationSupport.h"
#include "game/mission/enemies/behaviours/throwers/ThrowerBehaviourResources.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/weapons/EmptyWeapon.h"
#include "game/mission/weapons/ammo/StunGrenade.h"

namespace Kelvo {

KELVO_REGISTER(StunBruteBossSpawnData);
KELVO_REGISTER(StunBruteBossBehaviour);

namespace {
// A boss facing 90 degrees away turns for just over a second: 85 degrees at 80 per second, as the
// last 5 already count as facing.
constexpr float kTurnDegreesPerSecond = 80;
constexpr float kFacingDegrees = 5;
}  // namespace

void StunBruteBossSpawnData::Describe(Engine::Type<StunBruteBossSpawnData>& type) {
    type.Name("Kelvo::StunBruteBossSpawnData")
        .Base<IZombieBehaviourSpawnData>()
        .Field("bossPathSupplier", &StunBruteBossSpawnData::m_BossPathSupplier);
}

void StunBruteBossBehaviour::Describe(Engine::Type<StunBruteBossBehaviour>& type) {
    type.Name("Kelvo::StunBruteBossBehaviour")
        .Base<BehaviourBase>()
        .Field("throwerResources", &StunBruteBossBehaviour::m_Resources)
        .Field("objectGravity", &StunBruteBossBehaviour::m_ObjectGravity)
        .Field("objectTimeToReachTarget", &StunBruteBossBehaviour::m_ObjectTimeToReachTarget);
    // The tunable numbers sit in the StunBruteBossSetup base, which registers them here as fields
    // of this behaviour.
    StunBruteBossSetup::DescribeSetup(type);
}

// The thrower resources are added only when set, so this class puts no null entry in the list.
std::vector<Engine::Ref<ZombieBehaviourResources>> StunBruteBossBehaviour::GetResources() const {
    auto resources = BehaviourBase::GetResources();
    if (m_Resources) resources.push_back(m_Resources);
    return resources;
}

// Data of another type is ignored and the earlier m_SpawnData stays.
void StunBruteBossBehaviour::Setup(const Engine::Ref<IZombieBehaviourSpawnData>& spawnData) {
    if (auto data = spawnData.As<StunBruteBossSpawnData>()) m_SpawnData = data;
}

void StunBruteBossBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                        Engine::Ref<ZombieSkin> skin) {
    BehaviourBase::Initialize(zombie, animator, skin);
    // Skipped when a pool is already there, so a repeated Initialize keeps it. It has to come
    // before EnsurePool below, which needs m_Pool.
    if (zombie && !m_Pool) InjectFromMission(*this, zombie->map());
    m_ThrowAnimation = ThrowAnimationSupport::ForThrower(skin, animator);
    // Bounds the configured rate, so that ArmorRegeneration cannot pass a negative amount to
    // Refill.
    armorRegenerationPercentPerSecond = std::clamp(armorRegenerationPercentPerSecond, 0.f, 100.f);
    if (m_Resources && m_Pool) m_Resources->EnsurePool(*m_Pool);
    m_CurrentWaypointIndex = 0;
    m_Throws = 0;
}

void StunBruteBossBehaviour::Activate() {
    BehaviourBase::Activate();
    auto owner = zombie();
    if (!owner) return;
    ClearAttackTargetReached();
    DrawAttackTime();
    m_ArmorRegenerationTime = Engine::Time::time() + armorRegenerationTime;
    if (auto health = owner->destroyableObject()) {
        // Removing first keeps a repeated Activate from subscribing the handler twice.
        health->HealthChanged.Remove(this, &StunBruteBossBehaviour::OnHealthChanged);
        health->HealthChanged.Add(this, &StunBruteBossBehaviour::OnHealthChanged);
    }
    // The handle may still belong to an earlier activation; two routines side by side would refill
    // the armour twice per frame.
    owner->StopRoutine(m_ArmorRegeneration);
    // The walker's first state reserves the attack point and then walks through this class's navigation.
    m_ArmorRegeneration = owner->StartRoutine(ArmorRegeneration());
}

void StunBruteBossBehaviour::Deactivate() {
    BehaviourBase::Deactivate();
    // Dropped before the owner check, so the reference goes even when the zombie is already gone.
    m_HeldGrenade = {};
    auto owner = zombie();
    if (!owner) return;
    if (auto health = owner->destroyableObject())
        health->HealthChanged.Remove(this, &StunBruteBossBehaviour::OnHealthChanged);
    owner->StopRoutine(m_ArmorRegeneration);
}

// Puts the refill off by the full delay, whatever the size of the change: with 5 seconds, a change
// at time 12 holds the refill back until 17.
void StunBruteBossBehaviour::OnHealthChanged(const std::optional<DamageInfo>& /*hit*/) {
    m_ArmorRegenerationTime = Engine::Time::time() + armorRegenerationTime;
}

// Stores a point in time, not a countdown: with the defaults 5 and 10, a draw at time 20 gives a
// throw between 25 and 30. Once passed, it stays due until drawn anew.
void StunBruteBossBehaviour::DrawAttackTime() {
    m_AttackTime = Engine::Time::time() + Engine::Random::Shared().Range(attackMinTime, attackMaxTime);
}

bool StunBruteBossBehaviour::ThrowTimeHasCome() const { return Engine::Time::time() >= m_AttackTime; }

// The string_view compares characters rather than pointers. A name that is neither kStop nor
// kThrow leads to navigation.
void StunBruteBossBehaviour::SwitchTo(const char* name) {
    if (std::string_view(name) == kStop) return SwitchState({kStop, [this] { return Stop(); }});
    if (std::string_view(name) == kThrow) return SwitchState({kThrow, [this] { return StopAndThrowGrenade(); }});
    SwitchToNavigation();
}

// Call this once per walk, since a successful call also moves the waypoint on: with three
// waypoints the index runs 0, 1, 2, 0.
Engine::Vector3 StunBruteBossBehaviour::GetTargetPosition() {
    auto owner = zombie();
    const Engine::Vector3 here = owner ? owner->transform().position() : Engine::Vector3(0);
    auto path = m_SpawnData ? m_SpawnData->bossPathSupplier() : nullptr;
    if (!path) return m_AttackPoint ? m_AttackPoint->position() : here;
    if (path->count() == 0) return here;
    // The index advances only after a hit. A waypoint with no navigable place near it keeps the
    // boss where it is and is tried again on the next walk.
    auto hit = Engine::Navigation::SamplePosition(path->Item(m_CurrentWaypointIndex), 1, 0xFFFFFFFFu);
    if (!hit) return here;
    m_CurrentWaypointIndex = (m_CurrentWaypointIndex + 1) % path->count();
    return hit->position;
}

Engine::Task<> StunBruteBossBehaviour::NavigationRoutine() {
    auto owner = zombie();
    if (!owner) co_return;
    auto movement = owner->movement();
    if (movement) movement->FreezeMovement(false, false);
    ClearAttackTargetReached();
    co_await Engine::Wait::NextFrame();
    // The zombie may have died or gone during the wait, so it is fetched and checked again.
    owner = zombie();
    if (!owner || !owner->isAlive()) co_return;
    const Engine::Vector3 target = GetTargetPosition();
    const bool boss =
        owner->zombieType() && owner->zombieType()->enemyCharacterType == ZombieType::EnemyCharacterType::Boss;
    if (movement) {
        // Priority is 0 for a boss or when there is no attack point; other zombies take the index
        // of theirs.
        movement->NavigationSetPriority(boss || !m_AttackPoint ? 0 : m_AttackPoint->index);
        movement->NavigationSetTarget(target);
    }
    for (;;) {
        co_await Engine::Wait::Seconds(0.1);
        // Checked ahead of arrival, so a throw that is due wins when both hold in the same poll.
        if (ThrowTimeHasCome()) co_return SwitchTo(kThrow);
        if (TargetPositionReached(target)) co_return SwitchTo(kStop);
    }
}

Engine::Task<> StunBruteBossBehaviour::Stop() {
    auto owner = zombie();
    if (!owner) co_return;
    if (owner->movement()) owner->movement()->StopMoving();
    co_await TurnToPlayer();
    // Drawn after the turn, so turning does not use up the stop. A throw that falls due cuts the
    // stop short.
    const double stopEnd = Engine::Time::time() + Engine::Random::Shared().Range(minStopTime, maxStopTime);
    while (Engine::Time::time() < stopEnd) {
        if (ThrowTimeHasCome()) co_return SwitchTo(kThrow);
        co_await Engine::Wait::NextFrame();
    }
    SwitchToNavigation();
}

// Owner and target are read again each frame, so the turn follows a moving target and ends if
// either disappears.
Engine::Task<> StunBruteBossBehaviour::TurnToPlayer() {
    for (;;) {
        auto owner = zombie();
        auto target = attackTarget();
        if (!owner || !target) co_return;
        Engine::Vector3 towards = target->transform().position() - owner->transform().position();
        // Without the height difference the boss turns only about the vertical axis and does not
        // tilt.
        towards.y = 0;
        // A target straight above or below leaves a zero vector, which cannot be normalized.
        if (glm::length(towards) < 1e-5f) co_return;
        const Engine::Quaternion wanted = Engine::Quaternions::LookRotation(glm::normalize(towards));
        const Engine::Quaternion current = owner->transform().rotation();
        // The absolute value matters because a quaternion and its negative describe the same
        // rotation.
        if (Engine::Quaternions::Angle(current, wanted) <= kFacingDegrees ||
            std::abs(glm::dot(current, wanted)) > 1 - 0.000001f)
            co_return;
        owner->transform().SetRotation(
            Engine::Quaternions::RotateTowards(current, wanted, kTurnDegreesPerSecond * Engine::Time::deltaTime()));
        co_await Engine::Wait::NextFrame();
    }
}

Engine::Task<> StunBruteBossBehaviour::StopAndThrowGrenade() {
    auto owner = zombie();
    if (!owner) co_return;
    if (!m_AttackPoint) {
        // Nobody to throw at yet: the next try comes after a new draw.
        DrawAttackTime();
        co_return SwitchToNavigation();
    }
    if (owner->movement()) owner->movement()->FreezeMovement(true, false);
    co_await TurnToPlayer();
    if (m_ThrowAnimation) {
        m_ThrowAnimation->ThrowGrenade();
        // The grenade is rented only once the push has begun; a lost animation also ends the wait,
        // and the check below then skips the throw.
        co_await Engine::Wait::Until([this] { return !m_ThrowAnimation || m_ThrowAnimation->IsPushing(); });
        // A full pool gives nothing: this throw is skipped and the next comes when the time is drawn anew.
        auto grenade = m_Resources && m_Pool ? m_Resources->RentTargetedProjectile(*m_Pool) : nullptr;
        if (grenade && m_ThrowAnimation) {
            grenade->HoldBy(zombie(), m_ThrowAnimation->projectileContactPoint());
            m_HeldGrenade = grenade;
            // The grenade stays in the hand until the push ends or it explodes there, and only an
            // unexploded one is thrown.
            while (m_ThrowAnimation && m_ThrowAnimation->IsPushing() && !grenade->isExploded())
                co_await Engine::Wait::NextFrame();
            m_HeldGrenade = {};
            if (!grenade->isExploded()) Throw(grenade);
        } else {
            DrawAttackTime();
        }
    } else {
        DrawAttackTime();
    }
    co_await Engine::Wait::Seconds(Engine::Random::Shared().Range(1.f, 3.f));
    SwitchToNavigation();
}

void StunBruteBossBehaviour::Throw(const Engine::Ref<StunTargetedGrenade>& grenade) {
    auto owner = zombie();
    if (!owner || !m_AttackPoint) return;
    auto setup = Engine::New<StunTargetedGrenadeSetup>();
    // Mission difficulty scales the damage: a coefficient of 1.5 with the default 2 gives 3.
    // Without settings the factor is 1.
    setup->damage = (missionSettings() ? missionSettings()->enemiesDmgCoefficient() : 1.f) * explosionDamage;
    setup->explosionRadius = 4;
    setup->cameraShakeStrength = 0.6f;
    setup->throwSpeed = grenadeThrowSpeed;
    setup->calculateThrowSpeedByThrowAngle = calculateThrowSpeedByThrowAngle;
    setup->health = grenadeHealth;
    setup->stunDuration = stunTime;
    setup->grenadeGravity = m_ObjectGravity;
    setup->timeToReachTarget = m_ObjectTimeToReachTarget;
    setup->targetHeightOffset = 0.5f;
    grenade->Fire(Engine::New<EmptyWeapon>(owner), grenade->transform().position(), m_AttackPoint->position(), setup);
    ++m_Throws;
    DrawAttackTime();
}

Engine::Task<> StunBruteBossBehaviour::ArmorRegeneration() {
    for (;;) {
        co_await Engine::Wait::NextFrame();
        auto owner = zombie();
        if (!owner || !owner->isAlive()) co_return;
        // Goes back to the frame wait at the top, so the loop cannot spin within one frame.
        if (Engine::Time::time() < m_ArmorRegenerationTime) continue;
        // Scaling by frame time keeps the rate independent of frame rate: 10 per second over a
        // frame of 0.02 seconds passes 0.2.
        if (auto armor = owner->GetComponent<ArmorProtection>())
            armor->Refill(armorRegenerationPercentPerSecond * Engine::Time::deltaTime());
    }
}

}  // namespace Kelvo
