#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/model/records/core/Enums.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

class DestroyableObject;
class DestroyablePart;
class PlayerController;
class Ragdoll;
class ZombieEffectReferences;
class ZombieSkin;

/// Turns every health change of the damageable object beside it into particles and sounds: per entry a hit or a
/// death particle and sound, and particles for hits on particular parts. Low gore leaves the sounds alone and
/// shows no particles.
class DamageEffects : public Engine::Component {
public:
    /// Every type but `Explosive`: blasts bring their own effects.
    static constexpr int32_t kAllButExplosive = ~DamageInfo::Explosive;

    using Sound = Engine::Ref<Tarnwick::Core::SoundEntryBase>;

    struct DamageEffect {
        static void Describe(Engine::Type<DamageEffect>& type);

        bool HasDamageParticleScale(Engine::Vector3& scale) const {
            scale = m_DamageParticleScale;
            return m_HasDamageParticleScale;
        }
        bool isPlayingSoundOnce() const { return m_IsPlayigSoundOnce; }

        Engine::Ref<PooledParticle> deadParticle;
        Engine::Ref<PooledParticle> damageParticle;
        Sound damageSound;
        Sound deadSound;
        int32_t damageType = kAllButExplosive;
        bool m_HasDamageParticleScale = false;
        Engine::Vector3 m_DamageParticleScale{1, 1, 1};
        bool m_IsPlayigSoundOnce = false;
    };

    struct PartDamageEffect {
        static void Describe(Engine::Type<PartDamageEffect>& type);

        Engine::Ref<DestroyablePart> part;
        Engine::Ref<PooledParticle> particleSystem;
        int32_t damageType = kAllButExplosive;
    };

    static void Describe(Engine::Type<DamageEffects>& type);
    void Construct(Engine::Ref<ParticlesSystem> particlesSystem,
                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                   Engine::Ref<SettingsManager> settingsManager);

    /// A named effect of the scene's particles, such as a behaviour's blast.
    void PlayParticle(const std::string& name, Engine::Vector3 position);
    void SetColor(Engine::Color value) { color = value; }

    std::vector<DamageEffect> effects;
    std::vector<PartDamageEffect> partEffects;
    std::optional<Engine::Color> color;

protected:
    void Awake() override;
    void OnDestroy() override;

    /// No flag of the hit outside the entry's.
    static bool Covers(int32_t entryTypes, int32_t hitType) { return (hitType & ~entryTypes) == 0; }
    bool lowGore() const;
    bool isAlive() const;

    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<DestroyableObject> m_DestroyableObject;

private:
    void DestroyableObjectOnDamaged(const std::optional<DamageInfo>& info);
    void ShowParticles(const DamageEffect& effect, const DamageInfo& info);
    /// True when the object is alive and a part particle was shown, which ends the entry's particles.
    bool ShowPartParticles(const DamageInfo& info);
    void PlaySound(const DamageEffect& effect);

    bool m_PlayWhenImmortal = false;
    Engine::Ref<SettingsManager> m_SettingsManager;
};

/// The player's damage effects, and the sound of being stunned while the stun lasts.
class PlayerDamageEffects : public DamageEffects {
public:
    static void Describe(Engine::Type<PlayerDamageEffects>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStunned(bool stunned);

    Sound m_StunSound;
    Engine::Ref<PlayerController> m_PlayerController;
};

/// An enemy's damage effects, and the ones the player looks for: the killing headshot, the critical hit, and the
/// burst of a hit or kill by a weapon of the enemy's own element.
class ZombieDamageEffects : public DamageEffects {
public:
    static void Describe(Engine::Type<ZombieDamageEffects>& type);
    /// Each life: the body it wears and the ragdoll that body falls with.
    void SetupWith(Engine::Ref<ZombieSkin> skin, Engine::Ref<Ragdoll> ragdoll);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnDamageReceived(const std::optional<DamageInfo>& info);
    void ShowHeadshot(const DamageInfo& info);
    void ShowCritical(const DamageInfo& info);
    void ShowElementHit(const DamageInfo& info, ElementType element);
    void ShowElementKill(const DamageInfo& info, ElementType element);
    PooledParticleParameters ElementLook(ElementType element) const;
    void PlayFromPlayer(const DamageInfo& info, const Sound& sound, Engine::Vector3 position);

    Engine::Ref<ZombieEffectReferences> m_ZombieEffects;
    Engine::Ref<ZombieSkin> m_Skin;
    Engine::Ref<Ragdoll> m_Ragdoll;
};

}  // namespace Kelvo
