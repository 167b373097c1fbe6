#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace Engine {

/// One clip sounding on the device, or, without a device, a play head that follows the real-time clock so that
/// whoever asks still learns whether it plays and where it is.
class AudioVoice {
public:
    AudioVoice() = default;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;
    ~AudioVoice();

    void Start(Ref<AudioClip> clip, float offset);
    void Stop();
    /// Holds the play head where it is (a pause); false lets it run on.
    void SetHalted(bool halted);
    /// Started and not yet at its end; a halted voice still counts.
    bool active() const;
    /// Seconds into the clip.
    float time() const;
    void SetTime(float seconds);
    const Ref<AudioClip>& clip() const { return m_Clip; }

    void SetGain(float gain);
    void SetPitch(float pitch);
    void SetLooping(bool loop);
    /// Flat sounds follow the listener; positional ones sit at `position` in world space.
    void SetPlacement(bool positional, Vector3 position);

private:
    bool onDevice() const;
    double ClockTime() const;
    void Rebase();
    void ApplyAll();

    Ref<AudioClip> m_Clip;
    unsigned m_Source = 0;
    uint64_t m_Device = 0;
    float m_Gain = 1, m_Pitch = 1;
    bool m_Loop = false, m_Positional = false, m_Halted = false, m_Started = false;
    Vector3 m_Position{0, 0, 0};
    // The play head without a device: at `m_Offset` seconds when the clock read `m_Since`.
    double m_Since = 0;
    float m_Offset = 0;
};

}  // namespace Engine
