/*
 * Runs two kinds of pooled acid puddle: one damages enemies over time, the other heals them on
 * entry. In the first, Init starts Spread, which times the puddle's life and starts Grow to widen
 * it, and DealDamage, which ticks until Spread disables the component. The second reacts to its
 * volume's ObjectDetected event while Activate keeps the volume detecting. Both finish in
 * ReturnOrHide.
 */
#include "game/mission/enemies/hazards/AcidPuddleController.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneParticles.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/hazards/HazardTicks.h"

namespace Kelvo {

KELVO_REGISTER(AcidPuddleController);
KELVO_REGISTER(BloaterAcidPuddleController);

namespace {
bool IsEnemy(const DestroyableObject& object) { return object.owner() && object.owner().As<Zombie>(); }

// The puddles hold their pool weakly, so it comes in null when none was set or it has since been
// destroyed; switching the object off then takes the place of the return.
void ReturnOrHide(Engine::Component& hazard, const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) {
    if (pool)
        pool->Return(Engine::Ref<Engine::Component>(&hazard));
    else
        hazard.gameObject().SetActive(false);
}
}  // namespace

void AcidPuddleController::Describe(Engine::Type<AcidPuddleController>& type) {
    type.Name("Kelvo::AcidPuddleController")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("enemyDetectorVolume", &AcidPuddleController::m_EnemyDetectorVolume)
        .Field("puddleTransform", &AcidPuddleController::m_PuddleTransform)
        .Field("scalingCurve", &AcidPuddleController::m_ScalingCurve);
}

void AcidPuddleController::Init(Engine::Vector3 position, GameFaction /*faction*/, float damagePerSecond, float radius,
                                float duration) {
    // Spread disabled the component at the end of its last use, and DealDamage quits at once when
    // it starts disabled, so this has to come before the routines.
    SetEnabled(true);
    transform().SetPosition(position);
    if (m_PuddleTransform) {
        m_PuddleTransform->SetLocalScale(Engine::Vector3(1));
        m_PuddleTransform->SetLocalPosition(Engine::Vector3(0));
    }
    if (m_EnemyDetectorVolume) m_EnemyDetectorVolume->StartDetecting();
    // A DealDamage left waiting from an earlier use would find the component enabled again and
    // carry on beside the new one, doubling the damage.
    StopAllRoutines();
    StartRoutine(Spread(radius, duration));
    StartRoutine(DealDamage(damagePerSecond));
}

Engine::Task<> AcidPuddleController::Spread(float radius, float duration) {
    auto growth = StartRoutine(Grow(radius));
    // The sinking is part of the duration: with 5 s the puddle lies for 4.6 s, then moves down by
    // up to one local unit over the last 0.4 s.
    co_await Engine::Wait::Seconds(duration - kSinkSeconds);
    for (float elapsed = 0; elapsed < kSinkSeconds; elapsed += Engine::Time::deltaTime()) {
        if (m_PuddleTransform) m_PuddleTransform->SetLocalPosition(Engine::Vector3(0, -elapsed / kSinkSeconds, 0));
        co_await Engine::Wait::NextFrame();
    }
    if (m_EnemyDetectorVolume) m_EnemyDetectorVolume->StopDetecting();
    StopRoutine(growth);
    SetEnabled(false);
    ReturnOrHide(*this, pool());
}

Engine::Task<> AcidPuddleController::Grow(float radius) {
    for (float elapsed = 0; elapsed < 1; elapsed += Engine::Time::deltaTime()) {
        if (m_PuddleTransform)
            m_PuddleTransform->SetLocalScale(Engine::Vector3(m_ScalingCurve.Evaluate(elapsed) * radius));
        co_await Engine::Wait::NextFrame();
    }
    // The loop leaves off short of the curve's end, so the final size is set outright: with the
    // default linear curve a radius of 3 ends at exactly 3.
    if (m_PuddleTransform) m_PuddleTransform->SetLocalScale(Engine::Vector3(m_ScalingCurve.Evaluate(1) * radius));
}

Engine::Task<> AcidPuddleController::DealDamage(float damagePerSecond) {
    while (enabled()) {
        co_await Engine::Wait::Seconds(kTickSeconds);
        // Spread may have ended the puddle during the wait; without this second look it would deal
        // one more tick.
        if (!enabled()) break;
        // Damage per second becomes damage per tick: 10 a second gives 3 every 0.3 s.
        Tick(damagePerSecond * kTickSeconds);
    }
}

void AcidPuddleController::Tick(float amount) {
    if (!m_EnemyDetectorVolume) return;
    HazardTicks::ForEachFirstPart(*m_EnemyDetectorVolume, IsEnemy,
                                  [&](DestroyableObject& object, const Engine::Ref<DestroyablePart>& part) {
                                      DamageInfo hit;
                                      hit.damageAmount = amount;
                                      hit.elementType = ElementType::Toxic;
                                      hit.part = part;
                                      hit.isAOE = true;
                                      object.DoDamage(hit);
                                  });
}

void BloaterAcidPuddleController::Describe(Engine::Type<BloaterAcidPuddleController>& type) {
    type.Name("Kelvo::BloaterAcidPuddleController")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("volume", &BloaterAcidPuddleController::m_Volume)
        .Field("boostParticle", &BloaterAcidPuddleController::m_BoostParticle)
        .Field("timeDependantParticleSystems", &BloaterAcidPuddleController::m_TimeDependantParticleSystems)
        .Field("healPercentage", &BloaterAcidPuddleController::m_HealPercentage);
}

void BloaterAcidPuddleController::OnEnable() {
    if (m_Volume) m_Volume->ObjectDetected.Add(this, &BloaterAcidPuddleController::OnObjectDetected);
}

// Mirrors OnEnable, so switching on and off does not stack up handlers, which would heal an enemy
// several times per entry.
void BloaterAcidPuddleController::OnDisable() {
    if (m_Volume) m_Volume->ObjectDetected.Remove(this, &BloaterAcidPuddleController::OnObjectDetected);
}

void BloaterAcidPuddleController::Init(Engine::Vector3 position, float healPercentage, float duration) {
    transform().SetPositionAndRotation(position, Engine::Quaternion(1, 0, 0, 0));
    m_HealPercentage = healPercentage;
    for (const auto& particles : m_TimeDependantParticleSystems) {
        if (!particles->system()) continue;
        auto& lifetime = particles->system()->main().startLifetime;
        // Stretches the longest lifetime to the puddle's duration and keeps the proportion of the
        // shortest: 2 to 4 s with a duration of 10 becomes 5 to 10. The ratio survives the
        // rewrite, so a reused puddle scales the same way. With a maximum of 0 there is no ratio
        // to take, and both ends become the duration.
        const float share = lifetime.constantMax > 0 ? lifetime.constantMin / lifetime.constantMax : 1.f;
        lifetime = Engine::MinMaxCurve::Between(share * duration, duration);
        particles->Play();
    }
    StartRoutine(Activate(duration));
}

Engine::Task<> BloaterAcidPuddleController::Activate(float duration) {
    if (m_Volume) m_Volume->StartDetecting();
    co_await Engine::Wait::Seconds(duration);
    if (m_Volume) m_Volume->StopDetecting();
    ReturnOrHide(*this, pool());
}

void BloaterAcidPuddleController::OnObjectDetected(const Engine::Ref<DestroyableObject>& object,
                                                   const Engine::Vector3& /*at*/) {
    auto enemy = object->owner() ? object->owner().As<Zombie>() : nullptr;
    if (!enemy) return;
    // The outline blinks for as long as the enemy shows its boost.
    if (object->isAlive()) enemy->Heal(m_HealPercentage, -1);
    if (m_ParticlesSystem && !m_BoostParticle.empty())
        m_ParticlesSystem->ShowHitParticle(m_BoostParticle, object->GetCenterPosition(), Engine::Vector3(0),
                                           Engine::Quaternion(1, 0, 0, 0));
}

}  // namespace Kelvo
