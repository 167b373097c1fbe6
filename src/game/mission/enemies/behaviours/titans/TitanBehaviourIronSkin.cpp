/*
 * Cuts the gunfire that reaches the titan through a damage modifier on its body, and turns
 * explosive hits into a big stagger animation. Initialize installs the modifier, so it reads the
 * setup afresh at each hit and follows later overrides. OverrideSetup also passes the current
 * setup to a barrel-throwing ally.
 */
#include "game/mission/enemies/behaviours/titans/TitanBehaviourIronSkin.h"

#include "game/mission/allies/AllyCharacter.h"
#include "game/mission/allies/AllyCharacterBarrelThrowingBehaviour.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/animation/SpecialKindAnimators.h"
#include "game/mission/player/IIngameHero.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(TitanBehaviourIronSkinSetup);
KELVO_REGISTER(TitanBehaviourIronSkin);

void TitanBehaviourIronSkin::Initialize(Ref<Zombie> zombie, Ref<ZombieAnimator> animator, Ref<ZombieSkin> skin) {
    TitanBaseBehaviour::Initialize(zombie, animator, skin);
    const auto& body = zombie->destroyableObject();
    // Removing the entry with the same priority and owner first keeps a repeated Initialize on
    // this body from stacking two absorptions.
    body->RemoveDamageModifier(kAbsorptionPriority, this);
    body->AddDamageModifier(kAbsorptionPriority, this,
                            [this](DamageInfo info) { return ChangeDamage(std::move(info)); });
    m_TitanAnimator = animator.As<SpiderTitanAnimator>();
}

void TitanBehaviourIronSkin::OnDamaged(const DamageInfo& damageInfo) {
    if (damageInfo.HasType(DamageInfo::Explosive) && m_TitanAnimator) m_TitanAnimator->BigHit();
}

DamageInfo TitanBehaviourIronSkin::ChangeDamage(DamageInfo info) const {
    // Hits without a weapon, or from anyone but a hero, pass unchanged. With absorption 0.7, a hit
    // of 100 becomes 30 dealt and 70 recorded as absorbed.
    if (!info.weapon || !info.IsFrom<IIngameHero>()) return info;
    const float absorbed = info.damageAmount * setup().gunDamageAbsorption;
    info.damageAmount -= absorbed;
    info.damageAbsorbed += absorbed;
    return info;
}

void TitanBehaviourIronSkin::OverrideSetup(const std::string& json) {
    TitanBaseBehaviourOf::OverrideSetup(json);
    // The first ally found is kept for later overrides; while none is found, each override
    // searches again.
    if (!m_Npc && spawner())
        for (const auto& entity : spawner()->gameEntities())
            if (auto ally = entity.As<AllyCharacter>()) {
                m_Npc = ally;
                break;
            }
    if (auto thrower = m_Npc ? m_Npc->behaviour().As<AllyCharacterBarrelThrowingBehaviour>() : nullptr)
        thrower->LoadSetup(m_Setup);
}

}  // namespace Kelvo
