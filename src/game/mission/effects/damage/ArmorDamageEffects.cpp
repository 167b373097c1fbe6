/*
 * Answers a blocked hit on armour with a particle at the point of impact and, for hits from the
 * player, a sound. It listens to the DamageBlocked event of the ArmorProtection on the same object
 * from Awake until OnDestroy, and does nothing if there is none.
 */
#include "game/mission/effects/damage/ArmorDamageEffects.h"

#include "engine/core/Quaternions.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/ArmorProtection.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(ArmorDamageEffects);

void ArmorDamageEffects::Describe(Engine::Type<ArmorDamageEffects>& type) {
    type.Name("Kelvo::ArmorDamageEffects")
        .Base<Engine::Component>()
        .Field("damageParticle", &ArmorDamageEffects::m_DamageParticle)
        .Field("damageSound", &ArmorDamageEffects::m_DamageSound);
}

void ArmorDamageEffects::Construct(Engine::Ref<ParticlesSystem> particlesSystem,
                                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
    m_ParticlesSystem = std::move(particlesSystem);
    m_SoundsManager = std::move(soundsManager);
}

void ArmorDamageEffects::Awake() {
    m_Armor = GetComponent<ArmorProtection>();
    if (m_Armor) m_Armor->DamageBlocked.Add(this, &ArmorDamageEffects::OnDamageBlocked);
}

void ArmorDamageEffects::OnDestroy() {
    // Must name the same object and method as the Add in Awake, or the event would keep calling a
    // destroyed component.
    if (m_Armor) m_Armor->DamageBlocked.Remove(this, &ArmorDamageEffects::OnDamageBlocked);
}

void ArmorDamageEffects::OnDamageBlocked(const DamageInfo& info) {
    if (info.type == DamageInfo::Explosive) return;
    if (m_ParticlesSystem && m_DamageParticle)
        m_ParticlesSystem->ShowParticle(m_DamageParticle, info.hitPosition,
                                        Engine::Quaternions::LookRotation(info.normal));
    // The cast is empty for any other source of damage, which keeps those hits silent. The sound
    // comes from this object's position, not from the hit point.
    if (m_SoundsManager && m_DamageSound && info.damageFrom.As<PlayerController>())
        m_SoundsManager->PlayEffectOnce(transform().position(), m_DamageSound, 0);
}

}  // namespace Kelvo
