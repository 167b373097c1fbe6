#include "game/mission/enemies/behaviours/elite/KamikazeBehaviour.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

KELVO_REGISTER(KamikazeBehaviour);

void KamikazeBehaviour::Describe(Engine::Type<KamikazeBehaviour>& type) {
    type.Name("Kelvo::KamikazeBehaviour").Base<BehaviourBase>();
    KamikazeSetup::DescribeSetup(type);
}

void KamikazeBehaviour::Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                                   Engine::Ref<ZombieSkin> skin) {
    BehaviourBase::Initialize(zombie, animator, skin);
    if (!zombie) return;
    if (!m_Particles) InjectFromMission(*this, zombie->map());
    m_Explosive = zombie->GetComponent<DamageExplosion>();
    if (!m_Explosive) {
        m_Explosive = zombie->gameObject().AddComponent<DamageExplosion>();
        InjectFromMission(*m_Explosive, zombie->map());
    }
    m_Explosive->explosionRadius = kExplosionRadius;
    m_ExplosionRadius = kExplosionRadius;
}

void KamikazeBehaviour::PerformAttack() {
    auto owner = zombie();
    auto health = owner ? owner->destroyableObject() : nullptr;
    if (!health) return;
    DamageInfo blast;
    blast.damageAmount = std::numeric_limits<float>::max();
    blast.type = DamageInfo::Explosive;
    blast.hitPosition = owner->transform().position();
    blast.damageFrom = owner;
    health->DoDamage(blast);
}

void KamikazeBehaviour::OnZombieDied(const Engine::Ref<IGameEntity>& entity, const DamageInfo& damage) {
    BehaviourBase::OnZombieDied(entity, damage);
    auto owner = zombie();
    auto health = owner ? owner->destroyableObject() : nullptr;
    if (!health || !m_Explosive || damage.HasType(DamageInfo::InstantKill)) return;
    owner->dieParams.explode = true;
    const Engine::Vector3 centre = health->GetCenterPosition();
    if (m_Particles) m_Particles->ShowHitParticle("AlienExplosion", centre);
    const bool selfDestruction = damage.damageFrom.get() == static_cast<IGameEntity*>(owner.get());
    m_Explosive->damage = (selfDestruction ? primaryDamage : secondaryDamage) * owner->damageMultiplier();
    m_Explosive->opponentDamageRate = selfDestruction ? majorDamage : minorDamage;
    m_Explosive->friendlyDamageRate = selfDestruction ? minorDamage : majorDamage;
    m_Explosive->ExplodeAtPlace(centre, owner, ElementType::None, DamageInfo::Explosive);
}

}  // namespace Kelvo
