/*
 * Runs a burning patch from ignition to its release. Spawn records the flames' emission rates and
 * starts two routines: Burn drives the stages, with Ignite growing the patch and Sink lowering it,
 * while DealDamage ticks on what the volume holds. Release, at the end of Burn, restores the rates
 * and disables the component, which ends the ticking. The Molotov variant adds a reset of its
 * body's motion.
 */
#include "game/mission/enemies/hazards/FireController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Rigidbody.h"
#include "engine/world/rendering/SceneParticles.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/hazards/HazardTicks.h"

namespace Kelvo {

KELVO_REGISTER(FireController);
KELVO_REGISTER(MolotovFireController);

void FireController::Describe(Engine::Type<FireController>& type) {
    type.Name("Kelvo::FireController")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("enemyDetectorVolume", &FireController::m_EnemyDetectorVolume)
        .Field("fireParticles", &FireController::m_FireParticles)
        .Field("scalingCurve", &FireController::m_ScalingCurve)
        .Field("damageType", &FireController::m_DamageType)
        .Field("igniteDuration", &FireController::m_IgniteDuration)
        .Field("extinctionDuration", &FireController::m_ExtinctionDuration)
        .Field("smolderingDuration", &FireController::m_SmolderingDuration);
}

void FireController::Spawn(Engine::Ref<IGameEntity> damageOwner, Engine::Vector3 position, float damagePerSecond,
                           float radius, float duration, ElementType damageElement) {
    SetEnabled(true);
    gameObject().SetActive(true);
    transform().SetPosition(position);
    m_DamageOwner = std::move(damageOwner);
    m_DamageElement = damageElement;
    m_InitialEmissionRates.clear();
    for (const auto& flames : m_FireParticles) {
        const auto& system = flames->system();
        // Grow indexes this list by flame, so a flame without a system still takes a slot, with
        // rate 0. After an earlier use the rates read here are the original ones because Release
        // wrote them back.
        m_InitialEmissionRates.push_back(system ? system->emission().rateOverTime.constant() : 0.f);
        if (system) system->shape().scale = Engine::Vector3(1);
        flames->transform().SetLocalPosition(Engine::Vector3(0));
    }
    // Clears routines left from an earlier use; a waiting DealDamage would otherwise find the
    // component enabled again and add a second stream of damage.
    StopAllRoutines();
    m_Burning = true;
    StartRoutine(Burn(radius, duration));
    StartRoutine(DealDamage(damagePerSecond));
}

Engine::Task<> FireController::Burn(float radius, float duration) {
    if (m_EnemyDetectorVolume) {
        m_EnemyDetectorVolume->transform().SetLocalScale(Engine::Vector3(1));
        m_EnemyDetectorVolume->StartDetecting();
    }
    m_Ignition = StartRoutine(Ignite(radius));
    // With the default times, a duration of 6 s gives a wait of 4.6 s and 0.4 s of sinking, so the
    // volume stops after about 5 s and one second of smouldering fills up the 6.
    co_await Engine::Wait::Seconds(duration - m_ExtinctionDuration - m_IgniteDuration);
    for (const auto& flames : m_FireParticles)
        if (flames->system()) flames->system()->emission().rateOverTime.SetConstant(0);
    for (float elapsed = 0; elapsed < m_ExtinctionDuration; elapsed += Engine::Time::deltaTime()) {
        Sink(elapsed / m_ExtinctionDuration);
        co_await Engine::Wait::NextFrame();
    }
    Sink(1);
    m_Burning = false;
    if (m_EnemyDetectorVolume) m_EnemyDetectorVolume->StopDetecting();
    // With a short duration Ignite could still be running, and would go on raising the emission
    // through the smouldering.
    StopRoutine(m_Ignition);
    co_await Engine::Wait::Seconds(m_SmolderingDuration);
    Release();
}

Engine::Task<> FireController::Ignite(float radius) {
    for (float elapsed = 0; elapsed < m_IgniteDuration; elapsed += Engine::Time::deltaTime()) {
        Grow(m_ScalingCurve.Evaluate(elapsed / m_IgniteDuration) * radius);
        co_await Engine::Wait::NextFrame();
    }
    // Sets the full size whatever the last frame reached, also when the ignition time is 0 and the
    // loop, with its division, is skipped.
    Grow(m_ScalingCurve.Evaluate(1) * radius);
}

// Scales the recorded rates, not the current ones, so calls do not compound: a rate of 20 at size
// 3 is 60 however many frames came before.
void FireController::Grow(float size) {
    for (size_t i = 0; i < m_FireParticles.size(); ++i) {
        const auto& system = m_FireParticles[i]->system();
        if (!system) continue;
        system->emission().rateOverTime.SetConstant(size * m_InitialEmissionRates[i]);
        // The flames' shapes lie flat on the ground, so the patch widens along x and z.
        system->shape().scale = Engine::Vector3(size, 1, size);
    }
    if (m_EnemyDetectorVolume) m_EnemyDetectorVolume->transform().SetLocalScale(Engine::Vector3(size));
}

// Depth counts from the resting place, not from the last call: the local position is zeroed first,
// so depths of 0.5 and then 1 end one unit down, not 1.5. The drop follows world y, whatever the
// patch's rotation.
void FireController::Sink(float depth) {
    for (const auto& flames : m_FireParticles) {
        flames->transform().SetLocalPosition(Engine::Vector3(0));
        flames->transform().SetPosition(flames->transform().position() - Engine::Vector3(0, depth, 0));
    }
}

Engine::Task<> FireController::DealDamage(float damagePerSecond) {
    const float amount = damagePerSecond * kTickSeconds;
    while (enabled()) {
        co_await Engine::Wait::Seconds(kTickSeconds);
        // Release may have disabled the patch during the wait, and it may already be back in its
        // pool.
        if (!enabled()) break;
        Tick(amount);
    }
}

void FireController::Tick(float amount) {
    if (!m_EnemyDetectorVolume) return;
    HazardTicks::ForEachFirstPart(*m_EnemyDetectorVolume, HazardTicks::Everyone,
                                  [&](DestroyableObject& object, const Engine::Ref<DestroyablePart>& part) {
                                      DamageInfo hit;
                                      hit.damageAmount = amount;
                                      hit.damageFrom = m_DamageOwner;
                                      hit.type = m_DamageType;
                                      hit.part = part;
                                      hit.hitPosition = part->GetCenterPoint();
                                      hit.elementType = m_DamageElement;
                                      hit.isAOE = true;
                                      object.DoDamage(hit);
                                  });
}

void FireController::Release() {
    // Burn left the rates at 0; unless they are put back, the next Spawn would record 0 and the
    // patch would show no flames.
    for (size_t i = 0; i < m_FireParticles.size(); ++i)
        if (const auto& system = m_FireParticles[i]->system())
            system->emission().rateOverTime.SetConstant(m_InitialEmissionRates[i]);
    SetEnabled(false);
    if (auto owner = pool()) {
        OnReturned();
        owner->Return(Engine::Ref<Engine::Component>(this));
    } else {
        // A bottle's patch has no pool; its flames must not go on burning where it lay.
        gameObject().SetActive(false);
    }
}

void MolotovFireController::Describe(Engine::Type<MolotovFireController>& type) {
    type.Name("Kelvo::MolotovFireController")
        .Base<FireController>()
        .Field("rigidbody", &MolotovFireController::m_Rigidbody);
}

void MolotovFireController::Spawn(Engine::Ref<IGameEntity> damageOwner, Engine::Vector3 position, float damagePerSecond,
                                  float radius, float duration, ElementType damageElement) {
    FireController::Spawn(std::move(damageOwner), position, damagePerSecond, radius, duration, damageElement);
    // A patch with a body of its own drops from where the bottle broke to the ground, carrying nothing of the
    // bottle's flight.
    if (!m_Rigidbody || m_Rigidbody->isKinematic()) return;
    m_Rigidbody->SetVelocity(Engine::Vector3(0));
    m_Rigidbody->SetAngularVelocity(Engine::Vector3(0));
}

}  // namespace Kelvo
