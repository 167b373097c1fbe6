/*
 * Runs a jet-pack enemy as a chain of coroutine states: it walks in, takes off, flies to a spot
 * near the mission's target, then keeps firing ballistic missiles while it shifts position.
 * Initialize must run with a zombie first, because it resolves the target, the movement and the
 * point assigner that the states use. Activate then picks an attack point and starts the first
 * state. The states hand over through SwitchState and share m_AttackPoint, the anchor near the
 * target, and m_TargetPosition, the spot being flown to. Damage can break into the flying fight
 * with a dodge or a landing, and a body shot down in flight bursts on its first impact.
 */
#include "game/mission/enemies/behaviours/jetpack/JetPackerBehaviour.h"
#include "engine/core/Vectors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Ballistic.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/animation/SceneAnimator.h"
#include "engine/world/navigation/Navigation.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSounds.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/enemies/movement/RandomMovementPointAssigner.h"
#include "game/mission/enemies/movement/ZombieMovementFlying.h"
#include "game/mission/enemies/projectiles/DamagingProjectileMissile.h"
#include "game/mission/paths/RandomWaypointArea.h"
#include "game/mission/runtime/CollisionTrigger.h"
#include "game/mission/runtime/KeepOutZoneController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"

namespace Kelvo {

KELVO_REGISTER(JetPackerBehaviourSetup);
KELVO_REGISTER(JetPackerSpawnData);
KELVO_REGISTER(JetPackerBehaviourResources);
KELVO_REGISTER(JetPackerBehaviour);

namespace {

constexpr int kAttackPointsKept = 6;
// Tries 1 to 21 in FindAttackPosition keep the current attack point; from the 22nd on, each try
// draws a new one first.
constexpr int kAttemptsBeforeNewPoint = 21;
constexpr int kSpotTries = 10;
constexpr uint32_t kGroundAreaMask = 1;
// In seconds. It also paces the check for a moved target in NavigationRoutine and the wait for a
// landing place in GoToArea.
constexpr float kRetryWait = 0.1f;
constexpr int kMissilesPooled = 5;

float Draw(float min, float max) { return Engine::Random::Shared().Range(min, max); }
}  // namespace

void JetPackerBehaviourSetup::Describe(Engine::Type<JetPackerBehaviourSetup>& type) {
    type.Name("Kelvo::JetPackerBehaviourSetup")
        .Base<BehaviourSetup>()
        .Field("minAttackTime", &JetPackerBehaviourSetup::minAttackTime)
        .Field("maxAttackTime", &JetPackerBehaviourSetup::maxAttackTime)
        .Field("missileSpeed", &JetPackerBehaviourSetup::missileSpeed)
        .Field("arrivalSpeedMod", &JetPackerBehaviourSetup::arrivalSpeedMod)
        .Field("arrivalAccel", &JetPackerBehaviourSetup::arrivalAccel)
        .Field("flyAccel", &JetPackerBehaviourSetup::flyAccel)
        .Field("strafeProb", &JetPackerBehaviourSetup::strafeProb);
}

void JetPackerSpawnData::Describe(Engine::Type<JetPackerSpawnData>& type) {
    type.Name("Kelvo::JetPackerSpawnData")
        .Base<IZombieBehaviourSpawnData>()
        .Field("attackArea", &JetPackerSpawnData::attackArea);
}

// Fills in an attack area only when none is set and the assigner is a component with a transform
// to hang it on, so calling it again keeps the existing area. The new object has a neutral local
// transform, which places the area exactly at the assigner.
void JetPackerSpawnData::Create(Engine::Object& dataAssigner) {
    auto* assigner = dynamic_cast<Engine::Component*>(&dataAssigner);
    if (attackArea || !assigner) return;
    auto area = Engine::GameObject::Create("Jetpacker area", &assigner->transform());
    area->transform().SetLocalPosition(Engine::Vector3(0));
    area->transform().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    area->transform().SetLocalScale(Engine::Vector3(1));
    attackArea = area->AddComponent<RandomWaypointArea>();
}

// The registered keys are separate strings from the member names: "deathParticle" fills
// deathParticlePrefab and "missile" fills m_Missile, so renaming a member does not rename its key.
void JetPackerBehaviourResources::Describe(Engine::Type<JetPackerBehaviourResources>& type) {
    type.Name("Kelvo::JetPackerBehaviourResources")
        .Base<ZombieBehaviourResources>()
        .Field("missile", &JetPackerBehaviourResources::m_Missile)
        .Field("deathParticle", &JetPackerBehaviourResources::deathParticlePrefab)
        .Field("deathSound", &JetPackerBehaviourResources::deathSound);
}

Engine::Task<> JetPackerBehaviourResources::Load() { return ZombieBehaviourResources::Load(); }

void JetPackerBehaviourResources::Unload() { ZombieBehaviourResources::Unload(); }

std::vector<Tarnwick::Core::ObjectPoolingRequest> JetPackerBehaviourResources::GetPoolingRequests() const {
    Tarnwick::Core::ObjectPoolingRequest request;
    request.asset = m_Missile;
    request.requiredCount = kMissilesPooled;
    request.autoInject = true;
    return {request};
}

std::vector<Engine::AssetReference> JetPackerBehaviourResources::CollectAssets() const { return {m_Missile}; }

// Can return null when the pool has no missile to give, so the caller has to check before using
// it.
Engine::Ref<DamagingProjectileMissile> JetPackerBehaviourResources::RentMissile(KelvoPool& pool) const {
    return pool.Rent<DamagingProjectileMissile>(m_Missile);
}

void JetPackerBehaviour::Describe(Engine::Type<JetPackerBehaviour>& type) {
    type.Name("Kelvo::JetPackerBehaviour")
        .Base<ZombieBehaviour>()
        .Field("jetPackerResources", &JetPackerBehaviour::m_Resources)
        .Field("pointAssigner", &JetPackerBehaviour::m_PointAssigner)
        .Field("missileGravity", &JetPackerBehaviour::m_MissileGravity);
    DescribeSetup(type);
}

// Both services are optional and may stay null, so every use of them below is guarded. Initialize
// takes a null particles system as the sign that injection is still needed.
void JetPackerBehaviour::Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particlesSystem,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager) {
    m_ParticlesSystem = std::move(particlesSystem.value);
    m_SoundsManager = std::move(soundsManager.value);
}

JetPackerBehaviour::~JetPackerBehaviour() { Unsubscribe(); }

// Works on whatever zombie() returns at the time of the call, so it has to run while the behaviour
// still refers to the zombie it subscribed to.
void JetPackerBehaviour::Unsubscribe() {
    UnsubscribeRagdollCollision();
    if (auto owner = zombie()) owner->Killed.Remove(this, &JetPackerBehaviour::OnDeath);
}

// Kept apart from Unsubscribe because the ragdoll handler is also dropped alone: after the first
// impact, and when the jet packer is killed on the ground. The trigger is held weakly, so one that
// is already gone is skipped.
void JetPackerBehaviour::UnsubscribeRagdollCollision() {
    if (auto trigger = m_CollisionTrigger.Lock())
        trigger->CollisionEntered.Remove(this, &JetPackerBehaviour::OnRagdollCollision);
}

void JetPackerBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                    Engine::Ref<ZombieSkin> skin) {
    // Comes before the base call so that the handlers are removed from the previous zombie.
    // Without it, a second Initialize on the same zombie would add them twice.
    Unsubscribe();
    ZombieBehaviour::Initialize(zombie, animator, std::move(skin));
    if (!zombie) return;
    if (!m_ParticlesSystem) InjectFromMission(*this, zombie->map());
    // Cleared first so that a mission without a target does not leave the one from an earlier
    // Initialize in use.
    m_AttackTarget = nullptr;
    if (const auto& setting = missionSettings())
        if (auto target = setting->attackTarget()) m_AttackTarget = target->GetComponent<AttackTarget>();
    m_JetPackerAnimator = animator.As<JetPackerAnimator>();
    m_FlyMovement = zombie->movement().As<ZombieMovementFlying>();
    if (!m_JetPackerAnimator) Engine::Log::Error("{}: a jet packer needs a JetPackerAnimator", GetType().name);
    if (!m_FlyMovement) Engine::Log::Error("{}: a jet packer needs a ZombieMovementFlying", GetType().name);
    // PickRandomPosition and FindAttackPosition use the assigner without a null check, so a
    // default is created when none was configured.
    if (!m_PointAssigner) m_PointAssigner = Engine::New<RandomMovementPointAssigner>();
    // Becomes the distance from the target at which spots are sought when there is no attack area.
    // Without a zombie type it is 0, which centres them on the target itself.
    m_AttackRange = zombie->zombieType() ? zombie->zombieType()->attackDistance : 0.f;
    if (auto trigger = zombie->gameObject().GetComponentInChildren<CollisionTrigger>(true)) {
        m_CollisionTrigger = trigger;
        trigger->CollisionEntered.Add(this, &JetPackerBehaviour::OnRagdollCollision);
    }
    zombie->Killed.Add(this, &JetPackerBehaviour::OnDeath);
    m_ZombieSounds = zombie->GetComponent<ZombieSounds>();
    // The pool is keyed by prefab, so the check keeps several jet packers with the same death
    // particle from adding it more than once.
    if (m_ParticlesSystem && m_Resources && m_Resources->deathParticlePrefab &&
        !m_ParticlesSystem->ContainsParticlePool(m_Resources->deathParticlePrefab))
        m_ParticlesSystem->AddPooledParticleToPool(m_Resources->deathParticlePrefab);
}

std::vector<Engine::Ref<ZombieBehaviourResources>> JetPackerBehaviour::GetResources() const {
    auto resources = ZombieBehaviour::GetResources();
    if (m_Resources) resources.push_back(m_Resources);
    return resources;
}

// The attack point is picked before the state switch because AfterSpawn reads it to start walking.
// The health ratio below which the jet packer takes its defend action is drawn for each
// activation, between 0.3 and 0.6.
void JetPackerBehaviour::Activate() {
    ZombieBehaviour::Activate();
    GetAttackPoint();
    SwitchState({kAfterSpawn, [this] { return AfterSpawn(); }});
    m_DefendActionTreshold = Draw(0.3f, 0.6f);
}

void JetPackerBehaviour::Deactivate() {
    ZombieBehaviour::Deactivate();
    // Gives up the registered spot so that it does not stay reserved for a jet packer that is no
    // longer active.
    if (m_PointAssigner) m_PointAssigner->Free(*this);
}

// Ranks the target's points by how far they lie from its centre in x plus y, ignoring z, keeps the
// six widest and picks one at random. An offset of (-2, 4, 0) scores 6 and beats (3, 1, 9), which
// scores 4. With no target or no points, the previous m_AttackPoint stays in place.
void JetPackerBehaviour::GetAttackPoint() {
    if (!m_AttackTarget) return;
    const Engine::Vector3 target = AttackTargetPosition();
    auto points = m_AttackTarget->positions();
    auto spread = [&](const Engine::Ref<AttackTargetPoint>& point) {
        const Engine::Vector3 at = point->position();
        return std::abs(at.x - target.x) + std::abs(at.y - target.y);
    };
    std::sort(points.begin(), points.end(), [&](const auto& a, const auto& b) { return spread(a) > spread(b); });
    if (points.size() > kAttackPointsKept) points.resize(kAttackPointsKept);
    if (points.empty()) {
        Engine::Log::Error("No attack points were found for Jetpacker!");
        return;
    }
    // Held, not occupied: several jet packers may hover off one point.
    m_AttackPoint = points[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(points.size())))];
}

// Falls back to the world origin when there is no target, so callers get a usable vector but
// cannot tell the two cases apart.
Engine::Vector3 JetPackerBehaviour::AttackTargetPosition() const {
    return m_AttackTarget ? m_AttackTarget->transform().position() : Engine::Vector3(0);
}

// Prefers the centre of the target owner's destroyable object, so that missiles go for its body;
// if any link in that chain is missing, the target's own position is used.
Engine::Vector3 JetPackerBehaviour::AimPoint() const {
    auto owner = m_AttackTarget ? m_AttackTarget->owner() : nullptr;
    auto health = owner ? owner->destroyableObject() : nullptr;
    return health ? health->GetCenterPosition() : AttackTargetPosition();
}

Engine::Quaternion JetPackerBehaviour::LookingAtTarget() const {
    auto owner = zombie();
    if (!owner) return Engine::Quaternion(1, 0, 0, 0);
    Engine::Vector3 to = AttackTargetPosition() - owner->transform().position();
    // Dropping the height difference keeps the body upright. Straight above or below the target no
    // direction is left, so the current rotation is returned instead.
    to.y = 0;
    return glm::length(to) < 1e-4f ? owner->transform().rotation() : Engine::Quaternions::LookRotation(to);
}

// Proposes a spot without checking that it can be reached; FindAttackPosition does that. Evading
// seeks around the jet packer's own position, otherwise the attack area is used if there is one,
// and failing that a place at attack range from the target on the attack point's side. The offset,
// which lifts flying spots by 2, is not applied when evading.
Engine::Vector3 JetPackerBehaviour::PickRandomPosition(Engine::Vector3 offset, bool evade) {
    auto owner = zombie();
    const Engine::Vector3 target = AttackTargetPosition();
    const Engine::Vector3 held = m_AttackPoint ? m_AttackPoint->position() : target;
    Engine::Vector3 dir = held - target;
    dir = glm::length(dir) > 1e-5f ? glm::normalize(dir) : Engine::Vector3(0, 0, 1);
    dir.y = 0;
    const Engine::Vector3 left = glm::cross(dir, Engine::Vector3(0, 1, 0));
    // The spot held so far is released before a new one is sought; FindAttackPosition registers
    // the replacement.
    m_PointAssigner->Free(*this);
    const auto& area = spawnData() ? spawnData()->attackArea : nullptr;
    Engine::Vector3 candidate = m_TargetPosition;
    for (int attempt = 0; attempt < kSpotTries; ++attempt) {
        if (evade && owner)
            candidate = m_PointAssigner->GetPoint(owner->transform().position(), dir, left, Engine::Vector3(2, 0, 0));
        else if (area)
            candidate = area->GetRandomPoint() + offset;
        else
            candidate =
                m_PointAssigner->GetPoint(target + dir * m_AttackRange + offset, dir, left, Engine::Vector3(3, 0, 2));
        const Engine::Vector3 moved = candidate - m_TargetPosition;
        // The distance is squared, so this asks for a move of more than 2 units from the last
        // target position. A shift of (1, 0, 1) gives 2 and is tried again, while (2, 0, 1) gives
        // 5 and is taken. After ten tries the last candidate is used however close it is.
        if (glm::dot(moved, moved) > 4) break;
    }
    return candidate;
}

// Loops until a spot lies on the navigation mesh, has a complete path to it and is accepted by the
// point assigner. The result is left in m_TargetPosition, which also changes during failed tries,
// so it is only meaningful once this returns. It also returns when the zombie is gone, so callers
// must check for that themselves.
Engine::Task<> JetPackerBehaviour::FindAttackPosition(bool fly, bool evade) {
    const uint32_t mask = fly ? ZombieMovementFlying::kFlyingAreaMask : kGroundAreaMask;
    for (int attempt = 1;; ++attempt) {
        auto owner = zombie();
        if (!owner) co_return;
        if (attempt > kAttemptsBeforeNewPoint) GetAttackPoint();
        m_TargetPosition = PickRandomPosition(fly ? Engine::Vector3(0, 2, 0) : Engine::Vector3(0), evade);
        // Moves the spot onto the mesh within 5 units. The mask has to match the way of travel,
        // since flying and walking use different areas.
        auto spot = Engine::Navigation::SamplePosition(m_TargetPosition, 5, mask);
        if (!spot) {
            co_await Engine::Wait::Seconds(kRetryWait);
            continue;
        }
        m_TargetPosition = spot->position;
        const auto path = Engine::Navigation::CalculatePath(owner->transform().position(), m_TargetPosition, mask);
        if (path.status == Engine::NavPathStatus::None) {
            co_await Engine::Wait::Seconds(kRetryWait);
            continue;
        }
        if (path.status == Engine::NavPathStatus::Partial) {
            co_await Engine::Wait::NextFrame();
            continue;
        }
        // Refusal means the spot cannot be claimed, for instance because it clashes with another,
        // so the search starts over after a short wait.
        if (m_PointAssigner->RegisterPoint(*this, m_TargetPosition)) co_return;
        co_await Engine::Wait::NextFrame();
        co_await Engine::Wait::Seconds(kRetryWait);
    }
}

// Turns to the target every frame, pitching up or down as well, for a time measured at the
// animator's speed. At speed 0.5 a waitTime of 2 lasts 4 seconds, and at speed 0 the count stands
// still until the animation resumes.
Engine::Task<> JetPackerBehaviour::LookAtTargetFor(float waitTime) {
    for (float counter = 0; counter < waitTime;) {
        co_await Engine::Wait::EndOfFrame();
        auto owner = zombie();
        if (!owner) co_return;
        auto playing = m_JetPackerAnimator ? m_JetPackerAnimator->animator() : nullptr;
        const float speed = playing ? playing->speed() : 1.f;
        counter += Engine::Time::deltaTime() * speed;
        const Engine::Vector3 to = AttackTargetPosition() - owner->transform().position();
        if (glm::length(to) > 1e-4f) owner->transform().SetRotation(Engine::Quaternions::LookRotation(to));
        // A frame that ends without time passing would otherwise spin here.
        co_await Engine::Wait::NextFrame();
    }
}

void JetPackerBehaviour::FlyToTarget() {
    if (auto owner = zombie(); owner && owner->movement()) owner->movement()->NavigationSetTarget(m_TargetPosition);
}

void JetPackerBehaviour::SetStepsSound(bool play) const {
    if (m_ZombieSounds) m_ZombieSounds->playSteps = play;
}

// Fires one missile from one of the first two weapon spawn points, or does nothing if any part is
// missing. The aim is lifted by 0.3, and no shot is made when the target is out of ballistic reach
// at the missile's speed.
void JetPackerBehaviour::ShootMissile() {
    auto owner = zombie();
    if (!owner || !m_JetPackerAnimator || !pools() || !m_Resources) return;
    const auto& spawns = m_JetPackerAnimator->weaponSpawnPoints;
    const int choices = std::min<int>(2, static_cast<int>(spawns.size()));
    if (choices == 0) return;
    const auto& spawn = spawns[static_cast<size_t>(Engine::Random::Shared().Range(0, choices))];
    if (!spawn) return;
    const Engine::Vector3 from = spawn->position();
    // The solver takes gravity as a magnitude, hence the absolute value, while the missile below
    // gets the signed setting. Of the two possible arcs the lower, flatter one is fired.
    Engine::Vector3 low, high;
    if (Engine::Ballistic::SolveBallisticArc(from, m_Setup->missileSpeed, AimPoint() + Engine::Vector3(0, 0.3f, 0),
                                             std::abs(m_MissileGravity), low, high) == 0)
        return;
    // An exhausted pool gives nothing: that shot is skipped.
    auto missile = m_Resources->RentMissile(*pools());
    if (!missile) return;
    // Rented missiles are reused, so hit points, gravity and position are set again for each shot,
    // before Fire launches it.
    if (auto health = missile->destroyableObject()) health->maxHP(1);
    missile->gravity(m_MissileGravity);
    missile->transform().SetPosition(from);
    missile->Fire(low, Engine::Vector3(0), owner->damage(), owner);
}

// Walks towards the attack point for 1 to 3 seconds, then takes off and speeds up for the
// approach. The speed effect stays on until AirNavigation clears it. A target owned by a keep-out
// zone sends the jet packer to land there, while other targets lead to the hovering fight.
Engine::Task<> JetPackerBehaviour::AfterSpawn() {
    if (auto owner = zombie(); owner && owner->movement() && m_AttackPoint)
        owner->movement()->NavigationSetTarget(m_AttackPoint->position());
    co_await Engine::Wait::Seconds(Draw(1, 3));
    co_await FlyUp();
    auto owner = zombie();
    if (!owner) co_return;
    if (m_FlyMovement) m_FlyMovement->flyAcceleration(m_Setup->arrivalAccel);
    owner->ApplyPermanentSpeedEffect(m_Setup->arrivalSpeedMod);
    auto targetOwner = m_AttackTarget ? m_AttackTarget->owner() : nullptr;
    if (targetOwner && dynamic_cast<KeepOutZoneController*>(targetOwner.get()))
        SwitchState({kGoToArea, [this] { return GoToArea(); }});
    else
        SwitchState({kAirNavigation, [this] { return AirNavigation(); }});
}

// Stops the movement before the take-off and resumes it afterwards, so navigation does not pull on
// the body while it rises. The zombie is fetched again after the wait because it may have gone in
// the meantime.
Engine::Task<> JetPackerBehaviour::FlyUp() {
    SetStepsSound(false);
    auto owner = zombie();
    if (!owner || !owner->movement()) co_return;
    owner->movement()->StopMoving();
    co_await Engine::Wait::Seconds(0.2);
    if (m_JetPackerAnimator) m_JetPackerAnimator->TakeOff();
    if (m_FlyMovement) co_await m_FlyMovement->TakingOff(Draw(-0.5f, 0.5f), LookingAtTarget());
    if (auto still = zombie(); still && still->movement()) still->movement()->Resume();
}

Engine::Task<> JetPackerBehaviour::AirNavigation() {
    co_await NavigationRoutine(true);
    if (m_FlyMovement) co_await m_FlyMovement->Rotate(0.3f, LookingAtTarget());
    if (auto owner = zombie()) owner->ClearPermanentSpeedEffects();
    co_await LookAtTargetFor(Draw(1, 2));
    SwitchToFlyAndAttack();
}

void JetPackerBehaviour::SwitchToFlyAndAttack() {
    SwitchState({kFlyAndAttack, [this] { return FlyAndAttackRoutine(); }});
}

// Finds a spot, heads for it and returns on arrival or when the zombie is dead or gone. If the
// target moves enough for ShouldRecomputePath, a new spot is sought.
Engine::Task<> JetPackerBehaviour::NavigationRoutine(bool fly) {
    co_await Engine::Wait::NextFrame();
    while (auto owner = zombie()) {
        if (!owner->isAlive()) co_return;
        co_await FindAttackPosition(fly, false);
        const Engine::Vector3 remembered = AttackTargetPosition();
        FlyToTarget();
        bool replan = false;
        for (float sinceTest = 0;;) {
            co_await Engine::Wait::NextFrame();
            auto still = zombie();
            if (!still || !still->isAlive()) co_return;
            // Arrival is measured on the ground plane, so a difference in flying height does not
            // keep the jet packer from arriving.
            if (Engine::Vectors::DistancePlanar(still->transform().position(), m_TargetPosition) < 1) co_return;
            sinceTest += Engine::Time::deltaTime();
            // Arrival is tested every frame, but the target's movement only about every 0.1
            // seconds: with frames of 0.03 seconds, on every fourth one.
            if (sinceTest < kRetryWait) continue;
            sinceTest = 0;
            if (ShouldRecomputePath(remembered, AttackTargetPosition())) {
                replan = true;
                break;
            }
        }
        if (replan) co_await Engine::Wait::Seconds(kRetryWait);
    }
}

// Has no end of its own: it runs until another state replaces it or the zombie is gone. The first
// missile leaves as soon as the state starts, and a stun skips the shot but not the change of
// position.
Engine::Task<> JetPackerBehaviour::FlyAndAttackRoutine() {
    for (;;) {
        auto owner = zombie();
        if (!owner) co_return;
        if (!owner->isStunned()) ShootMissile();
        co_await FindAttackPosition(true, false);
        FlyToTarget();
        co_await LookAtTargetFor(Draw(m_Setup->minAttackTime, m_Setup->maxAttackTime));
    }
}

// The dodge: a spot near the jet packer's own position, flown to with a raised acceleration. The
// normal flyAccel comes back before the fight resumes.
Engine::Task<> JetPackerBehaviour::SwitchPositionImmediately() {
    co_await FindAttackPosition(true, true);
    if (m_FlyMovement) m_FlyMovement->flyAcceleration(10);
    FlyToTarget();
    co_await LookAtTargetFor(Draw(1, 2));
    if (m_FlyMovement) m_FlyMovement->flyAcceleration(m_Setup->flyAccel);
    SwitchToFlyAndAttack();
}

Engine::Task<> JetPackerBehaviour::Land() {
    // Picked before touching down, so that the walk in GroundNavigation heads for a fresh attack
    // point.
    GetAttackPoint();
    auto owner = zombie();
    if (!owner) co_return;
    if (m_JetPackerAnimator) m_JetPackerAnimator->Land();
    if (m_FlyMovement) co_await m_FlyMovement->Landing(owner->transform().rotation());
    SetStepsSound(true);
    SwitchState({kGroundNavigation, [this] { return GroundNavigation(); }});
}

Engine::Task<> JetPackerBehaviour::GroundNavigation() {
    co_await NavigationRoutine(false);
    co_await FlyUp();
    co_await Engine::Wait::Seconds(Draw(1, 2));
    SwitchToFlyAndAttack();
}

Engine::Task<> JetPackerBehaviour::GoToArea() {
    auto owner = zombie();
    if (!owner || !owner->movement() || !m_AttackPoint) co_return;
    Engine::Vector3 goal = m_AttackPoint->position() + Engine::Vector3(0, 2, 0);
    const auto path =
        Engine::Navigation::CalculatePath(owner->transform().position(), goal, ZombieMovementFlying::kFlyingAreaMask);
    // A partial path ends where the flying mesh stops, so its last corner is the closest place
    // that can be reached and replaces the goal.
    if (path.status == Engine::NavPathStatus::Partial && !path.corners.empty()) goal = path.corners.back();
    owner->movement()->NavigationSetTarget(goal);
    co_await Engine::Wait::Until([this, goal] {
        auto still = zombie();
        return !still || Engine::Vectors::DistancePlanar(still->transform().position(), goal) < 8;
    });
    // Once within 8 units of the goal, keeps flying on and asks every 0.1 seconds whether it can
    // land here. Without a flying movement the state ends at once.
    for (;;) {
        auto still = zombie();
        if (!still || !m_FlyMovement) co_return;
        if (m_FlyMovement->CanLand(still->transform().position(), AttackTargetPosition())) break;
        co_await Engine::Wait::RealSeconds(kRetryWait);
    }
    if (m_JetPackerAnimator) m_JetPackerAnimator->Land();
    if (auto still = zombie()) co_await m_FlyMovement->Landing(still->transform().rotation());
    SetStepsSound(true);
    // Landing is followed by a walk to the attack point itself. No further state is started from
    // here.
    if (auto still = zombie(); still && still->movement() && m_AttackPoint)
        still->movement()->NavigationSetTarget(m_AttackPoint->position());
}

// Reacts only to damage of the Common type. A living jet packer responds only in the flying fight,
// while not stunned and until its single defend action is used up; after that, hits no longer
// cause dodges either.
void JetPackerBehaviour::OnDamaged(const DamageInfo& damage) {
    if (!damage.HasType(DamageInfo::Common)) return;
    auto owner = zombie();
    if (!owner) return;
    if (!owner->isAlive()) {
        // Killed on the ground, it does not burst.
        if (!m_JetPackerAnimator || !m_JetPackerAnimator->isFlying()) UnsubscribeRagdollCollision();
        return;
    }
    if (owner->isStunned() || !IsFlyingFight() || m_TookDefendAction) return;
    auto health = owner->destroyableObject();
    if (!health) return;
    // The flag is set before the draw, so the chance is spent even if no landing follows. With a
    // threshold of 0.45, a hit that leaves 0.4 of the health uses it up and lands about half the
    // time, provided there is room; a hit that leaves 0.5 goes on to the dodge roll below.
    if (health->healthRatio() < m_DefendActionTreshold) {
        m_TookDefendAction = true;
        if (Draw(0, 1) < 0.5f && m_FlyMovement &&
            m_FlyMovement->CanLand(owner->transform().position(), AttackTargetPosition()))
            SwitchState({kLand, [this] { return Land(); }});
        return;
    }
    if (Draw(0, 1) < m_Setup->strafeProb)
        SwitchState({kSwitchPosition, [this] { return SwitchPositionImmediately(); }});
}

// Removes itself first, so the death sound plays once per subscription. The ragdoll handler stays
// on, because the burst comes later, when the falling body hits something.
void JetPackerBehaviour::OnDeath(const Engine::Ref<IKillableEntity>& /*entity*/,
                                 const std::optional<DamageInfo>& /*damage*/) {
    auto owner = zombie();
    if (!owner) return;
    owner->Killed.Remove(this, &JetPackerBehaviour::OnDeath);
    if (m_SoundsManager && m_Resources && m_Resources->deathSound)
        m_SoundsManager->PlayEffect(owner->transform().position(), m_Resources->deathSound);
}

// Bursts the body at its first impact: the limbs come off and the death particle is shown at the
// contact point, or at the body's position if the collision reports no contacts. Unsubscribing
// before that keeps later bounces from repeating it.
void JetPackerBehaviour::OnRagdollCollision(const Engine::Collision& collision) {
    auto owner = zombie();
    if (!owner) return;
    owner->dieParams.time = 0.5f;
    UnsubscribeRagdollCollision();
    const Engine::Vector3 at = collision.contacts.empty() ? owner->transform().position() : collision.contacts[0].point;
    if (auto ragdoll = owner->ragdoll()) ragdoll->DetachLimbs(Limb::All, at);
    if (m_ParticlesSystem && m_Resources && m_Resources->deathParticlePrefab)
        m_ParticlesSystem->ShowParticle(m_Resources->deathParticlePrefab, at, std::nullopt);
}

}  // namespace Kelvo
