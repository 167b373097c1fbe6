#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"

namespace Engine {

/// A place sounds come from: its own clip, played, paused, looped and sought, and any number of one-shots
/// layered on top. Its volume is scaled by its layer and group in the mixer. One-shots count as playing and
/// sound to their end even when the clip changes.
class AudioSource : public Object {
public:
    AudioSource();
    ~AudioSource() override;

    const Ref<AudioClip>& clip() const { return m_Clip; }
    /// A new clip stops the source's own sound; one-shots go on.
    void SetClip(Ref<AudioClip> clip);
    float volume() const { return m_Volume; }
    void SetVolume(float volume);
    float pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop);
    bool mute() const { return m_Mute; }
    void SetMute(bool mute);
    /// 0 flat, 1 positional; half or more places the sound in the world.
    float spatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);
    Vector3 position() const { return m_Position; }
    void SetPosition(Vector3 position);
    /// Plays on through the listener's global pause.
    bool ignoreListenerPause() const { return m_IgnorePause; }
    void SetIgnoreListenerPause(bool ignore);
    /// 0..63; others are clamped.
    int layer() const { return m_Layer; }
    void SetLayer(int layer);
    AudioGroup group() const { return m_Group; }
    void SetGroup(AudioGroup group);

    /// Plays the source's own clip from `time()` when set since, else from the start.
    void Play();
    /// Layers `clip` once over whatever plays, at the source's volume times `volumeScale`.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    /// Its own clip or a one-shot sounds, or is held only by the global pause.
    bool isPlaying() const;
    /// Seconds into the source's own clip.
    float time() const;
    void SetTime(float seconds);

    /// Muted by `AudioMixer::MutePlaying`, apart from the source's own mute.
    void SetMutedWhilePlaying(bool muted);
    /// Re-reads the mixer and listener; they call it when they change.
    void Refresh();
    /// Every live source, for the mixer and the listener. Main loop only.
    static const std::vector<AudioSource*>& All();

private:
    struct OneShot {
        std::unique_ptr<AudioVoice> voice;
        float scale = 1;
    };

    float Gain() const;
    bool halted() const;
    void ForEachVoice(auto&& action);
    void DropFinishedOneShots();
    void Retire(std::unique_ptr<AudioVoice> voice);

    Ref<AudioClip> m_Clip;
    AudioVoice m_Voice;
    std::vector<OneShot> m_OneShots;
    /// Finished one-shots' voices, kept for the next: a figure that groans every few seconds allocates nothing.
    std::vector<std::unique_ptr<AudioVoice>> m_SpareVoices;
    float m_Volume = 1, m_Pitch = 1, m_SpatialBlend = 0, m_PendingTime = 0;
    bool m_Loop = false, m_Mute = false, m_MutedWhilePlaying = false, m_IgnorePause = false, m_Paused = false;
    int m_Layer = 0;
    AudioGroup m_Group = AudioGroup::Effects;
    Vector3 m_Position{0, 0, 0};
};

}  // namespace Engine
