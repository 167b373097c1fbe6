/*
 * Lets effects and the mission's pause drive an injected sounds manager. Two components play a
 * sound entry through an audio source they create themselves, one at each start of an effect and
 * one from Start to OnDestroy; the third only passes pause changes on. Construct has to run before
 * the callbacks that need the manager, and the two players stay silent without it.
 */
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "framework/core/scenes/IInjectable.h"
#include "framework/core/sound/SoundEntry.h"

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class PauseManager;
class PooledParticle;

/// Plays a sound, after a delay, each time its pooled effect starts playing. It is injected, so its effect comes
/// from an injecting pool.
class PooledParticleSound : public Engine::Component, public Tarnwick::Core::IInjectable {
public:
    static void Describe(Engine::Type<PooledParticleSound>& type) {
        type.Name("Kelvo::PooledParticleSound")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::IInjectable>()
            .Field("particle", &PooledParticleSound::m_Particle)
            .Field("soundEntry", &PooledParticleSound::m_SoundEntry)
            .Field("delay", &PooledParticleSound::m_Delay);
    }
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
        m_SoundsManager = std::move(soundsManager);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginPlay();
    Engine::Task<> PlayAfterDelay();

    // The effect whose BeginPlay is listened to; when empty, nothing is subscribed and no sound
    // plays.
    Engine::Ref<PooledParticle> m_Particle;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_SoundEntry;
    Engine::Ref<Engine::AudioSource> m_AudioSource = Engine::New<Engine::AudioSource>();
    // Seconds between the effect's start and its sound: with 1.5, the entry plays a second and a
    // half after BeginPlay.
    float m_Delay = 0;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    // Holds the waiting play so that a restart or OnDisable can cancel it.
    Engine::RoutineSet m_DelayingSoundPlay;
};

/// Loops a sound for as long as its object exists.
class LoopedEffectSound : public Engine::Component {
public:
    static void Describe(Engine::Type<LoopedEffectSound>& type) {
        type.Name("Kelvo::LoopedEffectSound").Base<Engine::Component>().Field("sounds", &LoopedEffectSound::m_Sounds);
    }
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager) {
        m_SoundsManager = std::move(soundsManager);
    }

private:
    void Start() override;
    void OnDestroy() override;

    // When empty, neither Start nor OnDestroy calls the manager.
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_Sounds;
    Engine::Ref<Engine::AudioSource> m_AudioSource = Engine::New<Engine::AudioSource>();
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
};

/// Pauses and resumes all of the game's sound with the mission.
class AudioPauseController : public Engine::Component {
public:
    static void Describe(Engine::Type<AudioPauseController>& type) {
        type.Name("Kelvo::AudioPauseController").Base<Engine::Component>();
    }
    // Subscribes as part of construction, so pause changes are heard from then until OnDestroy,
    // not just while the component is enabled.
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager, Engine::Ref<PauseManager> pauseManager);

private:
    void OnDestroy() override;
    void OnPauseChanged(bool paused);

    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    // Kept for unsubscribing; still empty in OnDestroy if Construct never ran.
    Engine::Ref<PauseManager> m_PauseManager;
};

}  // namespace Kelvo
