#pragma once
#include <map>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/core/sound/SoundEntry.h"

namespace Tarnwick::Core {

/// Plays all sound of a scene: the one music track, flat menu sounds that play on through the global pause,
/// and effects on pooled sources at a point or on a caller's source. Effects belong to numbered layers whose
/// volumes multiply the global effects volume. It keeps a record of each sound it started, so that a sound
/// can be stopped, paused, muted, re-volumed or kept from repeating by its entry.
class SoundsManager : public GameManager {
public:
    using AudioSource = Engine::AudioSource;
    using Sound = Engine::Ref<SoundEntryBase>;
    using Source = Engine::Ref<AudioSource>;

    struct PlayingSoundEffect {
        Sound sound;
        Source source;
        int soundEffectLayer = 0;
        bool isPaused = false;
    };

    static void Describe(Engine::Type<SoundsManager>& type) {
        type.Name("Tarnwick::Core::SoundsManager").Base<GameManager>();
    }

    /// Pauses the music while the in-app browser shows; then the base start.
    Engine::Task<> InitAsync() override;

    void PlayEffect(Engine::Vector3 position, const Sound& soundReference, int layer = 0, bool loop = false,
                    bool once = false, float volumeScale = 1);
    void PlayEffectOnce(Engine::Vector3 position, const Sound& soundReference, int layer = 0);
    void PlayEffect(const Source& audioSource, const Sound& soundReference, int layer = 0, bool loop = false,
                    bool once = false, float volumeScale = 1);
    void PlayEffectOnce(const Source& audioSource, const Sound& soundReference, int layer = 0);
    void StartEffectLoop(const Source& source, const Sound& soundReference, int layer = 0);

    void PlayMenuSound(const Sound& soundReference, bool stopCurrentlyPlayingOne = false, int layer = 0);
    void PlayMenuSoundOnce(const Sound& soundReference);
    void StartMenuLoop(const Sound& soundReference);
    void StopMenuSound(const Sound& soundReference, int layer = 0);
    void Stop(const Sound& soundReference);

    void PlayMusic(const Sound& soundReference, float fromTime = 0, bool loop = true);
    void StopMusic();
    float GetMusicTime() const;
    void MuteMusic(bool mute);
    void PauseMusic();
    void UnpauseMusic();
    float musicVolume() const { return m_MusicVolume; }
    /// Clamped to 0..1.
    void SetMusicVolume(float volume);

    float sfxVolume() const { return m_SfxVolume; }
    /// Not clamped; re-applies every layer in use.
    void SetSfxVolume(float volume);
    /// Only a layer in use takes the volume.
    void SetSoundEffectsVolume(float volume, int layer = 0);
    void MuteSoundEffects(bool mute, int layer = 0);
    void MuteAllSoundEffectLayers(bool mute);
    void MuteAllSoundEffects(bool mute);
    void SetSoundEffectVolume(const Sound& sound, float volume);
    void ResetLayerVolumes() { m_EffectLayerVolume.clear(); }
    void Pause(bool pause);
    void PauseEffect(const Sound& sound, bool pause);

    /// A music position the menu keeps while it is closed.
    float menuMusicTime = 0;

    const std::vector<PlayingSoundEffect>& playingEffects() const { return m_PlayingEffects; }
    const std::vector<Source>& effectSources() const { return m_EffectSources; }
    const std::vector<Source>& musicSources() const { return m_MusicSources; }
    std::optional<float> layerVolume(int layer) const;
    /// The global effects volume times the layer's own; a layer gets the new-layer volume at its first use.
    float EffectVolume(int layer);

protected:
    void OnDestroy() override;

private:
    void CheckPlayingEffects();
    bool IsPlaying(const Sound& sound) const;
    PlayingSoundEffect* FirstRecord(const Sound& sound);
    Source GetFreeAudioSource(bool isMusic);
    Source GetPlayingAudioSourceOrFree(bool isMusic, const Sound& sound);
    Source CreatePooledSource(bool isMusic);
    float SetupSource(const Source& audioSource, const Sound& soundReference, int layer, bool loop, bool once,
                      bool ignoreGlobalPause);
    static void Start(const Source& source, const Sound& sound, bool loop, bool once, float volume);
    void StartMusic(const Sound& soundReference, float fromTime, bool loop);
    void SoundEffectsLayerVolumeChange(int layer);
    std::vector<int> LayersInUse() const;

    std::optional<std::pair<Sound, Source>> m_PlayingMusic;
    std::map<int, float> m_EffectLayerVolume;
    std::vector<PlayingSoundEffect> m_PlayingEffects;
    std::vector<Source> m_EffectSources;
    std::vector<Source> m_MusicSources;
    std::vector<Engine::Ref<Engine::GameObject>> m_SourceObjects;
    float m_SfxVolume = 0;
    float m_MusicVolume = 0;
    float m_NewLayerVolume = 1;
};

}  // namespace Tarnwick::Core
