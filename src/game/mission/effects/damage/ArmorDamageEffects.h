#pragma once
#include "engine/scene/Component.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Kelvo {

class ArmorProtection;

/// Sparks where a plate of armour stops a hit, and its clang for the player's own shots. Blasts spark nothing.
class ArmorDamageEffects : public Engine::Component {
public:
    static void Describe(Engine::Type<ArmorDamageEffects>& type);
    void Construct(Engine::Ref<ParticlesSystem> particlesSystem,
                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager);
    /// The sparks of a stopped hit.
    const Engine::Ref<PooledParticle>& damageParticle() const { return m_DamageParticle; }

private:
    void Awake() override;
    void OnDestroy() override;
    void OnDamageBlocked(const DamageInfo& info);

    Engine::Ref<PooledParticle> m_DamageParticle;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_DamageSound;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<ArmorProtection> m_Armor;
};

}  // namespace Kelvo
