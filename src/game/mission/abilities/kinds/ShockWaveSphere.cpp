/*
 * Grows a sphere from a point, fades it as it grows and applies an effect to each enemy it
 * touches, once per wave. A kind's start method stores its own values and then calls
 * InternalStartExpanding, which resets the shared state and switches the object on. Update drives
 * size and colour by the clock, while OnTriggerEnter filters the touches and passes new enemies to
 * the kind's DoAction. Switching the object off, at the end or from outside, stops the wave and
 * gives the camera's depth buffer back.
 */
#include "game/mission/abilities/kinds/ShockWaveSphere.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/abilities/kinds/ShockWaveAbilities.h"
#include "game/mission/camera/CameraEffects.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"

namespace Kelvo {

KELVO_REGISTER(ShockWaveSphere);
KELVO_REGISTER(ShockWaveSpherePush);
KELVO_REGISTER(ShockWaveSpherePoison);
KELVO_REGISTER(ShockWaveSphereRadioactive);
KELVO_REGISTER(ShockWaveSphereSlowdown);
KELVO_REGISTER(ShockWaveSphereStun);

namespace {
float WaveClock() { return static_cast<float>(Engine::Time::time()); }
}  // namespace

void ShockWaveSphere::Describe(Engine::Type<ShockWaveSphere>& type) {
    type.Name("Kelvo::ShockWaveSphere")
        .Base<Engine::Component>()
        .Field("enemyHitSound", &ShockWaveSphere::m_EnemyHitSound)
        .Field("sphereRenderer", &ShockWaveSphere::m_SphereRenderer);
}

// The camera is optional: without it m_CameraEffects is left as it was, and the depth-buffer steps
// are skipped while it is empty.
void ShockWaveSphere::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                                Engine::Ref<GameCamera> camera) {
    m_SoundsManager = std::move(soundsManager);
    if (camera) m_CameraEffects = camera->effects();
}

void ShockWaveSphere::Awake() {
    // A sphere drawn by a model has its renderer on the model's mesh node, below the template's root.
    if (!m_SphereRenderer) m_SphereRenderer = GetComponentInChildren<Engine::MeshRenderer>(true);
}

// Also serves to restart a sphere that is still growing: origin, size, colour, clock and the list
// of struck enemies all begin again.
void ShockWaveSphere::InternalStartExpanding(Engine::Vector3 origin, float expandDistance, float expandDuration) {
    m_Origin = origin;
    m_ExpandDistance = expandDistance;
    m_ExpandDuration = expandDuration;
    // Touches are heard in the physics of the scene the fight is in, which need not be the ability's.
    if (auto& fight = Engine::SceneManager::active(); gameObject().scene() != &fight) fight.AddRoot(gameObject());
    transform().SetPosition(origin);
    // Starts almost at a point, so the size left by the previous wave does not show before Update
    // sets the first real one.
    transform().SetLocalScale(Engine::Vector3(0.01f));
    gameObject().SetActive(true);
    // The list lasts for one wave, so an enemy struck by the last one can be struck again by this
    // one.
    m_AffectedZombies.clear();
    // A wave begun over a running one keeps the one request it holds.
    if (m_CameraEffects && !m_HoldsDepthBuffer) {
        m_CameraEffects->RequestDepthBuffer();
        m_HoldsDepthBuffer = true;
    }
    if (m_SphereRenderer && !m_SphereRenderer->materials().empty()) {
        // The colour is read on the first wave alone. Later waves find the material faded by the
        // one before, so reading it again would lose the original; they put the stored colour back
        // instead.
        if (!m_StartColorSet) {
            m_StartColor = m_SphereRenderer->materials().front()->GetColor();
            m_StartColorSet = true;
        } else {
            SetColor(m_StartColor);
        }
    }
    m_StartExpandTime = WaveClock();
    // Set last, because both Update and OnTriggerEnter ignore the sphere until this flag is up.
    m_Expanding = true;
}

void ShockWaveSphere::Update() {
    if (!m_Expanding) return;
    const float now = WaveClock();
    // The comparison is strict, so a frame that falls exactly on the end is still drawn at full
    // size before the sphere goes off.
    if (now > m_StartExpandTime + m_ExpandDuration) {
        Finish();
        return;
    }
    // The share of the duration that has passed, from 0 to 1. A duration of zero counts as fully
    // grown instead of dividing by zero.
    const float f = m_ExpandDuration > 0 ? (now - m_StartExpandTime) / m_ExpandDuration : 1.0f;
    // With a distance of 10 and a duration of 2, half a second gives a share of 0.25, so the scale
    // is 2.5 and the colour below is at 0.75 of its start, alpha included.
    transform().SetLocalScale(Engine::Vector3(f * m_ExpandDistance));
    if (m_StartColorSet)
        SetColor(
            {m_StartColor.r * (1 - f), m_StartColor.g * (1 - f), m_StartColor.b * (1 - f), m_StartColor.a * (1 - f)});
}

// Leaves the depth buffer to OnDisable, so that the normal end and a switch-off from outside share
// one path.
void ShockWaveSphere::Finish() {
    m_Expanding = false;
    gameObject().SetActive(false);
}

void ShockWaveSphere::OnDisable() {
    // However the sphere goes off, at its end or with the mission, the depth buffer goes back.
    m_Expanding = false;
    if (m_HoldsDepthBuffer && m_CameraEffects) m_CameraEffects->ReleaseDepthBuffer();
    // Cleared so that a second switch-off cannot release a request that is no longer held, and the
    // next wave makes a new one.
    m_HoldsDepthBuffer = false;
}

void ShockWaveSphere::SetColor(Engine::Color color) {
    if (!m_SphereRenderer) return;
    for (auto& material : m_SphereRenderer->materials()) material->SetColor(color);
}

// An enemy can have several parts with colliders, and each may report a touch. The first one that
// passes the checks counts, and its part is the one handed to DoAction.
void ShockWaveSphere::OnTriggerEnter(Engine::Collider& other) {
    if (!m_Expanding) return;
    auto part = other.GetComponent<DestroyablePart>();
    if (!part) return;
    auto object = part->destroyableObject();
    // A part that knows no object yet may sit beside it on the same game object, so that is tried
    // before giving up.
    if (!object) object = other.GetComponent<DestroyableObject>();
    if (!object || !object->owner() || object->owner()->gameFaction() != GameFaction::Enemies) return;
    auto zombie = object->owner().As<Zombie>();
    if (!zombie) return;
    for (const auto& struck : m_AffectedZombies)
        if (struck == zombie) return;
    // Listed before the action runs, so a touch reported while the action is under way is already
    // turned away.
    m_AffectedZombies.push_back(zombie);
    DoAction(other, part, zombie);
}

void ShockWaveSphere::PlayHitSound(const Zombie& zombie) const {
    if (!m_SoundsManager || !m_EnemyHitSound) return;
    auto health = zombie.destroyableObject();
    m_SoundsManager->PlayEffect(health ? health->GetCenterPosition() : zombie.transform().position(), m_EnemyHitSound);
}

// Gives the first part not tagged as a head, or nothing when there is none. The callers differ on
// that: poison shows no particle, radiation falls back to the touched part.
Engine::Ref<DestroyablePart> ShockWaveSphere::FirstBodyPart(const Zombie& zombie) {
    auto health = zombie.destroyableObject();
    if (!health) return {};
    for (const auto& part : health->destroyableParts())
        if (part && part->gameObject().tag() != "EnemyHead") return part;
    return {};
}

void ShockWaveSpherePush::Describe(Engine::Type<ShockWaveSpherePush>& type) {
    type.Name("Kelvo::ShockWaveSpherePush")
        .Base<ShockWaveSphere>()
        .Field("pushCheckObstacleMask", &ShockWaveSpherePush::m_PushCheckObstacleMask)
        .Field("pushCheckObstacleSphereCastRadius", &ShockWaveSpherePush::m_PushCheckObstacleSphereCastRadius);
}

// The values are stored before the sphere is switched on, so the first touch already sees those of
// this wave. The other kinds keep the same order.
void ShockWaveSpherePush::StartExpanding(Engine::Vector3 origin, float expandDistance, float expandDuration,
                                         float enemyPushDistance, float enemyPushDuration, float damage) {
    m_EnemyPushDistance = enemyPushDistance;
    m_EnemyPushDuration = enemyPushDuration;
    m_Damage = damage;
    InternalStartExpanding(origin, expandDistance, expandDuration);
}

void ShockWaveSpherePush::DoAction(Engine::Collider& collider, const Engine::Ref<DestroyablePart>& part,
                                   const Engine::Ref<Zombie>& zombie) {
    auto health = zombie->destroyableObject();
    if (!health) return;
    const Engine::Vector3 centre = health->GetCenterPosition();
    const Engine::Vector3 away = centre - m_Origin;
    const float length = glm::length(away);
    // An enemy right at the centre has no direction, and dividing by its near-zero length would
    // give useless numbers. It gets a zero vector, which leaves the upward part of the force
    // below.
    Engine::Vector3 direction = length > 0.00001f ? away / length : Engine::Vector3(0);
    // Flat, and not made whole again: an enemy far above or below the centre is pushed the less.
    direction.y = 0;
    // A dead enemy takes neither damage, sound nor push, though it stays on the list of those
    // struck.
    if (!health->isAlive()) return;

    DamageInfo hit;
    hit.damageAmount = m_Damage;
    hit.force = direction + Engine::Vector3(0, 1, 0);
    hit.hitPosition = collider.ClosestPointOnBounds(m_Origin);
    hit.type = DamageInfo::Common;
    hit.elementType = ElementType::None;
    hit.part = part;
    // Points from the wave's centre to the hit and keeps its full length; it is not scaled to 1.
    hit.normal = hit.hitPosition - m_Origin;
    hit.damageFrom = owner();
    health->DoDamage(hit);
    PlayHitSound(*zombie);
    zombie->TryPush(direction, m_EnemyPushDistance, m_EnemyPushDuration, m_PushCheckObstacleSphereCastRadius,
                    m_PushCheckObstacleMask, true, true);
}

void ShockWaveSpherePoison::Describe(Engine::Type<ShockWaveSpherePoison>& type) {
    type.Name("Kelvo::ShockWaveSpherePoison").Base<ShockWaveSphere>();
}

// The particle is registered unless the pool already knows it, so loading the ability again does
// not add it twice. ShowParticle in DoAction relies on the same particle reference.
void ShockWaveSpherePoison::Init(Engine::Ref<PooledParticle> particle) {
    m_Particle = std::move(particle);
    if (m_Particle && m_ParticlesSystem && !m_ParticlesSystem->ContainsParticlePool(m_Particle))
        m_ParticlesSystem->AddPooledParticleToPool(m_Particle);
}

void ShockWaveSpherePoison::StartExpanding(Engine::Vector3 origin, float expandDistance, float expandDuration,
                                           float time, float damage) {
    m_Time = time;
    m_Damage = damage;
    InternalStartExpanding(origin, expandDistance, expandDuration);
}

void ShockWaveSpherePoison::DoAction(Engine::Collider& /*collider*/, const Engine::Ref<DestroyablePart>& part,
                                     const Engine::Ref<Zombie>& zombie) {
    PlayHitSound(*zombie);
    auto health = zombie->destroyableObject();
    if (!health) return;
    DamageOverTime poison;
    // Spreads the total over the time at one hit a second: 30 damage over 6 seconds gives 5 per
    // hit. With no time to spread it over, the hit carries the whole amount.
    poison.damagePerHit.damageAmount = m_Time > 0 ? m_Damage / m_Time : m_Damage;
    poison.damagePerHit.type = DamageInfo::Poison;
    poison.damagePerHit.elementType = ElementType::None;
    poison.damagePerHit.part = part;
    poison.damagePerHit.damageFrom = owner();
    poison.hitsPerSecond = 1;
    poison.duration = m_Time;
    health->AddDamageOverTime(poison);
    if (!m_Particle || !m_ParticlesSystem) return;
    if (auto body = FirstBodyPart(*zombie)) {
        PooledParticleParameters look;
        look.scale = Engine::Vector3(1);
        // The particle lasts as long as the poison, and it hangs on the body part so that it moves
        // with the enemy.
        look.lifetime = m_Time;
        m_ParticlesSystem->ShowParticle(m_Particle, body->transform(), Engine::Quaternion(1, 0, 0, 0), look);
    }
}

void ShockWaveSphereRadioactive::Describe(Engine::Type<ShockWaveSphereRadioactive>& type) {
    type.Name("Kelvo::ShockWaveSphereRadioactive").Base<ShockWaveSphere>();
}

void ShockWaveSphereRadioactive::StartExpanding(Engine::Vector3 origin, float expandDistance, float expandDuration) {
    InternalStartExpanding(origin, expandDistance, expandDuration);
}

void ShockWaveSphereRadioactive::DoAction(Engine::Collider& /*collider*/, const Engine::Ref<DestroyablePart>& part,
                                          const Engine::Ref<Zombie>& zombie) {
    PlayHitSound(*zombie);
    auto marked = FirstBodyPart(*zombie);
    // An enemy with no part but a head still gets its mark, on the part that was touched.
    if (!marked) marked = part;
    // If the ability is already gone, the touch ends with the sound and no mark is set.
    if (auto ability = m_Ability.Lock()) ability->RadiateEntity(zombie, marked);
}

void ShockWaveSphereSlowdown::Describe(Engine::Type<ShockWaveSphereSlowdown>& type) {
    type.Name("Kelvo::ShockWaveSphereSlowdown").Base<ShockWaveSphere>();
}

// Empty when the sphere has no owner or an owner of another class; DoAction then leaves the enemy
// alone.
Engine::Ref<ShockWaveAbilitySlowdown> ShockWaveSphereSlowdown::ability() const {
    return owner().As<ShockWaveAbilitySlowdown>();
}

void ShockWaveSphereSlowdown::StartExpansion(Engine::Vector3 origin, float expandDistance, float expandDuration) {
    InternalStartExpanding(origin, expandDistance, expandDuration);
}

void ShockWaveSphereSlowdown::DoAction(Engine::Collider& /*collider*/, const Engine::Ref<DestroyablePart>& /*part*/,
                                       const Engine::Ref<Zombie>& zombie) {
    auto slowdown = ability();
    if (!slowdown) return;
    // Applied before the particle checks, so a missing particle costs the look and not the
    // slowdown.
    zombie->ApplySpeedEffect(slowdown->movementSlowdownRate(), slowdown->slowdownDuration());
    auto particles = slowdown->particlesSystem();
    if (!particles || !slowdown->markParticlePrefab()) return;
    PooledParticleParameters look;
    look.lifetime = slowdown->slowdownDuration();
    // Once the enemy has died the mark goes, and stays gone though the pooled enemy lives again.
    auto health = zombie->destroyableObject();
    // The flag is shared so that copies of the condition agree on it, and so that the lambda,
    // whose captures are constant, can still set it.
    auto died = std::make_shared<bool>(false);
    // The enemy's object is held weakly, so the particle does not keep it alive; an object that is
    // gone counts as dead.
    look.killCondition = [health = Engine::Weak<DestroyableObject>(health), died] {
        auto alive = health.Lock();
        if (!alive || !alive->isAlive()) *died = true;
        return *died;
    };
    particles->ShowParticle(slowdown->markParticlePrefab(), zombie->transform(), Engine::Quaternion(1, 0, 0, 0), look);
}

void ShockWaveSphereStun::Describe(Engine::Type<ShockWaveSphereStun>& type) {
    type.Name("Kelvo::ShockWaveSphereStun").Base<ShockWaveSphere>();
}

void ShockWaveSphereStun::StartExpanding(Engine::Vector3 origin, float expandDistance, float expandDuration,
                                         float stunLength) {
    m_StunLength = stunLength;
    InternalStartExpanding(origin, expandDistance, expandDuration);
}

// The stun needs neither the collider nor the part, since it acts on the enemy as a whole and
// deals no damage here.
void ShockWaveSphereStun::DoAction(Engine::Collider& /*collider*/, const Engine::Ref<DestroyablePart>& /*part*/,
                                   const Engine::Ref<Zombie>& zombie) {
    PlayHitSound(*zombie);
    zombie->ApplyStun(m_StunLength);
}

}  // namespace Kelvo
