#include "game/mission/enemies/behaviours/elite/EliteBruteBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieAnimator.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieSkin.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/animation/ThrowAnimationSupport.h"
#include "game/mission/enemies/behaviours/throwers/ThrowerBehaviourResources.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AttackTarget.h"
#include "game/mission/weapons/EmptyWeapon.h"
#include "game/mission/weapons/ammo/StunGrenade.h"

namespace Kelvo {

KELVO_REGISTER(EliteBruteBehaviour);

void EliteBruteBehaviour::Describe(Engine::Type<EliteBruteBehaviour>& type) {
    type.Name("Kelvo::EliteBruteBehaviour")
        .Base<BehaviourBase>()
        .Field("throwerResources", &EliteBruteBehaviour::m_Resources);
    EliteBruteSetup::DescribeSetup(type);
}

void EliteBruteBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                     Engine::Ref<ZombieSkin> skin) {
    BehaviourBase::Initialize(zombie, animator, skin);
    if (zombie && !m_Pool) InjectFromMission(*this, zombie->map());
    m_ThrowAnimation = ThrowAnimationSupport::ForThrower(skin, animator);
    if (m_Resources && m_Pool) m_Resources->EnsurePool(*m_Pool);
}

std::vector<Engine::Ref<ZombieBehaviourResources>> EliteBruteBehaviour::GetResources() const {
    auto resources = BehaviourBase::GetResources();
    if (m_Resources) resources.push_back(m_Resources);
    return resources;
}

void EliteBruteBehaviour::DrawThrowTime() {
    m_ThrowTime = Engine::Time::time() + Engine::Random::Shared().Range(minStop, maxStop);
}

Engine::Task<> EliteBruteBehaviour::NavigationRoutine() {
    auto owner = zombie();
    if (!owner) co_return;
    auto movement = owner->movement();
    if (movement) movement->FreezeMovement(false, false);
    co_await Engine::Wait::NextFrame();
    for (;;) {
        owner = zombie();
        if (!owner || !owner->isAlive() || !m_AttackPoint) co_return;
        const Engine::Vector3 goal = m_AttackPoint->position();
        const bool boss =
            owner->zombieType() && owner->zombieType()->enemyCharacterType == ZombieType::EnemyCharacterType::Boss;
        if (movement) {
            movement->NavigationSetPriority(boss ? 0 : m_AttackPoint->index);
            movement->NavigationSetTarget(goal);
        }
        DrawThrowTime();
        for (;;) {
            co_await Engine::Wait::Seconds(0.1);
            owner = zombie();
            if (!owner || !m_AttackPoint) co_return;
            if (ShouldRecomputePath(goal, m_AttackPoint->position())) break;
            // A stun holds the walk, and the throw waits for it.
            if (owner->isStunned()) m_ThrowTime += 0.1;
            if (Engine::Time::time() > m_ThrowTime && m_ThrowAnimation)
                co_return SwitchState({kThrow, [this] { return ThrowState(); }});
        }
    }
}

Engine::Task<> EliteBruteBehaviour::ThrowState() {
    auto owner = zombie();
    if (!owner) co_return;
    if (auto movement = owner->movement()) movement->FreezeMovement(true, false);
    m_ThrowAnimation->ThrowGrenade();
    co_await Engine::Wait::Until([this] { return !m_ThrowAnimation || m_ThrowAnimation->IsPushing(); });
    // A full pool gives nothing: this throw is skipped.
    auto grenade = m_Resources && m_Pool ? m_Resources->RentProjectile<StunGrenade>(*m_Pool) : nullptr;
    if (grenade && m_ThrowAnimation) {
        grenade->HoldBy(owner, m_ThrowAnimation->projectileContactPoint());
        m_HeldGrenade = grenade;
        // Shot in the hand, the grenade goes off there; the brute then takes its pause and walks on.
        while (!grenade->isExploded() && m_ThrowAnimation && !m_ThrowAnimation->IsRecovering())
            co_await Engine::Wait::NextFrame();
        m_HeldGrenade = nullptr;
        if (!grenade->isExploded()) Throw(grenade);
    }
    co_await Pause();
}

Engine::Task<> EliteBruteBehaviour::Pause() {
    co_await WaitForSecondsNotStunned::For(zombie(), Engine::Random::Shared().Range(1.f, 3.f));
    SwitchToNavigation();
}

void EliteBruteBehaviour::Throw(const Engine::Ref<StunGrenade>& grenade) {
    auto owner = zombie();
    if (!owner || !attackTarget()) return;
    const Engine::Vector3 target = attackTarget()->transform().position();
    const Engine::Vector3 from = owner->transform().position();
    Engine::Vector3 towardsBrute = from - target;
    towardsBrute.y = 0;
    const float length = glm::length(towardsBrute);
    const Engine::Vector3 offset = length > 1e-5f ? towardsBrute / length * 2.f : Engine::Vector3(0);
    const float angle = Engine::Random::Shared().Range(-35.f, 35.f);
    const Engine::Vector3 aim = target + Engine::Quaternions::AngleAxis(angle, Engine::Vector3(0, 1, 0)) * offset;
    auto setup = Engine::New<StunGrenadeSetup>();
    setup->throwSpeed = grenadeThrowSpeed;
    setup->calculateThrowSpeedByThrowAngle = calculateThrowSpeedByThrowAngle;
    setup->health = grenadeHealth;
    setup->throwAngle = 20;
    setup->stunDuration = stunTime;
    setup->damage = (missionSettings() ? missionSettings()->enemiesDmgCoefficient() : 1.f) * explosionDamage;
    setup->explosionRadius = 4;
    setup->cameraShakeStrength = 0.6f;
    grenade->Fire(Engine::New<EmptyWeapon>(owner), grenade->transform().position(), aim, setup);
}

}  // namespace Kelvo
