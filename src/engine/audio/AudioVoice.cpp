/*
 * Plays a clip through an OpenAL source, or follows it by arithmetic on the real-time clock when
 * there is none. Settings are stored in fields and also sent to the source if it belongs to the
 * current device, so `Start` can put them all on a new one. By the clock, the head is the offset
 * plus the time elapsed times the pitch, so changes of pause, pitch or looping must first fold the
 * elapsed part into the offset.
 */
#include "engine/audio/AudioVoice.h"

#include <AL/al.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {
/// The engine's space is left-handed, the device's right-handed.
void PlaceOnDevice(unsigned source, bool positional, Vector3 position) {
    // A flat sound sits at zero distance relative to the listener, so it stays at the ears
    // wherever they move.
    alSourcei(source, AL_SOURCE_RELATIVE, positional ? AL_FALSE : AL_TRUE);
    Vector3 placed = positional ? position : Vector3{0, 0, 0};
    alSource3f(source, AL_POSITION, placed.x, placed.y, -placed.z);
}
}  // namespace

AudioVoice::~AudioVoice() {
    if (onDevice()) alDeleteSources(1, &m_Source);
}

// A source number means something only on the device that made it; after a change of device the
// old number must not reach OpenAL.
bool AudioVoice::onDevice() const { return m_Source != 0 && m_Device == AudioDevice::generation(); }

double AudioVoice::ClockTime() const { return Time::realtimeSinceStartup(); }

void AudioVoice::Start(Ref<AudioClip> clip, float offset) {
    // Takes the old buffer off the source while `m_Clip` still holds the old clip.
    Stop();
    m_Clip = std::move(clip);
    if (!m_Clip) return;
    m_Started = true;
    m_Offset = std::clamp(offset, 0.0f, m_Clip->length());
    m_Since = ClockTime();
    unsigned buffer = m_Clip->DeviceBuffer();
    if (!buffer) return;
    if (!onDevice()) {
        // The number from an earlier device is forgotten, not deleted, as it no longer names a
        // source of ours.
        m_Source = 0;
        alGenSources(1, &m_Source);
        m_Device = AudioDevice::generation();
    }
    alSourcei(m_Source, AL_BUFFER, static_cast<ALint>(buffer));
    // A new source has OpenAL's defaults, so settings made before it existed are applied now.
    ApplyAll();
    alSourcef(m_Source, AL_SEC_OFFSET, m_Offset);
    // A new source that is held stays in `AL_INITIAL`, which `active` counts while halted and
    // `SetHalted(false)` sets playing.
    if (!m_Halted) alSourcePlay(m_Source);
}

void AudioVoice::Stop() {
    m_Started = false;
    if (onDevice()) {
        alSourceStop(m_Source);
        alSourcei(m_Source, AL_BUFFER, 0);
    }
}

void AudioVoice::SetHalted(bool halted) {
    if (halted == m_Halted) return;
    // Before the flag changes, because `time()` reads it to decide whether the clock has been
    // running.
    Rebase();
    m_Halted = halted;
    if (!onDevice() || !m_Started) return;
    ALint state = AL_STOPPED;
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    if (halted && state == AL_PLAYING) alSourcePause(m_Source);
    // A stopped source is left alone, so lifting a pause does not replay a sound that has ended.
    if (!halted && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(m_Source);
}

bool AudioVoice::active() const {
    if (!m_Started || !m_Clip) return false;
    if (onDevice()) {
        ALint state = AL_STOPPED;
        alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING || state == AL_PAUSED || (state == AL_INITIAL && m_Halted);
    }
    if (m_Source != 0) return false;  // its device has gone
    if (m_Loop) return true;
    if (m_Halted) return m_Offset < m_Clip->length();
    return m_Offset + (ClockTime() - m_Since) * m_Pitch < m_Clip->length();
}

float AudioVoice::time() const {
    if (!m_Started || !m_Clip) return 0;
    if (onDevice()) {
        float seconds = 0;
        alGetSourcef(m_Source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    double head = m_Halted ? m_Offset : m_Offset + (ClockTime() - m_Since) * m_Pitch;
    double length = m_Clip->length();
    // A looped 3 second clip whose head has run to 7 seconds is 1 second in.
    if (m_Loop && length > 0) return static_cast<float>(std::fmod(head, length));
    return static_cast<float>(std::min(head, length));
}

void AudioVoice::SetTime(float seconds) {
    if (!m_Clip) return;
    m_Offset = std::clamp(seconds, 0.0f, m_Clip->length());
    m_Since = ClockTime();
    if (onDevice()) alSourcef(m_Source, AL_SEC_OFFSET, m_Offset);
}

void AudioVoice::Rebase() {
    // On a device the source keeps its own play head, so there is nothing to fold in.
    if (!m_Started || onDevice()) return;
    m_Offset = time();
    m_Since = ClockTime();
}

void AudioVoice::SetGain(float gain) {
    m_Gain = gain;
    if (onDevice()) alSourcef(m_Source, AL_GAIN, gain);
}

void AudioVoice::SetPitch(float pitch) {
    // With the old pitch still in force: 2 seconds at pitch 1 fix the offset at 2, and 1 second
    // more at pitch 2 gives 4. Without this the new pitch would apply to all 3 seconds and give 6.
    Rebase();
    m_Pitch = std::max(pitch, 0.0f);
    // The device takes no pitch of zero; a very low one holds it nearly still.
    if (onDevice()) alSourcef(m_Source, AL_PITCH, std::max(m_Pitch, 1e-4f));
}

void AudioVoice::SetLooping(bool loop) {
    Rebase();
    m_Loop = loop;
    if (onDevice()) alSourcei(m_Source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioVoice::SetPlacement(bool positional, Vector3 position) {
    m_Positional = positional;
    m_Position = position;
    if (onDevice()) PlaceOnDevice(m_Source, positional, position);
}

void AudioVoice::ApplyAll() {
    alSourcef(m_Source, AL_GAIN, m_Gain);
    alSourcef(m_Source, AL_PITCH, std::max(m_Pitch, 1e-4f));
    alSourcei(m_Source, AL_LOOPING, m_Loop ? AL_TRUE : AL_FALSE);
    PlaceOnDevice(m_Source, m_Positional, m_Position);
}

}  // namespace Engine
