#include "game/mission/enemies/behaviours/bloater/BloaterBehaviour.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/Ragdoll.h"
#include "game/mission/effects/damage/DamageEffects.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/hazards/AcidPuddleController.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/targeting/AttackTarget.h"

namespace Kelvo {

KELVO_REGISTER(BloaterBehaviourResources);
KELVO_REGISTER(BloaterBehaviour);

namespace {
constexpr float kNearestAttackDistance = 2.5f;
constexpr int kGivenWayTo = 1;
constexpr int32_t kEveryDamageType = -1;

bool IsSplash(const DamageEffects::DamageEffect& effect, const PooledParticle* splash) {
    return effect.damageType == kEveryDamageType && effect.damageParticle.get() == splash;
}
}  // namespace

void BloaterBehaviour::Describe(Engine::Type<BloaterBehaviour>& type) {
    type.Name("Kelvo::BloaterBehaviour")
        .Base<BehaviourBase>()
        .Field("bloaterResources", &BloaterBehaviour::m_Resources);
    BloaterSetup::DescribeSetup(type);
}

BloaterBehaviour::~BloaterBehaviour() { RemoveDamageEffect(); }

void BloaterBehaviour::Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                                 Engine::Optional<Engine::Ref<KelvoPool>> pool) {
    m_Particles = std::move(particles.value);
    m_SoundsManager = std::move(sounds.value);
    m_Pool = std::move(pool.value);
}

bool BloaterBehaviour::IsFarEnough(const AttackTargetPoint& point) {
    return glm::length(point.direction()) > kNearestAttackDistance;
}

void BloaterBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                  Engine::Ref<ZombieSkin> skin) {
    BehaviourBase::Initialize(zombie, animator, skin);
    if (!zombie) return;
    if (!m_Pool) InjectFromMission(*this, zombie->map());
    AddDamageEffect(*zombie);
    // The others give way to it.
    if (auto agent = zombie->navMeshAgent()) agent->SetAvoidancePriority(kGivenWayTo);
}

void BloaterBehaviour::LeaveFormation() {
    BehaviourBase::LeaveFormation();
    if (auto owner = zombie(); owner && owner->navMeshAgent()) owner->navMeshAgent()->SetAvoidancePriority(kGivenWayTo);
}

std::vector<Engine::Ref<ZombieBehaviourResources>> BloaterBehaviour::GetResources() const {
    auto resources = BehaviourBase::GetResources();
    if (m_Resources) resources.push_back(m_Resources);
    return resources;
}

void BloaterBehaviour::AddDamageEffect(Zombie& zombie) {
    RemoveDamageEffect();
    auto effects = zombie.GetComponent<DamageEffects>();
    if (!effects) {
        Engine::Log::Error("DamageEffects not found on object {}!", zombie.gameObject().name());
        return;
    }
    DamageEffects::DamageEffect splash;
    if (m_Particles && m_Resources)
        splash.damageParticle = m_Particles->TryFindParticlePrefab(m_Resources->hitParticlePrefab);
    splash.damageType = kEveryDamageType;
    m_DamageEffect = splash.damageParticle;
    m_DamageEffects = Engine::Weak<DamageEffects>(effects.get());
    effects->effects.insert(effects->effects.begin(), std::move(splash));
}

void BloaterBehaviour::RemoveDamageEffect() {
    // A pooled enemy keeps its effects list across lives: the splash leaves with the bloater.
    if (auto effects = m_DamageEffects.Lock()) {
        auto& list = effects->effects;
        auto found =
            std::find_if(list.begin(), list.end(), [this](const auto& e) { return IsSplash(e, m_DamageEffect.get()); });
        if (found != list.end()) list.erase(found);
    }
    m_DamageEffects = {};
    m_DamageEffect = nullptr;
}

void BloaterBehaviour::OnZombieDied(const Engine::Ref<IKillableEntity>& entity,
                                    const std::optional<DamageInfo>& damage) {
    BehaviourBase::OnZombieDied(entity, damage);
    auto owner = zombie();
    if (!owner) return;
    if (m_SoundsManager && m_Resources && m_Resources->deathSound)
        m_SoundsManager->PlayEffect(owner->transform().position(), m_Resources->deathSound);
    // It bursts: both arms and the head come off.
    owner->dieParams.limbsToDetach = Limb::Left | Limb::Right | Limb::Arm | Limb::Head;
    RemoveDamageEffect();
    // A full pool gives nothing: no puddle then.
    if (auto puddle = m_Pool ? m_Pool->Rent<BloaterAcidPuddleController>("bloaterAcidPuddle") : nullptr)
        puddle->Init(owner->transform().position(), healPerSec, healLength);
}

}  // namespace Kelvo
