/*
 * Runs a titan that calls pooled drones to free target points and cannot be killed while they
 * live. The first drone raises a protection bubble, makes the titan immortal and adds an immune
 * material to its skin; the death of the last one undoes all three. m_CurrentDronesCount decides
 * both moments, so it has to change in step with each spawn and death. A drone is rented, given
 * its data by Preset, placed, activated, and goes back to the pool through the titan's death
 * handler. Meanwhile it circles its point and keeps a beam on the bubble.
 */
#include "game/mission/enemies/behaviours/titans/TitanBehaviourInfestedDrone.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/SlotOverrides.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/TargetPoint.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/behaviours/titans/LaserBeam.h"
#include "game/mission/runtime/KelvoPool.h"

namespace Kelvo {

using Engine::Ref;
using Engine::Vector3;

KELVO_REGISTER(InfestedDroneController);
KELVO_REGISTER(TitanInfestedDroneSetupData);
KELVO_REGISTER(TitanInfestedDroneSpawnData);
KELVO_REGISTER(TitanBehaviourInfestedDroneResources);
KELVO_REGISTER(TitanBehaviourInfestedDrone);

namespace {

// Units per second by which a beam's greatest reach grows.
constexpr float kBeamGrowth = 10;
constexpr float kImmuneFadeIn = 1.5f;
// Index of the immune material in the skin's list, right behind the skin's own material at 0.
constexpr size_t kImmuneSlot = 1;
constexpr const char* kImmuneColor = "_Color";

}  // namespace

void InfestedDroneController::Describe(Engine::Type<InfestedDroneController>& type) {
    type.Name("Kelvo::InfestedDroneController")
        .Base<Engine::Component>()
        .Interface<IGameEntity>()
        .Field("laserBeam", &InfestedDroneController::m_LaserBeam)
        .Field("laserBeamStartPosition", &InfestedDroneController::m_LaserBeamStartPosition)
        .Field("spawnParticle", &InfestedDroneController::m_SpawnParticle)
        .Field("destroyableObject", &InfestedDroneController::m_DestroyableObject)
        .Field("gameFaction", &InfestedDroneController::m_GameFaction)
        .Field("movementRadius", &InfestedDroneController::m_MovementRadius)
        .Field("movementSpeed", &InfestedDroneController::m_MovementSpeed)
        .Field("audioArrive", &InfestedDroneController::m_AudioArrive)
        .Field("audioLeave", &InfestedDroneController::m_AudioLeave)
        .Field("audioEngineLoop", &InfestedDroneController::m_AudioEngineLoop);
}

// Many drones can share one spawn particle, so its pool is added just when the particle system
// does not have it yet.
void InfestedDroneController::Construct(Engine::Optional<Ref<ParticlesSystem>> particles) {
    m_ParticlesSystem = std::move(particles.value);
    if (m_ParticlesSystem && m_SpawnParticle && !m_ParticlesSystem->ContainsParticlePool(m_SpawnParticle))
        m_ParticlesSystem->AddPooledParticleToPool(m_SpawnParticle);
}

// Hands a rented drone the data of its new life and keeps it inactive. It must come before
// ActivateDrone, which uses the sounds and the owner set here.
void InfestedDroneController::Preset(Ref<Tarnwick::Core::SoundsManager> soundsManager, Ref<Zombie> owner, float health,
                                     Vector3 targetPosition, Ref<Engine::Transform> protectionBubble) {
    m_SoundsManager = std::move(soundsManager);
    m_Owner = owner;
    m_ProtectionBubbleTransform = std::move(protectionBubble);
    gameObject().SetActive(false);
    m_TargetPosition = targetPosition;
    if (m_DestroyableObject) {
        m_DestroyableObject->maxHP(health);
        m_DestroyableObject->Refill(1);
    }
}

// Brings a preset drone to life. The caller must have placed it already, because the arrival sound
// and the spawn particle use its current position.
void InfestedDroneController::ActivateDrone() {
    if (m_DestroyableObject) m_DestroyableObject->Dead.Add(this, &InfestedDroneController::OnDead);
    gameObject().SetActive(true);
    if (m_DestroyableObject) m_DestroyableObject->Refill(1);
    m_AudioSource->SetPosition(transform().position());
    if (m_SoundsManager) m_SoundsManager->PlayEffectOnce(m_AudioSource, m_AudioArrive);
    // From here on Update moves the drone.
    m_Initialized = true;
    if (m_ParticlesSystem && m_SpawnParticle) {
        PooledParticleParameters parameters;
        auto owner = m_Owner.Lock();
        // The burst takes the glow colour of the titan's skin; if the titan or its skin is gone,
        // the parameters keep their default colour.
        if (auto skin = owner ? owner->skin() : nullptr) parameters.color = skin->GetGlowColor();
        parameters.changeStartColor = true;
        m_ParticlesSystem->ShowParticle(m_SpawnParticle, transform(), Engine::Quaternion(1, 0, 0, 0), parameters);
    }
    StartRoutine(CastLaserBeam());
}

// Undoes ActivateDrone. The handler is removed because the pooled object will be activated again,
// and a second subscription would run OnDead twice.
void InfestedDroneController::DeactivateDrone() {
    if (m_DestroyableObject) m_DestroyableObject->Dead.Remove(this, &InfestedDroneController::OnDead);
    gameObject().SetActive(false);
    // The engine loop plays on this same source, so it is stopped before the leaving sound starts.
    m_AudioSource->Stop();
    if (m_SoundsManager) m_SoundsManager->PlayEffectOnce(m_AudioSource, m_AudioLeave);
    m_Initialized = false;
}

void InfestedDroneController::OnDead(const Ref<DestroyableObject>& /*body*/, const DamageInfo& /*hit*/) {
    DeactivateDrone();
}

// Nothing moves before activation, after death or while the game's time scale is zero.
void InfestedDroneController::Update() {
    if (m_Initialized && Engine::Time::timeScale() > 0) MoveAroundTargetPosition();
}

// Chases a goal that drifts over a sphere around the target point, and keeps the drone turned to
// the bubble.
void InfestedDroneController::MoveAroundTargetPosition() {
    m_AudioSource->SetPosition(transform().position());
    // The source is still busy with the arrival sound at first; the loop starts once that has
    // ended.
    if (m_SoundsManager && m_AudioEngineLoop && !m_AudioSource->isPlaying())
        m_SoundsManager->StartEffectLoop(m_AudioSource, m_AudioEngineLoop);
    const double now = Engine::Time::time();
    auto& random = Engine::Random::Shared();
    // A new random turning direction is drawn every 3 to 6 seconds, so the path bends without a
    // visible pattern.
    if (now > m_RotChangeTime) {
        m_MoveRandomRotation = random.rotation();
        m_RotChangeTime = now + random.Range(3.f, 6.f);
    }
    const float step = Engine::Time::deltaTime() * m_MovementSpeed;
    // The rotation changes the direction of the vector but not its length, so the angles shift by
    // exactly one step per frame, whichever way they turn.
    m_Rot += m_MoveRandomRotation * Vector3(0, step, 0);
    // The unit vector scaled by m_MovementRadius puts the goal on the sphere's surface. The drone
    // itself follows by at most one step per frame and may lag behind it.
    const Vector3 goal = m_TargetPosition + (Engine::Quaternions::Euler(m_Rot) * Vector3(0, 0, 1)) * m_MovementRadius;
    transform().SetPosition(Engine::Vectors::MoveTowards(transform().position(), goal, step));
    if (m_ProtectionBubbleTransform) {
        const Vector3 toBubble = m_ProtectionBubbleTransform->position() - transform().position();
        // A vector of almost no length has no direction to look along, so the old rotation is
        // kept.
        if (glm::length(toBubble) > 0.001f) transform().SetRotation(Engine::Quaternions::LookRotation(toBubble));
    }
}

// Redraws the beam each frame from the drone towards the bubble. The reach starts at zero with
// each activation, so the beam shoots out instead of appearing at full length.
Engine::Task<> InfestedDroneController::CastLaserBeam() {
    float reach = 0;
    for (;;) {
        const Vector3 start = m_LaserBeamStartPosition ? m_LaserBeamStartPosition->position() : transform().position();
        if (!m_LaserBeam) co_return;
        if (!m_ProtectionBubbleTransform) {
            // With no bubble to aim at, start and end coincide and the beam has no length.
            m_LaserBeam->UpdateLaserBeam(start, start);
        } else {
            // With the bubble's centre 12 units away and a scale of 4, the surface is 12 - 4 / 2 =
            // 10 units off, which the beam reaches after one second. A drone inside the bubble
            // gets a negative distance, clamped to 0.
            reach += Engine::Time::deltaTime() * kBeamGrowth;
            Vector3 toBubble = m_ProtectionBubbleTransform->position() - start;
            // The beam ends on the bubble's surface.
            const float length =
                std::clamp(glm::length(toBubble) - m_ProtectionBubbleTransform->localScale().x / 2, 0.f, reach);
            // Normalizing a zero vector would divide by zero, so a start point at the bubble's
            // centre gives a beam of no length.
            toBubble = glm::length(toBubble) > 0.0001f ? glm::normalize(toBubble) * length : Vector3(0);
            m_LaserBeam->UpdateLaserBeam(start, start + toBubble);
        }
        co_await Engine::Wait::NextFrame();
    }
}

void TitanInfestedDroneSetupData::Describe(Engine::Type<TitanInfestedDroneSetupData>& type) {
    type.Name("Kelvo::TitanInfestedDroneSetupData")
        .Base<BehaviourSetup>()
        .Field("droneHealth", &TitanInfestedDroneSetupData::droneHealth)
        .Field("maxDronesCount", &TitanInfestedDroneSetupData::maxDronesCount)
        .Field("minTimeBetweenDroneSpawn", &TitanInfestedDroneSetupData::minTimeBetweenDroneSpawn);
}

void TitanBehaviourInfestedDroneResources::Describe(Engine::Type<TitanBehaviourInfestedDroneResources>& type) {
    type.Name("Kelvo::TitanBehaviourInfestedDroneResources")
        .Base<ZombieBehaviourResources>()
        .Field("infestedDrone", &TitanBehaviourInfestedDroneResources::m_InfestedDrone)
        .Field("protectionBubble", &TitanBehaviourInfestedDroneResources::m_ProtectionBubble)
        .Field("immuneMaterial", &TitanBehaviourInfestedDroneResources::m_ImmuneMaterial);
}

// Starts the shared loading and fetches the material within the same call. A missing material
// turns the result into a failed task that names its key.
Engine::Task<> TitanBehaviourInfestedDroneResources::Load() {
    Engine::Task<> counted = ZombieBehaviourResources::Load();
    immuneMaterial = m_ImmuneMaterial.Load<Engine::Material>();
    if (!immuneMaterial)
        return Engine::Task<>::FromError(std::make_exception_ptr(
            std::runtime_error("the drone titan's immune material " + m_ImmuneMaterial.key + " cannot be loaded")));
    return counted;
}

void TitanBehaviourInfestedDroneResources::Unload() {
    // Released just when it was loaded. The pointer is cleared afterwards, so a second Unload does
    // not release it again.
    if (immuneMaterial) m_ImmuneMaterial.Release<Engine::Material>();
    immuneMaterial = nullptr;
    ZombieBehaviourResources::Unload();
}

// Asks for pools of the two assets that the rent and return methods below use as keys.
std::vector<Tarnwick::Core::ObjectPoolingRequest> TitanBehaviourInfestedDroneResources::GetPoolingRequests() const {
    Tarnwick::Core::ObjectPoolingRequest drone, bubble;
    drone.asset = m_InfestedDrone;
    drone.autoInject = true;
    bubble.asset = m_ProtectionBubble;
    bubble.autoInject = true;
    return {drone, bubble};
}

Ref<InfestedDroneController> TitanBehaviourInfestedDroneResources::RentInfestedDrone(KelvoPool& pool) const {
    return pool.Rent<InfestedDroneController>(m_InfestedDrone);
}

void TitanBehaviourInfestedDroneResources::ReturnInfestedDrone(KelvoPool& pool,
                                                               const Ref<InfestedDroneController>& drone) const {
    pool.Return(drone, m_InfestedDrone);
}

Ref<Engine::Transform> TitanBehaviourInfestedDroneResources::RentProtectionBubble(KelvoPool& pool) const {
    auto bubble = pool.Rent<Engine::Transform>(m_ProtectionBubble);
    return bubble;
}

void TitanBehaviourInfestedDroneResources::ReturnBubble(KelvoPool& pool, const Ref<Engine::Transform>& bubble) const {
    pool.Return(bubble, m_ProtectionBubble);
}

void TitanBehaviourInfestedDrone::Describe(Engine::Type<TitanBehaviourInfestedDrone>& type) {
    type.Name("Kelvo::TitanBehaviourInfestedDrone")
        .Base<TitanBaseBehaviour>()
        .Field("droneResources", &TitanBehaviourInfestedDrone::m_Resources);
    DescribeSetup(type);
}

// Adds the drone resources to the shared ones, so whoever handles this list also covers the
// material and the pools.
std::vector<Ref<ZombieBehaviourResources>> TitanBehaviourInfestedDrone::GetResources() const {
    auto resources = TitanBaseBehaviour::GetResources();
    if (m_Resources) resources.push_back(m_Resources);
    return resources;
}

void TitanBehaviourInfestedDrone::Activate() {
    TitanBaseBehaviour::Activate();
    auto owner = zombie();
    if (!owner) return;
    // Starting from zero matters beyond the limit: a count of zero is what makes the next drone
    // raise the bubble.
    m_CurrentDronesCount = 0;
    m_DroneSpawning = owner->StartRoutine(InfestedDroneSpawning());
    m_BubbleUpdating = owner->StartRoutine(ProtectionBubbleUpdating());
}

void TitanBehaviourInfestedDrone::Deactivate() {
    TitanBaseBehaviour::Deactivate();
    if (auto owner = zombie()) {
        owner->StopRoutine(m_DroneSpawning);
        owner->StopRoutine(m_BubbleUpdating);
    }
}

Engine::Task<> TitanBehaviourInfestedDrone::InfestedDroneSpawning() {
    const float interval = setup().minTimeBetweenDroneSpawn;
    for (;;) {
        // The wait comes first, so the first drones arrive one full interval after activation.
        co_await Engine::Wait::Seconds(interval);
        CallDrones();
    }
}

// Tries to fill some of the free places. With 5 drones allowed and 2 alive, free is 3 and the roll
// is Range(1, 3); at least one attempt is made whenever a place is free.
void TitanBehaviourInfestedDrone::CallDrones() {
    const int free = setup().maxDronesCount - m_CurrentDronesCount;
    // An empty point list must leave here, since the index arithmetic below would divide by zero.
    if (free <= 0 || !m_SpawnData || m_SpawnData->infestedDroneTargetPoints.empty()) return;
    const int count = Engine::Random::Shared().Range(1, std::max(1, free));
    const auto& points = m_SpawnData->infestedDroneTargetPoints;
    const int total = static_cast<int>(points.size());
    for (int i = 0, n = std::max(1, count); i < n; ++i) {
        int index = Engine::Random::Shared().Range(0, total);
        // Walks on from a random point past occupied ones, wrapping at the end. With 4 points, a
        // start at 2 and both 2 and 3 taken, it settles on 0. The limit on tries ends the walk
        // when none is free.
        for (int tried = 0;
             tried < total && points[static_cast<size_t>(index)] && points[static_cast<size_t>(index)]->occupied();
             ++tried)
            index = (index + 1) % total;
        const auto& point = points[static_cast<size_t>(index)];
        // The walk can also stop on an empty entry or on a taken point after a full round; this
        // attempt then brings no drone.
        if (point && !point->occupied()) SpawnInfestedDroneOnTargetPoint(point);
    }
}

void TitanBehaviourInfestedDrone::SpawnInfestedDroneOnTargetPoint(const Ref<TargetPoint>& point) {
    auto owner = zombie();
    if (!owner || !pools() || !m_Resources) return;
    // An empty pool costs this drone; the titan stays as it was.
    auto drone = m_Resources->RentInfestedDrone(*pools());
    if (!drone || !drone->destroyableObject()) return;
    // The bubble must exist before Preset, which passes it to the drone as the aim of its beam.
    if (m_CurrentDronesCount == 0) CreateProtectionBubble();
    drone->Preset(m_SoundsManager, owner, setup().droneHealth, point->transform().position(), m_ProtectionBubble);
    drone->transform().SetPosition(point->transform().position());
    drone->ActivateDrone();
    drone->destroyableObject()->Dead.Add(this, &TitanBehaviourInfestedDrone::OnInfestedDroneDead);
    if (spawner()) spawner()->SpawnEntity(drone);
    // Raised after the bubble check above, which needs the count as it was before this drone.
    ++m_CurrentDronesCount;
    m_Drones.push_back(drone);
    // Marks the point as taken, so later calls to CallDrones walk past it.
    point->OccupyBy(drone);
}

// Starts the protected phase. If the pool has no bubble to give, the titan still becomes immortal
// and wears the material, without the visible sphere.
void TitanBehaviourInfestedDrone::CreateProtectionBubble() {
    auto owner = zombie();
    auto bubble = m_Resources->RentProtectionBubble(*pools());
    if (bubble) {
        // Starts at nothing; ProtectionBubbleUpdating grows it from the next update on.
        bubble->SetLocalScale(Vector3(0));
        bubble->SetPositionAndRotation(owner->transform().position(), owner->transform().rotation());
    }
    m_ProtectionBubble = bubble;
    owner->destroyableObject()->isImmortal(true);
    WearImmuneMaterial(true);
}

// Adds the immune material behind the skin's first one, or takes the list back to that first one
// alone.
void TitanBehaviourInfestedDrone::WearImmuneMaterial(bool immune) {
    auto owner = zombie();
    auto skin = owner ? owner->skin() : nullptr;
    auto renderer = skin ? skin->meshRenderer() : nullptr;
    // A fade still running would go on writing to the slot that is cleared below.
    if (m_ImmuneFade.IsActive()) m_ImmuneFade.Kill();
    if (!renderer || renderer->sharedMaterials().empty()) return;
    const Ref<Engine::Material> first = renderer->sharedMaterials().front();
    Engine::MaterialProperties& own = Engine::SlotOverrides(*renderer, kImmuneSlot);
    own.Clear();
    const Ref<Engine::Material> material = m_Resources ? m_Resources->immuneMaterial : nullptr;
    if (!immune || !material) {
        renderer->SetSharedMaterials({first});
        return;
    }
    renderer->SetSharedMaterials({first, material});
    // The look comes on from clear; the fade writes this renderer's slot alone, never the shared material.
    const Engine::Color full = material->properties.GetColor(kImmuneColor, Engine::Color{});
    own.SetColor(kImmuneColor, full.WithAlpha(0));
    // The overrides are looked up at each step of the fade, so no reference to them is held across
    // frames; the captured renderer stays alive until the fade lets go.
    const auto slot = [renderer]() -> Engine::MaterialProperties& {
        return Engine::SlotOverrides(*renderer, kImmuneSlot);
    };
    // A material colour with alpha 0.6 goes from 0 to 0.6 in 1.5 seconds, while its other channels
    // keep their values.
    m_ImmuneFade = Engine::Tween::To(
        owner.get(), [slot] { return slot().GetColor(kImmuneColor).a; },
        [slot, full](float alpha) { slot().SetColor(kImmuneColor, full.WithAlpha(alpha)); }, full.a, kImmuneFadeIn);
}

// Runs for the whole activation and idles while there is no bubble, so a later bubble is picked up
// without a new routine.
Engine::Task<> TitanBehaviourInfestedDrone::ProtectionBubbleUpdating() {
    for (;;) {
        auto owner = zombie();
        if (m_ProtectionBubble && owner) {
            m_ProtectionBubble->SetPosition(owner->destroyableObject()->GetCenterPosition());
            const Vector3 scale = m_ProtectionBubble->localScale();
            // MoveTowards stops at kBubbleSize, so a grown bubble keeps its size.
            m_ProtectionBubble->SetLocalScale(Engine::Vectors::MoveTowards(scale, Vector3(kBubbleSize), kBubbleGrowth));
        }
        co_await Engine::Wait::NextFrame();
    }
}

// Runs for each called drone that dies: it unsubscribes from the body, sends the drone back to the
// pool and lifts the protection with the last one.
void TitanBehaviourInfestedDrone::OnInfestedDroneDead(const Ref<DestroyableObject>& body, const DamageInfo& /*hit*/) {
    body->Dead.Remove(this, &TitanBehaviourInfestedDrone::OnInfestedDroneDead);
    --m_CurrentDronesCount;
    // Loops over a copy, because erasing from m_Drones would invalidate the iteration.
    for (const auto& drone : std::vector(m_Drones))
        if (drone->destroyableObject() == body) {
            std::erase(m_Drones, drone);
            if (pools() && m_Resources) m_Resources->ReturnInfestedDrone(*pools(), drone);
        }
    if (m_CurrentDronesCount <= 0) DestroyProtectionBubble();
}

// Ends the protection at once, while the bubble's shrinking is just for show and goes on
// afterwards.
void TitanBehaviourInfestedDrone::DestroyProtectionBubble() {
    m_CurrentDronesCount = 0;
    auto owner = zombie();
    if (owner) {
        owner->destroyableObject()->isImmortal(false);
        WearImmuneMaterial(false);
    }
    // Forgotten at once, so the growing stops; a drone called while it shrinks gets a bubble of its own.
    auto bubble = std::move(m_ProtectionBubble);
    m_ProtectionBubble = nullptr;
    if (!bubble) return;
    Engine::Transform* shrinking = bubble.get();
    Ref<TitanBehaviourInfestedDrone> self(this);
    // Starts from the scale the bubble has now, so one that was still growing shrinks from there
    // without a jump.
    Engine::Tween::To(
        shrinking, [shrinking] { return shrinking->localScale(); },
        [shrinking](Vector3 scale) { shrinking->SetLocalScale(scale); }, Vector3(0), kBubbleShrink)
        .OnComplete([self, bubble] {
            // Returned after the shrinking, so no other user rents it while the tween still scales
            // it. The captured references keep the behaviour and the bubble alive until then,
            // which also keeps the raw pointer valid.
            if (self->pools() && self->m_Resources) self->m_Resources->ReturnBubble(*self->pools(), bubble);
        });
}

}  // namespace Kelvo
