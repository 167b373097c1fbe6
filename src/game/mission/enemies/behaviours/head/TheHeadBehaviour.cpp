#include "game/mission/enemies/behaviours/head/TheHeadBehaviour.h"
#include "engine/core/Vectors.h"

#include <algorithm>

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieSounds.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/enemies/movement/ZombieMovementFlying.h"
#include "game/mission/runtime/CollisionTrigger.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(TheHeadBehaviourSetup);
KELVO_REGISTER(TheHeadBehaviour);

namespace {

constexpr float kExplosionRadius = 4;
constexpr float kNearAttackPoint = 5;
constexpr float kMaxPitch = 30;
constexpr float kReplanEvery = 0.25f;

float Draw(float min, float max) { return Engine::Random::Shared().Range(min, max); }
}  // namespace

void TheHeadBehaviourSetup::Describe(Engine::Type<TheHeadBehaviourSetup>& type) {
    type.Name("Kelvo::TheHeadBehaviourSetup")
        .Base<BehaviourSetup>()
        .Field("arrivalSpeedMod", &TheHeadBehaviourSetup::arrivalSpeedMod)
        .Field("acceleration", &TheHeadBehaviourSetup::acceleration)
        .Field("minExplodeTime", &TheHeadBehaviourSetup::minExplodeTime)
        .Field("maxExplodeTime", &TheHeadBehaviourSetup::maxExplodeTime)
        .Field("primaryDamage", &TheHeadBehaviourSetup::primaryDamage)
        .Field("secondaryDamage", &TheHeadBehaviourSetup::secondaryDamage)
        .Field("minorDamage", &TheHeadBehaviourSetup::minorDamage)
        .Field("majorDamage", &TheHeadBehaviourSetup::majorDamage);
}

void TheHeadBehaviour::Describe(Engine::Type<TheHeadBehaviour>& type) {
    type.Name("Kelvo::TheHeadBehaviour").Base<ZombieBehaviour>();
    DescribeSetup(type);
}

void TheHeadBehaviour::Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles) {
    m_Particles = std::move(particles.value);
}

TheHeadBehaviour::~TheHeadBehaviour() { Unsubscribe(); }

void TheHeadBehaviour::Unsubscribe() {
    if (auto trigger = m_CollisionTrigger.Lock())
        trigger->CollisionEntered.Remove(this, &TheHeadBehaviour::OnRagdollCollision);
    if (auto owner = zombie()) owner->Killed.Remove(this, &TheHeadBehaviour::OnZombieDied);
}

void TheHeadBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                  Engine::Ref<ZombieSkin> skin) {
    Unsubscribe();
    ZombieBehaviour::Initialize(zombie, animator, std::move(skin));
    if (!zombie) return;
    if (!m_Particles) InjectFromMission(*this, zombie->map());
    m_AttackTarget = nullptr;
    if (const auto& setting = missionSettings())
        if (auto target = setting->attackTarget()) m_AttackTarget = target->GetComponent<AttackTarget>();
    m_TheHeadAnimator = animator.As<TheHeadAnimator>();
    m_FlyMovement = zombie->movement().As<ZombieMovementFlying>();
    if (!m_TheHeadAnimator) Engine::Log::Error("{}: the head needs a TheHeadAnimator", GetType().name);
    if (!m_FlyMovement) Engine::Log::Error("{}: the head needs a ZombieMovementFlying", GetType().name);
    if (auto trigger = zombie->gameObject().GetComponentInChildren<CollisionTrigger>(true)) {
        m_CollisionTrigger = trigger;
        trigger->CollisionEntered.Add(this, &TheHeadBehaviour::OnRagdollCollision);
    }
    m_ZombieSounds = zombie->GetComponent<ZombieSounds>();
    m_Explosive = SelfDestruction::EnsureExplosive(*zombie, kExplosionRadius);
    zombie->Killed.Add(this, &TheHeadBehaviour::OnZombieDied);
}

void TheHeadBehaviour::Activate() {
    ZombieBehaviour::Activate();
    const auto& points = m_AttackTarget ? m_AttackTarget->positions() : std::vector<Engine::Ref<AttackTargetPoint>>{};
    // The first point, held but not occupied: every head makes for it.
    m_AttackPoint = points.empty() ? nullptr : points.front();
    SwitchState({kAfterSpawn, [this] { return AfterSpawn(); }});
}

Engine::Vector3 TheHeadBehaviour::AttackTargetPosition() const {
    return m_AttackTarget ? m_AttackTarget->transform().position() : Engine::Vector3(0);
}

Engine::Quaternion TheHeadBehaviour::LookingAt(Engine::Vector3 point) const {
    auto owner = zombie();
    if (!owner) return Engine::Quaternion(1, 0, 0, 0);
    const Engine::Vector3 to = point - owner->transform().position();
    return glm::length(to) < 1e-4f ? owner->transform().rotation() : Engine::Quaternions::LookRotation(to);
}

void TheHeadBehaviour::Update() {
    ZombieBehaviour::Update();
    auto owner = zombie();
    if (!owner || !InState(kNavigation) || !m_AttackPoint || !m_FlyMovement) return;
    Engine::Transform& body = owner->transform();
    if (Engine::Vectors::DistancePlanar(body.position(), m_AttackPoint->position()) < kNearAttackPoint) {
        const float wanted = m_UseFlyingNavMesh ? -1.f : 2.f;
        const float offset = m_FlyMovement->offset();
        m_FlyMovement->offset(offset + (wanted - offset) * std::clamp(Engine::Time::deltaTime(), 0.f, 1.f));
    }
    const Engine::Vector3 to = m_TargetPosition - body.position();
    const float planar = glm::length(Engine::Vector2(to.x, to.z));
    if (planar < 1e-4f && std::abs(to.y) < 1e-4f) return;
    // Up is a negative pitch; it never tilts more than 30 degrees either way.
    const float pitch = std::clamp(-glm::degrees(std::atan2(to.y, planar)), -kMaxPitch, kMaxPitch);
    const Engine::Vector3 euler = Engine::Quaternions::ToEuler(body.rotation());
    body.SetRotation(Engine::Quaternions::Euler(Engine::Vector3(pitch, euler.y, euler.z)));
}

Engine::Task<> TheHeadBehaviour::AfterSpawn() {
    if (auto owner = zombie(); owner && owner->movement() && m_AttackPoint)
        owner->movement()->NavigationSetTarget(m_AttackPoint->position());
    co_await FlyUp();
    auto owner = zombie();
    if (!owner) co_return;
    if (m_FlyMovement) m_FlyMovement->acceleration(m_Setup->acceleration);
    owner->ApplyPermanentSpeedEffect(m_Setup->arrivalSpeedMod);
    SwitchState({kNavigation, [this] { return Navigation(); }});
}

Engine::Task<> TheHeadBehaviour::FlyUp() {
    m_UseFlyingNavMesh = Draw(0, 1) > 0.5f;
    if (m_ZombieSounds) m_ZombieSounds->playSteps = false;
    auto owner = zombie();
    if (!owner || !m_FlyMovement) co_return;
    m_FlyMovement->StopMoving();
    co_await Engine::Wait::Seconds(0.2);
    const Engine::Quaternion rotation = LookingAt(AttackTargetPosition());
    if (m_UseFlyingNavMesh)
        co_await m_FlyMovement->TakingOff(Draw(-0.5f, 1), rotation);
    else
        co_await m_FlyMovement->ChangeOffset(Draw(1, 2), 0.5f, rotation);
    m_FlyMovement->Resume();
}

Engine::Vector3 TheHeadBehaviour::FindAttackPosition(bool fly) {
    if (!m_AttackPoint) return AttackTargetPosition();
    const Engine::Vector3 across = glm::cross(m_AttackPoint->direction(), Engine::Vector3(0, 1, 0));
    return m_AttackPoint->position() + (fly ? Engine::Vector3(0, 2, 0) : Engine::Vector3(0)) + across * Draw(-1, 1);
}

Engine::Task<> TheHeadBehaviour::NavigationRoutine(bool fly) {
    co_await Engine::Wait::NextFrame();
    for (;;) {
        auto owner = zombie();
        if (!owner || !owner->isAlive() || !owner->movement()) co_return;
        m_TargetPosition = FindAttackPosition(fly);
        const Engine::Vector3 remembered = AttackTargetPosition();
        owner->movement()->NavigationSetTarget(m_TargetPosition);
        bool replan = false;
        for (float sinceTest = 0; !replan;) {
            co_await Engine::Wait::NextFrame();
            auto still = zombie();
            if (!still || !still->isAlive() || !still->movement()) co_return;
            if (Engine::Vectors::DistancePlanar(still->transform().position(), m_TargetPosition) < 1) co_return;
            sinceTest += Engine::Time::deltaTime();
            if (sinceTest < kReplanEvery) continue;
            sinceTest = 0;
            replan = ShouldRecomputePath(remembered, AttackTargetPosition()) ||
                     glm::length(still->movement()->velocity()) < 0.01f;
        }
        co_await Engine::Wait::Seconds(0.1);
    }
}

Engine::Task<> TheHeadBehaviour::Navigation() {
    co_await NavigationRoutine(m_UseFlyingNavMesh);
    auto owner = zombie();
    if (!owner) co_return;
    if (m_FlyMovement) co_await m_FlyMovement->Rotate(0.3f, LookingAt(m_TargetPosition));
    if (auto still = zombie(); still && still->skin())
        still->skin()->BlinkOutline(true, Engine::Color(1, 0, 0, 1), 0.6f, 10);
    if (m_TheHeadAnimator) m_TheHeadAnimator->Shake();
    co_await Engine::Wait::Seconds(Draw(m_Setup->minExplodeTime, m_Setup->maxExplodeTime));
    if (auto still = zombie()) {
        still->ClearPermanentSpeedEffects();
        DoAttack();
    }
}

void TheHeadBehaviour::DoAttack() {
    if (auto owner = zombie()) SelfDestruction::Detonate(*owner);
}

void TheHeadBehaviour::OnZombieDied(const Engine::Ref<IKillableEntity>& /*entity*/,
                                    const std::optional<DamageInfo>& damage) {
    auto owner = zombie();
    if (!owner || !damage || damage->type == DamageInfo::InstantKill) return;
    if (damage->damageFrom.get() != static_cast<IGameEntity*>(owner.get())) return;
    auto health = owner->destroyableObject();
    Explode(true, health ? health->GetCenterPosition() : owner->transform().position());
}

void TheHeadBehaviour::OnRagdollCollision(const Engine::Collision& collision) {
    auto owner = zombie();
    if (!owner) return;
    owner->dieParams.time = 0.5f;
    Explode(false, collision.contacts.empty() ? owner->transform().position() : collision.contacts[0].point);
}

void TheHeadBehaviour::Explode(bool suicide, Engine::Vector3 position) {
    auto owner = zombie();
    if (!owner || !m_Explosive) return;
    // A head explodes once by collision.
    if (auto trigger = m_CollisionTrigger.Lock())
        trigger->CollisionEntered.Remove(this, &TheHeadBehaviour::OnRagdollCollision);
    m_Setup->Explode(*owner, *m_Explosive, m_Particles.get(), suicide, position);
}

}  // namespace Kelvo
