/*
 * Runs one poison cloud from Init to Release as a set of routines side by side. Init places the
 * object, keeps the owner and the damage rate, and starts growth, fog, damage, weakening and a
 * watch on the living enemies. Weaken lowers m_DamagePerSecond while DealDamage reads it at its
 * ticks, so that field is where the two meet. Whichever of DealDamage and EndWithTheLastEnemy
 * finishes first calls Release, which stops the rest and hands the object back to its pool or
 * switches it off.
 */
#include "game/mission/enemies/hazards/GasCloudController.h"

#include <algorithm>

#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/SceneCamera.h"
#include "engine/world/rendering/SceneParticles.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/hazards/HazardTicks.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(GasCloudController);

namespace {
// Lets through objects whose owner has a faction; one without an owner is passed over. The cloud's
// own owner is not compared, so this filter does not spare its side.
bool HasSide(const DestroyableObject& object) {
    return object.owner() && object.owner()->gameFaction() != GameFaction::None;
}
}  // namespace

void GasCloudController::Describe(Engine::Type<GasCloudController>& type) {
    type.Name("Kelvo::GasCloudController")
        .Base<Engine::Component>()
        .Interface<Tarnwick::Core::IPooledObject>()
        .Interface<IKelvoPooledObject>()
        .Field("trigger", &GasCloudController::m_Trigger)
        .Field("damageInterval", &GasCloudController::m_DamageInterval)
        .Field("sparks", &GasCloudController::m_Sparks)
        .Field("smokeExplosion", &GasCloudController::m_SmokeExplosion)
        .Field("cloud", &GasCloudController::m_Cloud)
        .Field("mistForPlayerView", &GasCloudController::m_MistForPlayerView)
        .Field("scalingCurve", &GasCloudController::m_ScalingCurve);
}

// Both may be missing: without a player the fog never starts to emit, without a spawner the cloud
// lasts its full time.
void GasCloudController::Construct(Engine::Optional<Engine::Ref<PlayerController>> player,
                                   Engine::Optional<Engine::Ref<ZombieSpawner>> spawner) {
    m_PlayerController = std::move(player.value);
    m_Spawner = std::move(spawner.value);
}

void GasCloudController::Init(Engine::Ref<IGameEntity> owner, Engine::Vector3 position, float damagePerSecond,
                              float radius, float duration) {
    transform().SetPosition(position);
    m_Owner = std::move(owner);
    m_DamagePerSecond = damagePerSecond;
    const float fade = CloudFade();
    // No routine of an earlier use may run on: a second DealDamage would add its own ticks and
    // release the cloud at the old time.
    StopAllRoutines();
    // New particles stop one particle lifetime before the end, so the last ones can fade in time.
    // With a duration of 20 and a fade of 4, the cloud emits for 16 seconds.
    const float cloudTime = duration - fade;
    StartRoutine(Grow(radius, std::min(cloudTime, 1.f)));
    if (m_Cloud && m_Cloud->system()) {
        m_Cloud->Stop();
        m_Cloud->system()->main().duration = cloudTime;
        m_Cloud->Play();
    }
    if (m_Sparks) m_Sparks->Play();
    if (m_SmokeExplosion) m_SmokeExplosion->Play();
    StartRoutine(ShowMist(radius, cloudTime));
    // Gets the whole duration and not cloudTime, because this routine also ends the cloud.
    StartRoutine(DealDamage(duration));
    StartRoutine(Weaken(damagePerSecond, cloudTime, fade));
    StartRoutine(EndWithTheLastEnemy());
}

// Without a cloud effect the fade is 0, and the damage then keeps its full rate to the end.
float GasCloudController::CloudFade() const {
    if (!m_Cloud || !m_Cloud->system()) return 0;
    // The longest a cloud particle lives: the upper end of a range.
    return m_Cloud->system()->main().startLifetime.Evaluate(1, 1);
}

// Blends from the scale found at the start to the radius along the curve. With no time to grow the
// loop is skipped, so nothing divides by zero and the size is set at once.
Engine::Task<> GasCloudController::Grow(float radius, float seconds) {
    const Engine::Vector3 from = transform().localScale();
    for (float elapsed = 0; elapsed < seconds; elapsed += Engine::Time::deltaTime()) {
        const float x = m_ScalingCurve.Evaluate(elapsed / seconds);
        transform().SetLocalScale(from + (Engine::Vector3(radius) - from) * x);
        co_await Engine::Wait::NextFrame();
    }
    // The loop ends on a frame, seldom exactly at the end of the curve, so the final size is set
    // outright.
    transform().SetLocalScale(Engine::Vector3(radius));
}

// Keeps the fog effect in front of the weapon camera and lets it emit while that camera is inside
// the cloud. The camera is looked up once, at the start.
Engine::Task<> GasCloudController::ShowMist(float radius, float duration) {
    auto camera = m_PlayerController && m_PlayerController->gameCamera()
                      ? m_PlayerController->gameCamera()->weaponCamera()
                      : nullptr;
    const float r = radius * 0.9f;
    // Claims the fog is shown so that the next call sees a change and really turns the emission
    // off; with false on both sides it would return early.
    m_MistShown = true;
    ShowMistNow(false);
    if (m_MistForPlayerView) m_MistForPlayerView->Play();
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::deltaTime()) {
        if (camera && m_MistForPlayerView) {
            auto& view = camera->transform();
            // The two factors make the fog begin at 0.81 of the radius: for a radius of 2, within
            // 1.62 of the centre.
            ShowMistNow(glm::distance(view.position(), transform().position()) < r * 0.9f);
            m_MistForPlayerView->transform().SetRotation(Engine::Quaternions::LookRotation(-view.forward()));
            // Just past the near plane, since anything closer is clipped: a near plane at 0.05
            // puts the fog 0.15 ahead.
            m_MistForPlayerView->transform().SetPosition(view.position() +
                                                         view.forward() * (camera->nearClip() + 0.1f));
        }
        co_await Engine::Wait::NextFrame();
    }
    if (m_MistForPlayerView) m_MistForPlayerView->Stop();
}

void GasCloudController::ShowMistNow(bool shown) {
    if (shown == m_MistShown) return;
    m_MistShown = shown;
    if (m_MistForPlayerView && m_MistForPlayerView->system()) m_MistForPlayerView->system()->emission().enabled = shown;
}

// Waits before it hits, so the first damage comes one interval after the start. A duration of 20
// at 0.5 gives 40 ticks; 1.2 at 0.5 gives three and ends near 1.5, as a begun interval is
// finished.
Engine::Task<> GasCloudController::DealDamage(float duration) {
    if (m_Trigger) m_Trigger->StartDetecting();
    for (float elapsed = 0; elapsed < duration; elapsed += m_DamageInterval) {
        co_await Engine::Wait::Seconds(m_DamageInterval);
        // Reads the rate afresh at each tick, so Weaken takes effect. A rate of 10 at 0.5 seconds
        // deals 5.
        Tick(m_DamagePerSecond * m_DamageInterval);
    }
    Release();
}

void GasCloudController::Tick(float amount) {
    if (!m_Trigger) return;
    HazardTicks::ForEachFirstPart(*m_Trigger, HasSide,
                                  [&](DestroyableObject& object, const Engine::Ref<DestroyablePart>& part) {
                                      DamageInfo hit;
                                      hit.damageAmount = amount;
                                      hit.damageFrom = m_Owner;
                                      // A cloud has no point of impact, so the centre of the
                                      // object stands in for it.
                                      hit.hitPosition = object.GetCenterPosition();
                                      hit.elementType = ElementType::Toxic;
                                      hit.part = part;
                                      hit.isAOE = true;
                                      object.DoDamage(hit);
                                  });
}

// Takes the starting rate as an argument because it overwrites the field: scaling the field by
// itself would compound. With a delay of 16 and a length of 4, the rate is half of base at 18
// seconds.
Engine::Task<> GasCloudController::Weaken(float base, float delay, float length) {
    co_await Engine::Wait::Seconds(delay);
    for (float elapsed = 0; elapsed < length; elapsed += Engine::Time::deltaTime()) {
        m_DamagePerSecond = (1 - elapsed / length) * base;
        co_await Engine::Wait::NextFrame();
    }
}

// Without a spawner it answers true, so the cloud is not cut short for want of a list. Empty
// entries count as dead.
bool GasCloudController::AnyEnemyAlive() const {
    if (!m_Spawner) return true;
    return std::any_of(m_Spawner->aliens().begin(), m_Spawner->aliens().end(),
                       [](const auto& alien) { return alien && alien->isAlive(); });
}

Engine::Task<> GasCloudController::EndWithTheLastEnemy() {
    co_await Engine::Wait::Until([this] { return !AnyEnemyAlive(); });
    Release();
}

void GasCloudController::Release() {
    // Comes first, so the other routine that could end the cloud cannot release it a second time.
    StopAllRoutines();
    if (m_Trigger) m_Trigger->StopDetecting();
    if (m_MistForPlayerView) m_MistForPlayerView->Stop();
    // Drops the owner here, so that it is let go on the path without a pool too.
    OnReturned();
    if (auto owner = pool())
        owner->Return(Engine::Ref<Engine::Component>(this));
    else
        gameObject().SetActive(false);
}

}  // namespace Kelvo
