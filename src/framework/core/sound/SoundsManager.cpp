/*
 * Plays effects and music through pooled audio sources, and effects also through sources the
 * caller supplies. For an effect, SetupSource prepares the source, the sound is started, and a
 * record in m_PlayingEffects ties sound, source and layer together. Stopping, pausing, muting and
 * layer volume changes work through these records, and CheckPlayingEffects sweeps out the finished
 * ones. Music has its own pool, volume and single current track in m_PlayingMusic, which the
 * effect controls leave alone.
 */
#include "framework/core/sound/SoundsManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "framework/server/device/URLOpener.h"

namespace Tarnwick::Core {

KELVO_REGISTER(SoundsManager);

Engine::Task<> SoundsManager::InitAsync() {
    // Music pauses while the browser is shown and resumes when it is hidden. Both handlers are
    // bound to this object, and OnDestroy takes them off again.
    URLOpener::OnBeforeBrowserShown.Add(this, &SoundsManager::PauseMusic);
    URLOpener::OnBrowserHidden.Add(this, &SoundsManager::UnpauseMusic);
    return GameManager::InitAsync();
}

// The browser events are static: a manager that dies with its scene must leave them.
void SoundsManager::OnDestroy() {
    URLOpener::OnBeforeBrowserShown.RemoveAll(this);
    URLOpener::OnBrowserHidden.RemoveAll(this);
}

void SoundsManager::PlayEffect(Engine::Vector3 position, const Sound& soundReference, int layer, bool loop, bool once,
                               float volumeScale) {
    if (!soundReference) return;
    // The sweep comes before a source is picked. A finished record left on a reused source would
    // make IsPlaying report the old sound as playing again.
    CheckPlayingEffects();
    Source source = GetFreeAudioSource(false);
    const float volume = SetupSource(source, soundReference, layer, loop, once, false);
    source->SetPosition(position);
    Start(source, soundReference, loop, once, volume * volumeScale);
    m_PlayingEffects.push_back({soundReference, source, layer});
}

void SoundsManager::PlayEffectOnce(Engine::Vector3 position, const Sound& soundReference, int layer) {
    // A record of the same sound that still plays, on whatever source or layer, turns the call
    // away; a finished one does not.
    if (IsPlaying(soundReference)) return;
    PlayEffect(position, soundReference, layer, false, true, 1);
}

void SoundsManager::PlayEffect(const Source& audioSource, const Sound& soundReference, int layer, bool loop, bool once,
                               float volumeScale) {
    if (!audioSource || !soundReference) return;
    // A playing source of another spatial kind is left alone; the difference is a float compared with a double,
    // so that a difference of 0.2 in single precision counts as more.
    const float difference = std::abs(audioSource->spatialBlend() - soundReference->spatialBlend());
    if (audioSource->isPlaying() && static_cast<double>(difference) > 0.2) {
        // For example, a source playing at blend 1 that is asked for a sound at blend 0 ends here:
        // the sound comes from a pooled source at the same position instead.
        PlayEffect(audioSource->position(), soundReference, layer, loop, false, 1);
        return;
    }
    const float volume = SetupSource(audioSource, soundReference, layer, loop, once, false);
    Start(audioSource, soundReference, loop, once, volume * volumeScale);
    // A source that already has a record gets it rewritten to the new sound and layer, so this
    // call does not add a second record for it.
    auto record = std::find_if(m_PlayingEffects.begin(), m_PlayingEffects.end(),
                               [&](const PlayingSoundEffect& effect) { return effect.source == audioSource; });
    if (record == m_PlayingEffects.end()) {
        m_PlayingEffects.push_back({soundReference, audioSource, layer});
    } else {
        record->sound = soundReference;
        record->soundEffectLayer = layer;
    }
}

void SoundsManager::PlayEffectOnce(const Source& audioSource, const Sound& soundReference, int layer) {
    if (IsPlaying(soundReference)) return;
    PlayEffect(audioSource, soundReference, layer, false, true, 1);
}

void SoundsManager::StartEffectLoop(const Source& source, const Sound& soundReference, int layer) {
    if (!soundReference) return;
    PlayEffect(source, soundReference, layer, true, false, 1);
    if (source) source->SetLoop(true);
}

void SoundsManager::PlayMenuSound(const Sound& soundReference, bool stopCurrentlyPlayingOne, int layer) {
    if (!soundReference) return;
    CheckPlayingEffects();
    Source source =
        stopCurrentlyPlayingOne ? GetPlayingAudioSourceOrFree(false, soundReference) : GetFreeAudioSource(false);
    const float volume = SetupSource(source, soundReference, layer, false, false, true);
    // SetupSource has just applied the sound's own spatial blend, so the override to a flat menu
    // sound has to follow it.
    source->SetSpatialBlend(0);
    if (stopCurrentlyPlayingOne) {
        // SetupSource was called with neither loop nor once, which leaves an idle source at volume
        // 1. Play takes no volume, so the real one is set here first.
        source->SetVolume(volume);
        source->Play();
    } else {
        source->PlayOneShot(soundReference->clip(), volume);
    }
    m_PlayingEffects.push_back({soundReference, source, layer});
}

void SoundsManager::PlayMenuSoundOnce(const Sound& soundReference) {
    if (IsPlaying(soundReference)) return;
    PlayMenuSound(soundReference, false, 0);
}

void SoundsManager::StartMenuLoop(const Sound& soundReference) {
    if (!soundReference) return;
    // PlayMenuSound sets its source up without looping, so the loop is switched on afterwards,
    // through the sound's first record.
    PlayMenuSound(soundReference, true, 0);
    if (PlayingSoundEffect* record = FirstRecord(soundReference); record && record->source)
        record->source->SetLoop(true);
}

void SoundsManager::StopMenuSound(const Sound& soundReference, int layer) {
    // Stops every match in the layer. The records stay until the next sweep, so the list does not
    // change under the loop.
    for (const PlayingSoundEffect& effect : m_PlayingEffects)
        if (effect.sound == soundReference && effect.soundEffectLayer == layer && effect.source) effect.source->Stop();
}

void SoundsManager::Stop(const Sound& soundReference) {
    // Stops the sound's first record only, whatever its layer; others of the same sound play on.
    if (PlayingSoundEffect* record = FirstRecord(soundReference); record && record->source) record->source->Stop();
    CheckPlayingEffects();
}

void SoundsManager::PlayMusic(const Sound& soundReference, float fromTime, bool loop) {
    // The old track stops even when the new reference is null, so PlayMusic with null leaves
    // silence. Stopping first also lets its source be picked again.
    StopMusic();
    StartMusic(soundReference, fromTime, loop);
}

void SoundsManager::StopMusic() {
    if (!m_PlayingMusic) return;
    if (const Source& source = m_PlayingMusic->second) {
        source->Stop();
        source->SetTime(0);
    }
    // Reset comes last, because the source reference above points into m_PlayingMusic.
    m_PlayingMusic.reset();
}

float SoundsManager::GetMusicTime() const {
    return m_PlayingMusic && m_PlayingMusic->second ? m_PlayingMusic->second->time() : 0;
}

void SoundsManager::MuteMusic(bool mute) {
    if (m_PlayingMusic && m_PlayingMusic->second) m_PlayingMusic->second->SetMute(mute);
}

void SoundsManager::PauseMusic() {
    if (m_PlayingMusic && m_PlayingMusic->second) m_PlayingMusic->second->Pause();
}

void SoundsManager::UnpauseMusic() {
    if (m_PlayingMusic && m_PlayingMusic->second) m_PlayingMusic->second->UnPause();
}

void SoundsManager::SetMusicVolume(float volume) {
    // The clamped value is kept for the next track as well. A request of 1.5 is stored as 1, and a
    // track with its own volume of 0.5 then plays at 0.5.
    m_MusicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (m_PlayingMusic && m_PlayingMusic->second)
        m_PlayingMusic->second->SetVolume(m_MusicVolume * m_PlayingMusic->first->volume());
}

// Re-applying a layer may forget it, so the walks go over a copy of the layers in use.
void SoundsManager::SetSfxVolume(float volume) {
    m_SfxVolume = volume;
    for (int layer : LayersInUse()) SoundEffectsLayerVolumeChange(layer);
}

void SoundsManager::SetSoundEffectsVolume(float volume, int layer) {
    auto found = m_EffectLayerVolume.find(layer);
    // A layer without an entry is ignored. Entries appear when EffectVolume is first asked for a
    // layer, and one with no effect left in it is erased by the call below, so its volume is not
    // remembered.
    if (found == m_EffectLayerVolume.end()) return;
    found->second = volume;
    SoundEffectsLayerVolumeChange(layer);
}

void SoundsManager::MuteSoundEffects(bool mute, int layer) { SetSoundEffectsVolume(mute ? 0.0f : 1.0f, layer); }

void SoundsManager::MuteAllSoundEffectLayers(bool mute) {
    // Set before the walk, so that layers that come into use later start with the same volume as
    // those changed now.
    m_NewLayerVolume = mute ? 0.0f : 1.0f;
    for (int layer : LayersInUse()) SetSoundEffectsVolume(m_NewLayerVolume, layer);
}

void SoundsManager::MuteAllSoundEffects(bool mute) {
    // Besides finished effects, the sweep removes records whose source is null, which the loop
    // below relies on.
    CheckPlayingEffects();
    for (const PlayingSoundEffect& effect : m_PlayingEffects) effect.source->SetMute(mute);
}

void SoundsManager::SetSoundEffectVolume(const Sound& sound, float volume) {
    PlayingSoundEffect* record = FirstRecord(sound);
    if (!record || !record->source) return;
    // The given volume stands in for the sound's own: effects volume 0.5, layer 0.8 and a request
    // of 0.5 give 0.2.
    record->source->SetVolume(EffectVolume(record->soundEffectLayer) * volume);
}

void SoundsManager::Pause(bool pause) {
    // The mark keeps CheckPlayingEffects from dropping effects held by the paused listener, and
    // GetFreeAudioSource from giving their sources away. Music and menu sounds are set to ignore
    // the listener's pause.
    for (PlayingSoundEffect& effect : m_PlayingEffects) effect.isPaused = pause;
    Engine::AudioListener::SetPaused(pause);
}

void SoundsManager::PauseEffect(const Sound& sound, bool pause) {
    PlayingSoundEffect* record = FirstRecord(sound);
    if (!record) return;
    record->isPaused = pause;
    if (!record->source) return;
    if (pause)
        record->source->Pause();
    else
        record->source->UnPause();
}

std::optional<float> SoundsManager::layerVolume(int layer) const {
    auto found = m_EffectLayerVolume.find(layer);
    // No value means that the layer has not been used yet or was forgotten after its last effect
    // ended.
    if (found == m_EffectLayerVolume.end()) return std::nullopt;
    return found->second;
}

float SoundsManager::EffectVolume(int layer) {
    // An unknown layer is entered at m_NewLayerVolume, so this lookup can change the map. Effects
    // volume 0.5 and layer volume 0.8 give 0.4.
    auto [entry, added] = m_EffectLayerVolume.try_emplace(layer, m_NewLayerVolume);
    return m_SfxVolume * entry->second;
}

void SoundsManager::CheckPlayingEffects() {
    // Walking from the back means an erase moves only records already visited. The test comes
    // before the decrement, so an empty list and index 0 end cleanly without wrapping.
    for (size_t i = m_PlayingEffects.size(); i-- > 0;) {
        const PlayingSoundEffect& effect = m_PlayingEffects[i];
        if (!effect.source || (!effect.isPaused && !effect.source->isPlaying()))
            m_PlayingEffects.erase(m_PlayingEffects.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool SoundsManager::IsPlaying(const Sound& sound) const {
    return std::any_of(m_PlayingEffects.begin(), m_PlayingEffects.end(), [&](const PlayingSoundEffect& effect) {
        return effect.sound == sound && effect.source && effect.source->isPlaying();
    });
}

SoundsManager::PlayingSoundEffect* SoundsManager::FirstRecord(const Sound& sound) {
    // The pointer leads into m_PlayingEffects, so use it before anything adds or removes a record.
    for (PlayingSoundEffect& effect : m_PlayingEffects)
        if (effect.sound == sound) return &effect;
    return nullptr;
}

SoundsManager::Source SoundsManager::GetFreeAudioSource(bool isMusic) {
    for (const Source& source : isMusic ? m_MusicSources : m_EffectSources) {
        if (source->isPlaying()) continue;
        if (isMusic) return source;
        auto record = std::find_if(m_PlayingEffects.begin(), m_PlayingEffects.end(),
                                   [&](const PlayingSoundEffect& effect) { return effect.source == source; });
        // A paused effect's source may not be playing, yet it is still needed for resuming, so it
        // is not handed out.
        if (record == m_PlayingEffects.end() || !record->isPaused) return source;
    }
    return CreatePooledSource(isMusic);
}

SoundsManager::Source SoundsManager::GetPlayingAudioSourceOrFree(bool isMusic, const Sound& sound) {
    for (const Source& source : isMusic ? m_MusicSources : m_EffectSources)
        if (source->clip() == sound->clip()) return source;
    return GetFreeAudioSource(isMusic);
}

SoundsManager::Source SoundsManager::CreatePooledSource(bool isMusic) {
    // Numbering runs across both pools and is read before the new source joins: with three effect
    // sources and one music source the object is "AudioSource 4".
    const size_t number = m_EffectSources.size() + m_MusicSources.size();
    m_SourceObjects.push_back(Engine::GameObject::Create("AudioSource " + std::to_string(number), &transform()));
    Source source = Engine::New<AudioSource>();
    if (isMusic) source->SetGroup(Engine::AudioGroup::Music);
    (isMusic ? m_MusicSources : m_EffectSources).push_back(source);
    return source;
}

float SoundsManager::SetupSource(const Source& audioSource, const Sound& soundReference, int layer, bool loop,
                                 bool once, bool ignoreGlobalPause) {
    const float volume = soundReference->volume() * EffectVolume(layer);
    audioSource->SetClip(soundReference->clip());
    // A busy source asked for a layered one-shot keeps its volume and mute.
    if (loop || once || !audioSource->isPlaying()) {
        // For a one-shot the source stays at 1, because Start passes the computed volume to
        // PlayOneShot itself.
        audioSource->SetVolume(loop || once ? volume : 1.0f);
        // Very low volumes count as silence: a sound at 0.5 in a layer at 0.01 gives 0.005 and is
        // muted.
        audioSource->SetMute(volume <= 0.01f);
    }
    audioSource->SetIgnoreListenerPause(ignoreGlobalPause);
    audioSource->SetSpatialBlend(soundReference->spatialBlend());
    audioSource->SetLoop(loop);
    return volume;
}

// A loop or a non-repeating sound plays the source's own clip; anything else is layered on top, drawn anew.
void SoundsManager::Start(const Source& source, const Sound& sound, bool loop, bool once, float volume) {
    // The volume argument serves the one-shot alone; Play goes by what SetupSource put on the
    // source.
    if (loop || once)
        source->Play();
    else
        source->PlayOneShot(sound->clip(), volume);
}

void SoundsManager::StartMusic(const Sound& soundReference, float fromTime, bool loop) {
    if (!soundReference) return;
    Source source = GetFreeAudioSource(true);
    source->SetClip(soundReference->clip());
    source->SetVolume(soundReference->volume() * m_MusicVolume);
    // Keeps the music running while Pause holds the listener.
    source->SetIgnoreListenerPause(true);
    source->SetSpatialBlend(0);
    source->SetLoop(loop);
    // The start time is a place in the clip, so it follows SetClip and comes before Play.
    source->SetTime(fromTime);
    source->Play();
    m_PlayingMusic.emplace(soundReference, source);
}

void SoundsManager::SoundEffectsLayerVolumeChange(int layer) {
    // After the sweep each record has a source. Each has a sound too, since the play methods turn
    // a null one away, so the loop uses both unchecked.
    CheckPlayingEffects();
    bool used = false;
    for (const PlayingSoundEffect& effect : m_PlayingEffects) {
        if (effect.soundEffectLayer != layer) continue;
        used = true;
        const float volume = effect.sound->volume() * EffectVolume(layer);
        effect.source->SetVolume(volume);
        effect.source->SetMute(volume <= 0.01f);
    }
    // Forgetting an idle layer lets its next effect start again at m_NewLayerVolume.
    if (!used) m_EffectLayerVolume.erase(layer);
}

std::vector<int> SoundsManager::LayersInUse() const {
    std::vector<int> layers;
    for (const auto& [layer, volume] : m_EffectLayerVolume) layers.push_back(layer);
    return layers;
}

}  // namespace Tarnwick::Core
