/*
 * Ties sound to the life of effects and to the mission's pause state. An effect's play event
 * starts a delayed one-shot through a routine set, a looped sound runs from Start to OnDestroy,
 * and pause changes are forwarded to the sounds manager. The managers arrive through Construct,
 * and each event subscription is removed again when its component is disabled or destroyed.
 */
#include "game/mission/effects/EffectSounds.h"

#include "engine/tasks/Wait.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/runtime/PauseManager.h"

namespace Kelvo {

KELVO_REGISTER(PooledParticleSound);
KELVO_REGISTER(LoopedEffectSound);
KELVO_REGISTER(AudioPauseController);

void PooledParticleSound::OnEnable() {
    if (m_Particle) m_Particle->BeginPlay.Add(this, &PooledParticleSound::OnBeginPlay);
}

void PooledParticleSound::OnDisable() {
    if (m_Particle) m_Particle->BeginPlay.Remove(this, &PooledParticleSound::OnBeginPlay);
    // Also drops a play still in its delay, so an effect switched off early makes no late sound.
    m_DelayingSoundPlay.StopAll();
}

void PooledParticleSound::OnBeginPlay() {
    // At most one play waits: a new start replaces the one still waiting.
    m_DelayingSoundPlay.StopAll();
    m_DelayingSoundPlay.Start(PlayAfterDelay());
}

Engine::Task<> PooledParticleSound::PlayAfterDelay() {
    co_await Engine::Wait::Seconds(m_Delay);
    if (m_SoundsManager && m_SoundEntry) m_SoundsManager->PlayEffect(m_AudioSource, m_SoundEntry, 0, false, false, 1);
}

void LoopedEffectSound::Start() {
    if (m_SoundsManager && m_Sounds) m_SoundsManager->PlayEffect(m_AudioSource, m_Sounds, 0, true, false, 1);
}

void LoopedEffectSound::OnDestroy() {
    // Stops by sound entry; the audio source is not passed.
    if (m_SoundsManager && m_Sounds) m_SoundsManager->Stop(m_Sounds);
}

void AudioPauseController::Construct(Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                                     Engine::Ref<PauseManager> pauseManager) {
    // Stored before subscribing, because the pause handler uses it without a check.
    m_SoundsManager = std::move(soundsManager);
    m_PauseManager = std::move(pauseManager);
    m_PauseManager->PauseChanged.Add(this, &AudioPauseController::OnPauseChanged);
}

void AudioPauseController::OnPauseChanged(bool paused) { m_SoundsManager->Pause(paused); }

void AudioPauseController::OnDestroy() {
    if (m_PauseManager) m_PauseManager->PauseChanged.Remove(this, &AudioPauseController::OnPauseChanged);
}

}  // namespace Kelvo
