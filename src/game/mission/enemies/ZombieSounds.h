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

}  // namespace Kelvo
