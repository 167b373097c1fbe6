/*
 * Sweeps a damaging beam over the ground, as routines that move on frame by frame. DoAbility
 * starts the hands animation and, beside it, a routine that goes on only if PostponeAnimation
 * allows it. That routine reads the camera, gets the sweep from ChooseSweep and hands it to
 * DoRayCasting, which rents a beam, drops the moving sweep point onto a surface with PointOfImpact
 * and calls Damage there at intervals. Init has to run first, as it fills the references the rest
 * read, and loading registers the prefab under the pool name that renting uses.
 */
#include "game/mission/abilities/kinds/BeamAbility.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/navigation/Navigation.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/Physics.h"
#include "engine/world/rendering/SceneParticles.h"
#include "game/mission/abilities/AbilityAnimations.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/runtime/KelvoLayers.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/targeting/TargetCluster.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/abilities/AbilityItems.h"

namespace Kelvo {

KELVO_REGISTER(BeamAbilityComponent);
KELVO_REGISTER(BeamAbility);

void BeamAbilityComponent::ChangeColor(Engine::Color color) {
    for (const auto& particles : gameObject().GetComponentsInChildren<Engine::SceneParticles>(true))
        if (particles->system()) particles->system()->SetStartColor(color);
}

Engine::Task<> BeamAbilityComponent::AnimationFinish() {
    // Without an impact object there is nothing to shrink, so the routine ends at once and the
    // beam goes straight back to the pool.
    if (!m_ParticleTransform) co_return;
    auto& shrinking = m_ParticleTransform->transform();
    const Engine::Vector3 from = shrinking.localScale();
    const Engine::Vector3 to(0.0001f);
    float passed = 0;
    while (passed < kFinishSeconds) {
        co_await Engine::Wait::NextFrame();
        passed += Engine::Time::deltaTime();
        // A frame that overshoots the end is cut to 1, so the scale never passes `to`. After 0.3 s
        // of the 0.4 s, t is 0.75 and an impact of scale 1 is down to about 0.25.
        const float t = std::min(passed / kFinishSeconds, 1.0f);
        shrinking.SetLocalScale(from + (to - from) * t);
    }
    // The beam is pooled: without this reset its next use would start with an impact too small to
    // see.
    shrinking.SetLocalScale(Engine::Vector3(1, 1, 1));
}

void BeamAbility::Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
                       Engine::Ref<Hero> abilityOwner) {
    AbstractAbilityOf::Init(referenceHolder, abilityItem, abilityOwner);
    m_Pool = referenceHolder->mainPool;
    m_Camera = referenceHolder->gameCamera;
    m_AlienTargeting = referenceHolder->alienTargeting;
    Setup(abilityItem);
}

void BeamAbility::Setup(const Engine::Ref<IAbilityItem>& abilityItem) {
    auto item = abilityItem.As<DamageOverTimeAbilityItem>();
    // An item of another kind stops here with an exception instead of leaving a beam whose damage
    // and time are both 0.
    if (!item) throw AbilityCastError("the beam needs an item of damage over time");
    m_Damage = item->damage();
    m_Time = item->time();
}

Engine::Task<> BeamAbility::LoadResourcesAsync() {
    auto beam = m_Setup->laserBeam.Load<Engine::GameObject>();
    auto component = beam ? beam->GetComponent<BeamAbilityComponent>() : Engine::Ref<BeamAbilityComponent>();
    // A bad template is logged and loading goes on, but no prefab is registered under the pool
    // name.
    if (!component)
        Engine::Log::Error("Beam: the template {} carries no beam", m_Setup->laserBeam.key);
    else
        m_Pool->AddPrefabToPool(component, m_Setup->poolName);
    co_await m_Pool->AddPoolOf(m_Setup->abilityAnimationPrefab, 0);
}

void BeamAbility::ReleaseResources() { m_Setup->laserBeam.Release<Engine::GameObject>(); }

// Needs at least five aliens, and answers false while there is no targeting yet.
bool BeamAbility::CanBeUsedByAutoPlay() { return m_AlienTargeting && m_AlienTargeting->aliens().size() > 4; }

void BeamAbility::DoAbility() {
    auto hands = StartRoutine(abilityAnimations().RunMobilePhoneAnimation(
        m_Setup, owner() ? owner()->abilityItem().gameSpriteLook() : std::string()));
    StartRoutine(StartAbilityWithDelay(hands));
}

Engine::Task<> BeamAbility::StartAbilityWithDelay(Engine::Routine hands) {
    if (!co_await PostponeAnimation(hands)) co_return;
    PlayActivationSoundEffect();
    // The view is read after the postponement, so the sweep follows where the camera looks when
    // the beam starts, not when the ability was triggered.
    const Engine::Transform& view = m_Camera->transform();
    auto [start, end] = ChooseSweep(view.position(), view.forward());
    StartRoutine(DoRayCasting(start, end));
}

std::pair<Engine::Vector3, Engine::Vector3> BeamAbility::ChooseSweep(Engine::Vector3 camera, Engine::Vector3 forward) {
    RecalculateFireAngle(*m_Camera);
    const Engine::Transform& view = m_Camera->transform();
    auto groups = m_AlienTargeting->GetTargetGroups(view, 3, m_FireAngle, true);
    if (groups.empty()) groups = m_AlienTargeting->GetTargetGroups(view, 3, m_FireAngle, false);
    Engine::Vector3 start = camera + forward;
    if (!groups.empty()) {
        size_t best = 0;
        // The strict comparison keeps the earlier of two equal groups: sizes 3, 5, 5 choose the
        // second.
        for (size_t k = 1; k < groups.size(); ++k)
            if (groups[k]->clusteredObjects().size() > groups[best]->clusteredObjects().size()) best = k;
        const Engine::Bounds bounds = groups[best]->GetBounds();
        // Starts before the centre by the length of the bounds' extents, 2 m at most. Extents of
        // (3, 0, 4) have length 5 and are cut to 2, so a setup length of 10 ends the sweep 8 m
        // past the centre.
        start = bounds.center - forward * std::min(glm::length(bounds.extents), 2.0f);
    }
    return {start, start + forward * m_Setup->length};
}

std::optional<Engine::Vector3> BeamAbility::PointOfImpact(Engine::Vector3 sweepPoint) {
    // The ray starts 10 m above the sweep point and is 100 m long, so it finds surfaces from 10 m
    // above the point to 90 m below it.
    auto hits = Engine::Physics::RaycastAll(sweepPoint + Engine::Vector3(0, 10, 0), Engine::Vector3(0, -1, 0), 100,
                                            kGroundMask, Engine::QueryTriggers::Ignore);
    if (!hits.empty()) {
        // Ground that lets missiles through lets the beam through too, down to the next surface.
        for (const auto& hit : hits)
            if (hit.collider && !hit.collider->gameObject().CompareTag(KelvoLayers::Tags::ignoreMissiles))
                return hit.point;
        // When everything hit lets missiles through, the last hit in the list serves, and the
        // walkable mesh is not asked.
        return hits.back().point;
    }
    // A street whose ground has no colliders still has its walkable mesh, and the beam lands on that.
    if (auto floor = Engine::Navigation::SamplePosition(sweepPoint, kWalkableSearch, kWalkableAreas))
        return floor->position;
    // With no landing point DoRayCasting leaves the beam where it was and deals no burn in that
    // frame; the sweep's clock runs on.
    return std::nullopt;
}

Engine::Task<> BeamAbility::DoRayCasting(Engine::Vector3 startPos, Engine::Vector3 endPoint) {
    auto beam = m_Pool->Rent<BeamAbilityComponent>(m_Setup->poolName);
    if (!beam) co_return;
    beam->ChangeColor(m_Setup->color);
    const double endTime = Engine::Time::time() + m_Time;
    double nextDamage = Engine::Time::time();
    // A sweep of no time burns nothing: the share of each burn would divide by it.
    while (m_Time > 0 && Engine::Time::time() < endTime) {
        const double now = Engine::Time::time();
        // The share of the sweep already done, from elapsed time and not from a frame count. With
        // m_Time at 3, 1.5 s after the start gives 0.5, the middle of the path.
        const float t = std::clamp(static_cast<float>((now - (endTime - m_Time)) / m_Time), 0.0f, 1.0f);
        if (auto impact = PointOfImpact(startPos + (endPoint - startPos) * t)) {
            beam->transform().SetPosition(*impact);
            if (nextDamage < now) {
                // One burn's share of the whole: 100 damage over 3 s gives 100 / 3 * 0.3 = 10. The
                // next burn is timed from now, so a long frame delays the later burns instead of
                // dealing several at once.
                Damage(*impact, m_Damage / m_Time * kDamageInterval);
                nextDamage = now + kDamageInterval;
            }
        }
        co_await Engine::Wait::NextFrame();
        // The beam may be destroyed while the routine waits, so it is tested after each wait
        // before it is touched again, here and after AnimationFinish.
        if (!beam) co_return;
    }
    co_await beam->AnimationFinish();
    if (beam) m_Pool->Return(beam.As<Engine::Component>(), m_Setup->poolName);
}

void BeamAbility::Damage(Engine::Vector3 position, float damageAmount) {
    // Gather first, from the first colliders a query buffer holds: a kill changes the scene's lists while the
    // burn is being dealt.
    const auto colliders = Engine::Physics::OverlapSphere(
        position, m_Setup->dmgRadius, 1u << KelvoLayers::destroyableObjects, Engine::QueryTriggers::Ignore);
    std::vector<Engine::Ref<DestroyablePart>> parts;
    // Colliders that are gone or carry no part still use up places among the first kMaxColliders.
    for (size_t k = 0; k < colliders.size() && k < kMaxColliders; ++k)
        if (auto part = colliders[k] ? colliders[k]->GetComponent<DestroyablePart>() : Engine::Ref<DestroyablePart>())
            parts.push_back(part);
    const ElementType element = owner() ? owner()->damageType() : ElementType::None;
    // The damage is dealt for each part, not shared among the parts of a body: three parts of one
    // enemy in the radius, at 10 a burn, make three hits of 10.
    for (const auto& part : parts) {
        auto body = part->destroyableObject();
        if (!body) continue;
        DamageInfo hit;
        hit.damageAmount = damageAmount;
        hit.hitPosition = part->GetCenterPoint();
        hit.type = DamageInfo::HeroAbility;
        hit.elementType = element;
        hit.part = part;
        hit.damageFrom = Engine::Ref<IGameEntity>(static_cast<IGameEntity*>(this));
        hit.isAOE = true;
        body->DoDamage(hit);
    }
}

}  // namespace Kelvo
