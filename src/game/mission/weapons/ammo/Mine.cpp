/*
 * Carries a tossed mine through one pooled life: flight under gravity, rest on the ground, one
 * blast, and the way back to its pool. OnEnable starts the clock and Init resets the motion, so a
 * velocity added before Init is lost. Update then calls Fly until Land sets m_Grounded, and from
 * there on it polls for enemies in reach. Explode is the one way to Free, and m_Freed stays set
 * from there until the next activation.
 */
#include "game/mission/weapons/ammo/Mine.h"

#include <algorithm>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/navigation/Navigation.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(Mine);

namespace {
/// Walkable ground and obstacles to climb.
constexpr uint32_t kNavAreas = 9;
}  // namespace

void Mine::Describe(Engine::Type<Mine>& type) {
    type.Name("Kelvo::Mine")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("explosion", &Mine::m_Explosion)
        .Field("landingSound", &Mine::m_LandingSound)
        .Field("triggerRadius", &Mine::triggerRadius);
}

void Mine::Init(const MineSetAbilitySetup& setup, Engine::Ref<IGameEntity> source, float damage,
                ElementType damageElement) {
    m_Grounded = false;
    m_EnemiesNearby.clear();
    m_Velocity = Engine::Vector3(0);
    transform().SetRotation(Engine::Quaternion(1, 0, 0, 0));
    m_RotationSpeed = setup.rotationSpeedEuler;
    m_Source = std::move(source);
    m_Element = damageElement;
    if (m_Explosion) {
        m_Explosion->shakeCoeficient = setup.explosionShakeStrength;
        m_Explosion->shakeDuration = setup.explosionShakeDuration;
        m_Explosion->damage = damage;
    }
}

void Mine::OnEnable() {
    m_Freed = false;
    permanent = false;
    m_LifeEnd = static_cast<float>(Engine::Time::time()) + kLifetime;
}

void Mine::Update() {
    const float step = Engine::Time::deltaTime();
    if (step <= 0) return;
    if (!m_Grounded) {
        Fly(step);
    } else if (EnemyInReach()) {
        Explode();
        return;
    }
    // Fly may have landed the mine and set it off in this same frame. Without this check, a mine
    // whose time is also up would deal its blast a second time, because Explode itself does not
    // look at m_Freed.
    if (m_Freed) return;
    if (!permanent && static_cast<float>(Engine::Time::time()) >= m_LifeEnd) Explode();
}

void Mine::Fly(float step) {
    // Looked up before the move, so enemies around the point where this step starts are remembered
    // even if the mine lands beyond them.
    RememberEnemiesInReach();
    transform().SetRotation(Engine::Quaternions::AngleAxis(m_RotationSpeed * step, Engine::Vector3(0, 1, 0)) *
                            transform().rotation());
    // Gravity changes the velocity before the move uses it. From rest with a step of 0.02 the
    // velocity becomes -0.1962, and the mine drops about 0.0039 in that step.
    m_Velocity.y -= kGravity * step;
    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 next = position + m_Velocity * step;
    const float length = glm::distance(position, next);
    if (length > 0)
        if (auto hit = Engine::Physics::Raycast(position, next - position, length + 0.05f, kGroundMask,
                                                Engine::QueryTriggers::Ignore)) {
            // Land has already placed the mine, so Fly must return here, or the SetPosition at its
            // end would move it off its resting place.
            Land(hit->point, hit->normal);
            return;
        }
    // Ground without colliders still has its walkable surface: the mine comes to rest on that.
    if (auto floor = Engine::Navigation::SamplePosition(next, 1.5f, kNavAreas); floor && next.y <= floor->position.y) {
        Land(floor->position, Engine::Vector3(0, 1, 0));
        return;
    }
    transform().SetPosition(next);
}

void Mine::Land(Engine::Vector3 point, Engine::Vector3 normal) {
    m_Grounded = true;
    m_Velocity = Engine::Vector3(0);
    if (m_Sounds && m_LandingSound) m_Sounds->PlayEffect(point, m_LandingSound);
    // The landing point snaps to walkable ground within 1 m. If there is none, the point that was
    // hit is kept.
    if (auto onMesh = Engine::Navigation::SamplePosition(point, 1.0f, kNavAreas)) point = onMesh->position;
    transform().SetPosition(point);
    // Flat on the surface, keeping the heading it spun to.
    Engine::Vector3 forward = transform().forward();
    // Removing the part of the heading that lies along the normal leaves the part in the surface.
    // Heading (0, 0, 1) on normal (0, 0.8, 0.6) gives (0, -0.48, 0.64), which normalizes to (0,
    // -0.6, 0.8). A heading along the normal leaves almost nothing to normalize, hence the
    // fallback.
    forward = forward - normal * glm::dot(forward, normal);
    if (glm::length(forward) < 1e-4f) forward = Engine::Vector3(0, 0, 1);
    transform().SetRotation(Engine::Quaternions::LookRotation(glm::normalize(forward), normal));
    // Read before the list is cleared. A remembered enemy counts wherever it stands by now, while
    // EnemyInReach looks around the resting place.
    const bool standing = RememberedEnemyStands();
    m_EnemiesNearby.clear();
    if (standing || EnemyInReach()) Explode();
}

namespace {

/// A living enemy, not doomed already, whose body or part the collider is.
Engine::Ref<DestroyableObject> EnemyOf(const Engine::Collider& collider) {
    // A part names its object directly, and other colliders are searched upwards through their
    // parents. An object without an owner is no enemy, so props do not set the mine off.
    auto part = collider.GetComponent<DestroyablePart>();
    auto object = part ? part->destroyableObject() : collider.GetComponentInParent<DestroyableObject>();
    if (!object || !object->isAlive() || object->havePlannedDeath()) return {};
    const auto& owner = object->owner();
    return owner && owner->gameFaction() == GameFaction::Enemies ? object : Engine::Ref<DestroyableObject>();
}

}  // namespace

bool Mine::EnemyInReach() const {
    for (const auto& collider : Engine::Physics::OverlapSphere(transform().position(), triggerRadius, kEnemyMask,
                                                               Engine::QueryTriggers::Ignore))
        if (collider && EnemyOf(*collider)) return true;
    return false;
}

void Mine::RememberEnemiesInReach() {
    for (const auto& collider : Engine::Physics::OverlapSphere(transform().position(), triggerRadius, kEnemyMask,
                                                               Engine::QueryTriggers::Ignore)) {
        auto enemy = collider ? EnemyOf(*collider) : nullptr;
        if (enemy && std::find(m_EnemiesNearby.begin(), m_EnemiesNearby.end(), enemy) == m_EnemiesNearby.end())
            m_EnemiesNearby.push_back(enemy);
    }
}

bool Mine::RememberedEnemyStands() const {
    for (const auto& enemy : m_EnemiesNearby)
        if (enemy && enemy->isAlive() && !enemy->havePlannedDeath()) return true;
    return false;
}

void Mine::Explode() {
    const Engine::Vector3 at = transform().position();
    // The blast comes before Free, because Free clears m_Source and the damage would then be
    // credited to nobody.
    if (m_Explosion) m_Explosion->ExplodeAtPlace(at, m_Source, m_Element, DamageInfo::Explosive);
    Free();
}

void Mine::Free() {
    // A mine that lands under an enemy as its time runs out goes off once and goes back to its pool once.
    if (m_Freed) return;
    m_Freed = true;
    OnReturned();
    if (auto owner = pool())
        owner->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
}

// Free calls this itself, so the references are dropped even for a mine without a pool. It only
// sets fixed values, so running it again changes nothing. m_Freed is left alone, since OnEnable
// clears it.
void Mine::OnReturned() {
    m_Source = {};
    m_Grounded = false;
    m_EnemiesNearby.clear();
    m_Velocity = Engine::Vector3(0);
}

}  // namespace Kelvo
