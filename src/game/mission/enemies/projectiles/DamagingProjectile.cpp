/*
 * Moves a projectile by its own arithmetic in FixedUpdate, with the body kinematic, and casts a
 * ray along each step before taking it. A hit goes through Contact to DoDamage, which hurts the
 * target and then kills the projectile itself. Its own health event arrives in OnHealthChanged,
 * where being shot down and breaking on impact are handled alike: effects, then OnDeath and
 * Vanish. ReturnToPool then waits for canBePooled before giving the object back, and the next Fire
 * sets up the flight state afresh.
 */
#include "game/mission/enemies/projectiles/DamagingProjectile.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/rendering/SceneParticles.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/enemies/hazards/SpawnerRegistration.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(DamagingProjectile);

namespace {
constexpr int kPlayerLayer = 9;

// Avoids dividing by a length near zero, as when the projectile sits at the centre of what it hit.
Engine::Vector3 NormalisedOrZero(const Engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Engine::Vector3(0);
}
}  // namespace

void DamagingProjectile::Describe(Engine::Type<DamagingProjectile>& type) {
    type.Name("Kelvo::DamagingProjectile")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Interface<IProjectile>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("damageMask", &DamagingProjectile::m_DamageMask)
        .Field("damage", &DamagingProjectile::damage)
        .Field("radius", &DamagingProjectile::m_Radius)
        .Field("destroyableObject", &DamagingProjectile::m_DestroyableObject)
        .Field("mesh", &DamagingProjectile::m_Mesh)
        .Field("hitParticle", &DamagingProjectile::m_HitParticle)
        .Field("particle", &DamagingProjectile::m_Particle)
        .Field("launchParticles", &DamagingProjectile::m_LaunchParticles)
        .Field("flyingSound", &DamagingProjectile::m_FlyingSound)
        .Field("destroyedSound", &DamagingProjectile::m_DestroyedSound)
        .Field("rigidbody", &DamagingProjectile::m_Rigidbody)
        .Field("gravity", &DamagingProjectile::m_Gravity);
}

void DamagingProjectile::Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                                   Engine::Optional<Engine::Ref<ParticlesSystem>> particles,
                                   Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                                   Engine::Optional<Engine::Ref<KelvoGameManager>> gameManager,
                                   Engine::Optional<Engine::Ref<DamagingProjectileSettings>> settings) {
    // The services are optional and may be null, so test them before use; without settings,
    // speedScaling is 1.
    m_SoundsManager = std::move(sounds.value);
    m_ParticlesSystem = std::move(particles.value);
    m_ZombieSpawner = std::move(spawner.value);
    m_KelvoGameManager = std::move(gameManager.value);
    m_Settings = std::move(settings.value);
}

void DamagingProjectile::Awake() {
    // References set as fields win, and components on the same object only fill the gaps. The
    // subscription made here lasts through every reuse until OnDestroy.
    if (!m_DestroyableObject) m_DestroyableObject = GetComponent<DestroyableObject>();
    if (!m_Rigidbody) m_Rigidbody = GetComponent<Engine::Rigidbody>();
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Add(this, &DamagingProjectile::OnHealthChanged);
}

void DamagingProjectile::OnDestroy() {
    if (m_DestroyableObject) m_DestroyableObject->HealthChanged.Remove(this, &DamagingProjectile::OnHealthChanged);
}

float DamagingProjectile::speedScaling() const { return m_Settings ? m_Settings->speedScaling() : 1.f; }

void DamagingProjectile::Fire(Engine::Vector3 initialVelocity, Engine::Vector3 angularVel, float dmg,
                              Engine::Ref<IGameEntity> damageOwner) {
    // A pooled projectile still remembers its last flight; without this, DoDamage would refuse to
    // hurt an object it had hit then.
    m_HitObjects.clear();
    m_Velocity = initialVelocity;
    m_AngularVelocity = angularVel;
    damage = dmg;
    m_DamageOwner = std::move(damageOwner);
    if (m_SoundsManager && m_FlyingSound) m_SoundsManager->PlayEffect(transform().position(), m_FlyingSound);
    m_DiedBySuicide = false;
    ShowLaunchEffect();
    m_GameFaction = m_DamageOwner ? m_DamageOwner->gameFaction() : GameFaction::Enemies;
    RegisterWithSpawner(m_ZombieSpawner, Engine::Ref<IGameEntity>(this));
    Reset();
    // Has to come after Reset, which clears the flag.
    m_IsLaunched = true;
    auto setting = m_KelvoGameManager ? m_KelvoGameManager->missionSetting() : nullptr;
    // Fly uses the target's height as the floor of the flight; with no target that check is off.
    m_AttackTarget = setting ? setting->attackTarget() : nullptr;
}

void DamagingProjectile::ShowLaunchEffect() {
    if (m_LaunchParticles.empty() || !m_ParticlesSystem) return;
    // A projectile fired without speed has no direction of its own, so its forward axis serves.
    // The effect faces backwards, against the flight.
    const Engine::Vector3 direction = glm::length(m_Velocity) > 0 ? m_Velocity : transform().forward();
    m_ParticlesSystem->ShowHitParticle(m_LaunchParticles, transform().position(), Engine::Vector3(0),
                                       Engine::Quaternions::LookRotation(-direction));
}

void DamagingProjectile::Reset() {
    if (m_Rigidbody) {
        // Fly moves the transform and adds gravity itself, so the physics must not pull on the
        // body as well.
        m_Rigidbody->SetKinematic(true);
        m_Rigidbody->SetUseGravity(false);
    }
    Hide(false);
    m_Discarded = false;
    if (m_DestroyableObject) {
        m_DestroyableObject->BeginActive();
        m_DestroyableObject->Refill(1);
    }
    m_IsLaunched = false;
}

void DamagingProjectile::Hide(bool hidden) {
    // Only the mesh is switched off; the object itself stays active while it waits to go back.
    if (m_Mesh) m_Mesh->SetActive(!hidden);
}

void DamagingProjectile::DisableKinematic() {
    if (!m_Rigidbody) return;
    m_Rigidbody->SetKinematic(false);
    m_Rigidbody->SetUseGravity(true);
}

Engine::Vector3 DamagingProjectile::GetPositionAfter(float seconds) const {
    // Leaves out gravity and speed scaling. A velocity of (0, 4, 10) over 0.5 seconds gives an
    // offset of (0, 2, 5), though a gravity of -5 would by then have lowered it by about 0.6.
    return transform().position() + m_Velocity * seconds;
}

void DamagingProjectile::FixedUpdate() {
    if (m_IsLaunched) Fly(Engine::Time::fixedDeltaTime());
}

void DamagingProjectile::Fly(float dt) {
    // The scale shortens the time step for both gravity and movement, so a slowed projectile
    // follows the same arc but takes longer. With gravity -5, a step of 0.02 and scale 1, the
    // upward speed drops by 0.1 before the move. The spin is not scaled.
    const float s = speedScaling();
    m_Velocity += Engine::Vectors::up * (dt * m_Gravity * s);
    const Engine::Vector3 from = transform().position();
    const Engine::Vector3 to = from + m_Velocity * (dt * s);
    // Sweep has already placed the projectile at the point of contact; going on would push it
    // through the obstacle.
    if (Sweep(from, to)) return;
    transform().SetPosition(to);
    transform().SetRotation(transform().rotation() * Engine::Quaternions::Euler(m_AngularVelocity * dt));
    // Ends a flight that missed, once it drops below the attack target.
    if (m_AttackTarget && to.y < m_AttackTarget->transform().position().y) Suicide();
}

bool DamagingProjectile::Sweep(const Engine::Vector3& from, const Engine::Vector3& to) {
    const Engine::Vector3 way = to - from;
    const float distance = glm::length(way);
    // Without movement there is no direction, and the division below would fail.
    if (distance <= 0) return false;
    for (const auto& hit : Engine::Physics::RaycastAll(from, way / distance, distance + m_Radius, m_DamageMask,
                                                       Engine::QueryTriggers::Ignore)) {
        if (!hit.collider || !Accepts(*hit.collider)) continue;
        // The ray reaches one radius past the step, and the body stops one radius short of the
        // hit. With a step of 0.2 and a radius of 0.15 the ray is 0.35 long: a hit at 0.3 moves
        // the body 0.15, while a hit at 0.1 leaves it where it is rather than moving it back.
        transform().SetPosition(from + way / distance * std::max(0.f, hit.distance - m_Radius));
        Contact(hit.collider, hit.point);
        return true;
    }
    return false;
}

bool DamagingProjectile::IsPartOf(const Engine::Collider& collider, const DestroyableObject* object) {
    if (!object) return false;
    for (const auto& part : object->destroyableParts())
        if (part && part->collider().get() == &collider) return true;
    return false;
}

// Passes over triggers, the projectile's own parts and child colliders, and the parts of its
// thrower, so that it does not burst on the one who launches it.
bool DamagingProjectile::Accepts(const Engine::Collider& collider) const {
    if (collider.isTrigger()) return false;
    if (IsPartOf(collider, m_DestroyableObject.get())) return false;
    if (collider.gameObject().transform().IsChildOf(transform())) return false;
    auto ownerHealth = m_DamageOwner ? m_DamageOwner->destroyableObject() : nullptr;
    return !IsPartOf(collider, ownerHealth.get());
}

void DamagingProjectile::Contact(const Engine::Ref<Engine::Collider>& collider, Engine::Vector3 impactPoint) {
    // Stops the flight before any damage is dealt, so no further step can hit again. A collider
    // without a DestroyablePart, such as plain scenery, gives DoDamage a null part.
    m_IsLaunched = false;
    DoDamage(collider, impactPoint, collider->GetComponent<DestroyablePart>());
    StartReturnToPool();
}

void DamagingProjectile::DoDamage(const Engine::Ref<Engine::Collider>& /*collider*/, Engine::Vector3 impactPoint,
                                  Engine::Ref<DestroyablePart> part) {
    auto object = part ? part->destroyableObject() : nullptr;
    if (!object || m_HitObjects.contains(object.get())) return Suicide();
    m_HitObjects.insert(object.get());
    const Engine::Vector3 direction = NormalisedOrZero(object->GetCenterPosition() - transform().position());
    DamageInfo hit;
    // A damage of -1 means a kill: a target with 40 hit points left takes 40, while a damage of 12
    // takes 12.
    hit.damageAmount = damage == -1 ? object->actualHP() : damage;
    hit.damageFrom = m_DamageOwner;
    // Mostly a push towards the target's centre with a slight lift: a direction of (0, 0, 1) gives
    // (0, 0.2, 2.5).
    hit.force = direction * 2.5f + Engine::Vectors::up * 0.2f;
    hit.hitPosition = impactPoint;
    hit.type = DamageInfo::Common;
    hit.part = part;
    hit.normal = Engine::Vectors::up;
    object->DoDamage(hit);
    // Whatever it hit, it breaks there: left standing off the player, it would hang in the air until shot.
    Suicide();
}

void DamagingProjectile::Suicide() {
    // Once it is dead, further calls do nothing, so callers need not check first.
    if (!m_DestroyableObject || !m_DestroyableObject->isAlive()) return;
    // Set before the kill, so that whatever reacts to the death can already read it. Immortality
    // is lifted next, since a barrel flies with it on.
    m_DiedBySuicide = true;
    m_DestroyableObject->isImmortal(false);
    m_DestroyableObject->Suicide(Engine::Ref<IGameEntity>(this));
}

void DamagingProjectile::Discard() {
    if (!m_DestroyableObject || !m_DestroyableObject->isAlive()) return;
    // Must be set before Suicide, because OnHealthChanged reads it to leave out the effects.
    m_Discarded = true;
    Suicide();
}

void DamagingProjectile::OnHealthChanged(const std::optional<DamageInfo>& hit) {
    // Changes without damage, such as a refill, show nothing.
    if (!hit || hit->damageAmount <= 0) return;
    // Goes straight to Vanish, past the particles here and the sound in OnDeath.
    if (m_Discarded) {
        if (m_DestroyableObject && !m_DestroyableObject->isAlive()) Vanish();
        return;
    }
    if (m_HitParticle) {
        m_HitParticle->transform().SetPosition(hit->hitPosition);
        m_HitParticle->transform().SetRotation(
            m_HitParticle->transform().rotation() *
            Engine::Quaternions::FromToRotation(m_HitParticle->transform().up(), hit->normal));
        m_HitParticle->Play();
    }
    if (!m_Particle.empty() && m_ParticlesSystem)
        m_ParticlesSystem->ShowHitParticle(m_Particle, transform().position());
    // A hit it survives shows the effects above and lets it fly on.
    if (m_DestroyableObject && !m_DestroyableObject->isAlive()) OnDeath();
}

void DamagingProjectile::Vanish() {
    // Starts the delay that canBePooled measures.
    m_TimeOfDeath = Engine::Time::time();
    m_IsLaunched = false;
    Hide(true);
    StartReturnToPool();
}

void DamagingProjectile::OnDeath() {
    if (m_SoundsManager && m_DestroyedSound) m_SoundsManager->PlayEffect(transform().position(), m_DestroyedSound);
    Vanish();
}

bool DamagingProjectile::canBePooled() const {
    // The delay leaves time for the effects to play out: after a death at 10 seconds it may go
    // back once the clock passes 12.5.
    return m_DestroyableObject && !m_DestroyableObject->isAlive() && Engine::Time::time() - m_TimeOfDeath > 2.5;
}

void DamagingProjectile::StartReturnToPool() {
    // One impact can come here from both Vanish and Contact; a second routine would return the
    // same object twice.
    if (m_ReturningToPool.IsRunning()) return;
    m_ReturningToPool = StartRoutine(ReturnToPool());
}

Engine::Task<> DamagingProjectile::ReturnToPool() {
    // Lets the calls that led here finish before the object is given up, even when canBePooled is
    // true at once.
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::Until([this] { return canBePooled(); });
    OnReturned();
    if (auto owner = pool())
        owner->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
}

void DamagingProjectile::OnReturned() {
    m_IsLaunched = false;
    // Dropped so that a waiting projectile does not hold on to its thrower or target; Fire sets
    // both again.
    m_DamageOwner = {};
    m_AttackTarget = {};
}

}  // namespace Kelvo
