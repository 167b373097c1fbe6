#pragma once
#include <optional>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/DamageInfo.h"

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class JetPackerAnimator;
class ThrowAnimationSupport;
class Zombie;

/// The voice of an enemy: its kind's sound when it appears, a growl every few seconds while it lives, footfalls
/// by the distance it walks, a sound for each hit by its kind, and its death cry.
class ZombieSounds : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieSounds>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager);

    bool playSteps = true;
    /// One footfall now; for enemies whose steps shake the ground.
    void ForcePlaySteps();

private:
    using Sound = Engine::Ref<Tarnwick::Core::SoundEntryBase>;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    Engine::Task<> Growl();
    void OnHealthChanged(const std::optional<DamageInfo>& damage);
    const Sound& HitSound(const DamageInfo& damage) const;
    void PlayHere(const Sound& sound, int layer);

    Sound m_RegularHitSound, m_AoeHitSound, m_HeadshotHitSound, m_CriticalHitSound, m_PiercingHitSound;
    Sound m_Dead, m_DeadHeadShot;
    Engine::Vector2 m_Sound{3, 5};
    Engine::Ref<Zombie> m_Zombie;
    Engine::Ref<Engine::AudioSource> m_AudioSource = Engine::New<Engine::AudioSource>();
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    float m_Step = 0;
    int m_FrameCount = 0;
    int64_t m_LastHitSoundFrame = -1;
};

/// The jet packer's engine: a roar at take-off and a whine each time it sets off in flight.
class JetPackerSoundController : public Engine::Component {
public:
    static void Describe(Engine::Type<JetPackerSoundController>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager);

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnFlyingChanged(bool flying);
    void Play(const Engine::Ref<Tarnwick::Core::SoundEntryBase>& sound);

    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_FlySound, m_MoveSound;
    Engine::Ref<Engine::AudioSource> m_AudioSource = Engine::New<Engine::AudioSource>();
    Engine::Ref<JetPackerAnimator> m_JetPackerAnimator;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    bool m_IsStopped = true;
};

/// The sounds of the throw clips, played where the held projectile is: the stretch, the hand striking the ground,
/// the rock torn loose and the throw.
class ThrowAnimationSoundController : public Engine::Component {
public:
    static void Describe(Engine::Type<ThrowAnimationSoundController>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager);
    /// Clip event; a name it does not know plays nothing.
    void PlaySound(std::string_view audioName);

private:
    const Engine::Ref<Tarnwick::Core::SoundEntryBase>* SoundNamed(std::string_view name) const;

    Engine::Ref<ThrowAnimationSupport> m_ThrowAnimation;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_StretchSound, m_GroundHitSound, m_RockPullSound, m_ThrowSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
};

}  // namespace Kelvo
