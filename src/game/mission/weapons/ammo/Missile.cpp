/*
 * Flies a pooled missile from launch to blast and back to its pool. The three firing methods store
 * the weapon, start and aim and meet in Launch, which copies the setup into the blast, picks the
 * climb slope and starts the flight. FixedUpdate then drives Step, which steers, sweeps the way
 * ahead for contacts and moves. A flight ends in Free, through Explode on contact or directly on
 * time-out, and m_ToBeFreed keeps it from ending twice. The damage rates must be set before
 * launching, since Launch copies them and Free resets them to 1.
 */
#include "game/mission/weapons/ammo/Missile.h"
#include "engine/core/Vectors.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/SceneLineRenderer.h"
#include "engine/world/rendering/SceneParticles.h"
#include "framework/core/pools/ObjectPool.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/level/Glass.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(Missile);

namespace {

// Guards the division: a vector of almost no length, as when the aim coincides with the missile,
// yields the fallback instead of invalid numbers.
Engine::Vector3 Unit(Engine::Vector3 v, Engine::Vector3 fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

}  // namespace

void Missile::Describe(Engine::Type<Missile>& type) {
    type.Name("Kelvo::Missile")
        .Base<Engine::Component>()
        .Interface<IAmmo>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("explosion", &Missile::m_Explosion)
        .Field("trail", &Missile::m_Trail)
        .Field("fireFlash", &Missile::m_FireFlash)
        .Field("smokeTrail", &Missile::m_SmokeTrail)
        .Field("missilePrototype", &Missile::m_MissilePrototype)
        .Field("collider", &Missile::m_Collider);
}

void Missile::Construct(Engine::Ref<ParticlesSystem> particles, Engine::Ref<Tarnwick::Core::SoundsManager> sounds) {
    m_ParticleSystem = std::move(particles);
    m_SoundsManager = std::move(sounds);
}

const Engine::Ref<Engine::SceneParticles>& Missile::smokeTrail() const { return m_SmokeTrail; }

// References set on the object win, and its own components fill the gaps. The trail's colours are
// kept here so that OnReturned can undo ModifyTrailColor.
void Missile::Awake() {
    if (!m_Explosion) m_Explosion = GetComponent<DamageExplosion>();
    if (!m_Collider) m_Collider = GetComponent<Engine::Collider>();
    if (m_Trail) {
        m_TrailStart = m_Trail->startColor();
        m_TrailEnd = m_Trail->endColor();
    }
}

void Missile::OnDestroy() {
    // The weapon record names its owner, who may be tracking this missile: let go of both ways round.
    m_Weapon = {};
    m_FireTarget = {};
    completed.Clear();
}

void Missile::ReadSmokeDefaults() {
    // While the particle system is missing, the flag stays unset and a later call tries again.
    // Once read, the defaults are never read again, so a renter's changes cannot replace them.
    if (m_SmokeDefaultsRead || !m_SmokeTrail || !m_SmokeTrail->system()) return;
    m_SmokeDefaultsRead = true;
    auto& smoke = *m_SmokeTrail->system();
    m_SmokeTrailDefaultSize = smoke.main().startSize.multiplier;
    m_SmokeTrailEmisDistRateMultiplier = smoke.emission().rateOverDistance.multiplier;
    m_SmokeColorOverLifetime = smoke.settings().colorOverLifetime.enabled;
}

// The slopes tried are 0.5, 0.25, 0.125 and then 0.1, because half of 0.125 is raised to the least
// slope. If every try is blocked the result is still 0.1, so the missile launches in any case.
float Missile::ClimbSlope(const std::function<bool(float slope)>& blocked) {
    float slope = kStartSlope;
    for (int attempt = 0; attempt < 7; ++attempt) {
        if (!blocked(slope)) break;
        slope = std::max(slope * 0.5f, kLeastSlope);
    }
    return slope;
}

Engine::Vector3 Missile::Heading(Engine::Vector3 towardsAim, float f, float slope) {
    // The lift fades as a quarter cosine. With slope 0.5 it is 0.5 at the start, about 0.354 at
    // half the way and 0 at the aim.
    return Engine::Vector3(towardsAim.x, towardsAim.y + std::cos(f * 3.14159265f * 0.5f) * slope, towardsAim.z);
}

void Missile::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to,
                   Engine::Ref<MissileSetup> setup) {
    m_Weapon = std::move(weapon);
    // Without this a target left from an earlier launch would overwrite the fixed aim point in the
    // first Step.
    m_FireTarget = {};
    m_From = from;
    m_TargetPos = to;
    if (m_Explosion && setup) m_Explosion->hitMask = static_cast<uint32_t>(setup->castObjectsLayerMask);
    // Turned before Launch, which falls back on the forward direction when the aim lies on the
    // launch point.
    transform().SetRotation(Engine::Quaternions::LookRotation(Unit(to - from, transform().forward())));
    Launch(from, std::move(setup));
}

void Missile::FireAimed(Engine::Ref<IWeapon> weapon, Engine::Vector3 position, Engine::Ref<DestroyableObject> target,
                        Engine::Ref<MissileSetup> setup) {
    m_FireTarget = std::move(target);
    m_Weapon = std::move(weapon);
    if (m_FireTarget) {
        // The life number tells this enemy from the same pooled object in a later life;
        // TargetStillValid compares the two.
        m_FireTargetLife = m_FireTarget->lifeNumber();
        m_TargetPos = m_FireTarget->GetCenterPosition();
    } else {
        Engine::Log::Error("no target provided");
    }
    m_From = position;
    Launch(position, std::move(setup));
}

void Missile::MissileFireToLocation(Engine::Ref<IWeapon> weapon, Engine::Vector3 position,
                                    Engine::Vector3 targetPosition, Engine::Ref<MissileSetup> setup) {
    m_FireTarget = {};
    m_Weapon = std::move(weapon);
    m_TargetPos = targetPosition;
    m_From = position;
    Launch(position, std::move(setup));
}

void Missile::Launch(Engine::Vector3 position, Engine::Ref<MissileSetup> setup) {
    // A missing setup is replaced by a default one, so the code below and Step can read m_Setup
    // without a check.
    m_Setup = setup ? std::move(setup) : Engine::New<MissileSetup>();
    m_ToBeFreed = false;
    // The model stays hidden until ShowAfterFirstStep, after the physics step has run.
    ShowModel(false);
    if (m_Collider) m_Collider->SetEnabled(true);
    // The defaults must be read before the next two calls write the multipliers, or the written
    // values would be taken for the template's.
    ReadSmokeDefaults();
    ModifySmokeTrailSize(m_SmokeTrailDefaultSize);
    ModifySmokeTrailRate(m_SmokeTrailEmisDistRateMultiplier);

    transform().SetLocalScale(m_Setup->scale);
    transform().SetPosition(position);
    if (m_MissilePrototype) m_MissilePrototype->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    m_FlightRotation = m_Setup->flightRotationSpeed;

    if (m_Trail) {
        m_Trail->SetEnabled(true);
        // Cleared after the move to the launch point, so the trail does not stretch from where the
        // last flight ended.
        m_Trail->Clear();
        m_Trail->SetEmitting(true);
    }
    if (m_FireFlash) {
        m_FireFlash->gameObject().SetActive(true);
        m_FireFlash->Play();
    }
    m_LiveTime = 0;
    m_TargetOffset = Engine::Vector3(0);
    gameObject().SetLayer(KelvoLayers::explosive);

    if (m_Explosion) {
        m_Explosion->friendlyDamageRate = playerDamageRate;
        m_Explosion->opponentDamageRate = alienDamageRate;
        m_Explosion->damage = m_Setup->damage;
        m_Explosion->explosionRadius = m_Setup->explosionRadius;
        m_Explosion->shakeCoeficient = m_Setup->cameraShakeStrength;
        m_Explosion->shakeDuration = m_Setup->cameraShakeDuration;
        m_Explosion->hitMask = static_cast<uint32_t>(m_Setup->castObjectsLayerMask);
    }
    if (m_SoundsManager && m_Setup->fireSound) m_SoundsManager->PlayEffect(position, m_Setup->fireSound);

    // The climb: as steep as the way ahead allows, flatter while the first stretch towards the aim is blocked.
    const Engine::Vector3 towardsAim = Unit(m_TargetPos - position, transform().forward());
    // The test ray covers 70% of the planar way: for an aim 20 m off it is 14 m long. An aim
    // straight above or below gives no reach, so nothing is tested and the start slope stands.
    const float reach = 0.7f * Engine::Vectors::DistancePlanar(m_From, m_TargetPos);
    m_FlySlopeFactor = ClimbSlope([&](float slope) {
        if (reach <= 0) return false;
        // The factor is the cosine that Heading uses at half the way, so the ray tests the climb
        // at its middle lift rather than its steepest.
        const Engine::Vector3 way = towardsAim + Engine::Vector3(0, 0.70710677f * slope, 0);
        return Engine::Physics::Raycast(position, way, reach, kClimbMask, Engine::QueryTriggers::Ignore).has_value();
    });
    m_Flying = true;
    StartRoutine(ShowAfterFirstStep());
}

Engine::Task<> Missile::ShowAfterFirstStep() {
    co_await Engine::Wait::AfterPhysics();
    // The first step may already have set the missile off. Free has then hidden the model, and
    // showing it now would leave a spent missile visible and smoking.
    if (m_ToBeFreed || !m_Flying) co_return;
    ShowModel(true);
    if (m_SmokeTrail) m_SmokeTrail->Play();
}

void Missile::FixedUpdate() {
    if (!m_Flying || m_ToBeFreed) return;
    const float step = Engine::Time::fixedDeltaTime();
    if (step <= 0) return;
    Step(step);
}

bool Missile::TargetStillValid() const {
    // If the number was 3 at launch and reads 4 now, the object has begun another life and is no
    // longer this missile's target, even though it is valid.
    return m_FireTarget && m_FireTarget->isValid() && m_FireTarget->lifeNumber() == m_FireTargetLife;
}

void Missile::Step(float step) {
    if (m_MissilePrototype) {
        auto& model = m_MissilePrototype->transform();
        model.SetLocalRotation(model.localRotation() *
                               Engine::Quaternions::AngleAxis(m_FlightRotation * step, Engine::Vector3(0, 0, 1)));
    }
    // The aim is refreshed before the steering, so this step already turns towards the target's
    // current centre.
    if (m_FireTarget) {
        // A target that died, or came back from its pool as another enemy, is let go: the aim point stays.
        if (TargetStillValid())
            m_TargetPos = m_FireTarget->GetCenterPosition() + m_TargetOffset;
        else
            m_FireTarget = {};
    }
    const Engine::Vector3 position = transform().position();
    const float whole = Engine::Vectors::DistancePlanar(m_From, m_TargetPos);
    // An aim almost straight above or below the launch point has no planar way to divide by, so
    // the missile keeps the direction it has.
    if (whole > 1e-4f) {
        const float f = Engine::Vectors::DistancePlanar(m_From, position) / whole;
        // The fraction is the planar distance from the launch point over the whole way, so a
        // moving target changes it too. From 1 on the steering stops, and the missile flies
        // straight on until it touches something or times out.
        if (f < 1) {
            const Engine::Vector3 heading =
                Heading(Unit(m_TargetPos - position, transform().forward()), f, m_FlySlopeFactor);
            transform().SetRotation(Engine::Quaternions::LookRotation(Unit(heading, transform().forward())));
        }
    }
    const Engine::Vector3 velocity = transform().forward() * m_Setup->missileSpeed();
    const Engine::Vector3 next = position + velocity * step;
    const float length = glm::distance(position, next);
    if (length > 0) {
        // The ray covers the whole stretch of this step, so a fast missile cannot jump over a thin
        // wall. At speed 30 and a step of 0.02 it is 0.6 long.
        for (const auto& hit : Engine::Physics::RaycastAll(position, next - position, length, kContactMask,
                                                           Engine::QueryTriggers::Ignore)) {
            if (!hit.collider) continue;
            // Glass breaks before the detonation test, so a pane that the filter or the tag lets
            // the missile pass is broken as well.
            BreakGlass(*hit.collider, velocity);
            if (!Detonates(*hit.collider)) continue;
            Explode(hit.point);
            // Leaving here keeps the missile at the hit point; the code after the loop would move
            // it on to the end of the step.
            return;
        }
    }
    transform().SetPosition(next);
    m_LiveTime += step;
    if (m_LiveTime > kMaxFlight) Free();
}

void Missile::BreakGlass(const Engine::Collider& collider, Engine::Vector3 velocity) {
    if (collider.gameObject().layer() != KelvoLayers::glass) return;
    if (auto glass = collider.GetComponent<Glass>()) glass->DestroyGlass(velocity);
}

bool Missile::Detonates(const Engine::Collider& collider) const {
    if (collider.isTrigger() || collider.gameObject().CompareTag(KelvoLayers::Tags::ignoreMissiles)) return false;
    // An empty filter must not be called, since an empty std::function throws, so having none
    // counts as a pass.
    return !triggerFilter || triggerFilter(collider);
}

void Missile::Explode(Engine::Vector3 at) {
    // The blast is given no position, so the missile has to stand at the hit point before
    // m_Explosion goes off.
    transform().SetPosition(at);
    if (m_ParticleSystem) m_ParticleSystem->ShowHitParticle("GrenadeExplosion", at);
    if (m_Explosion)
        m_Explosion->Explode(m_Weapon ? m_Weapon->owner() : Engine::Ref<IGameEntity>(),
                             m_Setup ? m_Setup->elementType : ElementType::None, DamageInfo::Explosive);
    Free();
}

// The weapon and the trail colours are kept until OnReturned, so the fading trail does not change
// its look while the missile waits.
void Missile::Free() {
    if (m_ToBeFreed) return;
    triggerFilter = {};
    playerDamageRate = 1;
    alienDamageRate = 1;
    // Set before the watchers are called, so they see a finished flight and a Free reached from
    // one of them does nothing.
    m_ToBeFreed = true;
    m_Flying = false;
    m_FireTarget = {};
    ShowModel(false);
    if (m_FireFlash) m_FireFlash->gameObject().SetActive(false);
    if (m_SmokeTrail) m_SmokeTrail->Stop();
    if (m_Trail) m_Trail->SetEmitting(false);
    if (m_Collider) m_Collider->SetEnabled(false);
    // The watchers hear it once; a rented missile starts the next flight with none.
    completed.Raise(this);
    completed.Clear();
    StartRoutine(ReturnLater());
}

Engine::Task<> Missile::ReturnLater() {
    co_await Engine::Wait::Seconds(kReturnDelay);
    // A launch during the wait clears m_ToBeFreed, and the missile must then not go back to the
    // pool in mid-flight.
    if (!m_ToBeFreed) co_return;
    if (auto owner = pool()) owner->Return(Engine::Ref<Engine::Component>(this));
}

void Missile::OnReturned() {
    // What the last renter changed of the looks goes back to the template's.
    if (m_Trail) m_Trail->SetColors(m_TrailStart, m_TrailEnd);
    // Only a value that was really read is put back; otherwise the initial false would switch the
    // template's setting off.
    if (m_SmokeDefaultsRead && m_SmokeTrail && m_SmokeTrail->system())
        m_SmokeTrail->system()->settings().colorOverLifetime.enabled = m_SmokeColorOverLifetime;
    m_Weapon = {};
    m_FireTarget = {};
    m_Flying = false;
    completed.Clear();
    triggerFilter = {};
    playerDamageRate = 1;
    alienDamageRate = 1;
}

void Missile::ShowModel(bool shown) {
    if (m_MissilePrototype) m_MissilePrototype->SetActive(shown);
}

void Missile::ModifySmokeTrailSize(float multiplier) {
    if (!m_SmokeTrail || !m_SmokeTrail->system()) return;
    m_SmokeTrail->system()->main().startSize.multiplier = multiplier;
}

void Missile::ModifySmokeTrailRate(float multiplier) {
    if (!m_SmokeTrail || !m_SmokeTrail->system()) return;
    m_SmokeTrail->system()->emission().rateOverDistance.multiplier = multiplier;
}

void Missile::ModifyTrailColor(Engine::Color color) {
    // The original setting must be stored before the next line switches it off, because a renter
    // may call this before the first launch. Launch does not undo the colour; it lasts until
    // OnReturned.
    ReadSmokeDefaults();
    if (m_SmokeTrail && m_SmokeTrail->system()) m_SmokeTrail->system()->settings().colorOverLifetime.enabled = false;
    if (m_Trail) m_Trail->SetColors(color, Engine::Color(1, 1, 1, 1));
}

}  // namespace Kelvo
