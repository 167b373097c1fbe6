/*
 * Plays one clip on a voice of its own and layers one-shots on further voices, which are recycled
 * when they finish. Most setters store a value and call `Refresh`, which works out gain, placement
 * and pause from the source, the mixer and the listener and pushes them to each voice. Every
 * source enters a shared registry when made and leaves it when destroyed, which is how the mixer
 * and the listener reach it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"

namespace Engine {

namespace {
std::vector<AudioSource*>& registry() {
    // Never destroyed: sources held by other statics (the prefab cache) leave it after it would have gone.
    static auto* sources = new std::vector<AudioSource*>;
    return *sources;
}
}  // namespace

AudioSource::AudioSource() { registry().push_back(this); }

AudioSource::~AudioSource() { std::erase(registry(), this); }

const std::vector<AudioSource*>& AudioSource::All() { return registry(); }

void AudioSource::ForEachVoice(auto&& action) {
    action(m_Voice, 1.0f);
    for (auto& shot : m_OneShots) action(*shot.voice, shot.scale);
}

float AudioSource::Gain() const {
    if (m_Mute || m_MutedWhilePlaying) return 0;
    return m_Volume * AudioMixer::Gain(m_Layer, m_Group);
}

// The source's own pause holds it even when it ignores the listener's.
bool AudioSource::halted() const { return m_Paused || (AudioListener::paused() && !m_IgnorePause); }

void AudioSource::Refresh() {
    // Done first, so the settings below go only to one-shots still sounding.
    DropFinishedOneShots();
    float gain = Gain();
    bool positional = m_SpatialBlend >= 0.5f;
    bool hold = halted();
    ForEachVoice([&](AudioVoice& voice, float scale) {
        voice.SetGain(gain * scale);
        voice.SetPitch(m_Pitch);
        voice.SetPlacement(positional, m_Position);
        voice.SetHalted(hold);
    });
    m_Voice.SetLooping(m_Loop);
}

void AudioSource::DropFinishedOneShots() {
    auto kept = m_OneShots.begin();
    // Live shots move forward over the gaps in their old order, and finished voices go to the
    // spares before the tail is erased. With nothing finished, each shot is moved onto itself,
    // which leaves a `unique_ptr` unchanged.
    for (OneShot& shot : m_OneShots)
        if (shot.voice->active())
            *kept++ = std::move(shot);
        else
            Retire(std::move(shot.voice));
    m_OneShots.erase(kept, m_OneShots.end());
}

void AudioSource::Retire(std::unique_ptr<AudioVoice> voice) {
    voice->Start({}, 0);  // stops it and lets its clip go
    m_SpareVoices.push_back(std::move(voice));
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again neither stops the sound nor loses a pending start time.
    if (clip.get() == m_Clip.get()) return;
    m_Voice.Stop();
    m_Clip = std::move(clip);
    m_PendingTime = 0;
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    Refresh();
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    m_Voice.SetLooping(loop);
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    Refresh();
}

void AudioSource::SetMutedWhilePlaying(bool muted) {
    m_MutedWhilePlaying = muted;
    Refresh();
}

void AudioSource::SetSpatialBlend(float blend) {
    m_SpatialBlend = std::clamp(blend, 0.0f, 1.0f);
    Refresh();
}

void AudioSource::SetPosition(Vector3 position) {
    m_Position = position;
    bool positional = m_SpatialBlend >= 0.5f;
    ForEachVoice([&](AudioVoice& voice, float) { voice.SetPlacement(positional, position); });
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    m_IgnorePause = ignore;
    Refresh();
}

void AudioSource::SetLayer(int layer) {
    m_Layer = std::clamp(layer, 0, AudioMixer::LayerCount - 1);
    Refresh();
}

void AudioSource::SetGroup(AudioGroup group) {
    m_Group = group;
    Refresh();
}

void AudioSource::Play() {
    m_Paused = false;
    // A fresh start lifts the mute from `MutePlaying`, so the new sound is heard.
    m_MutedWhilePlaying = false;
    // Set before `Start`, which sets the device source going at once unless the voice is halted;
    // under a global pause the sound then begins held.
    m_Voice.SetHalted(halted());
    m_Voice.SetLooping(m_Loop);
    m_Voice.Start(m_Clip, m_PendingTime);
    m_PendingTime = 0;
    Refresh();
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    // Finished voices are retired first, so one of them can serve this shot and no new voice is
    // made.
    DropFinishedOneShots();
    std::unique_ptr<AudioVoice> voice;
    if (m_SpareVoices.empty()) {
        voice = std::make_unique<AudioVoice>();
    } else {
        voice = std::move(m_SpareVoices.back());
        m_SpareVoices.pop_back();
    }
    auto& shot = m_OneShots.emplace_back(OneShot{std::move(voice), volumeScale});
    shot.voice->SetHalted(halted());
    // Must come before `Refresh`, which would retire a voice that has not been started.
    shot.voice->Start(std::move(clip), 0);
    Refresh();
}

void AudioSource::Stop() {
    m_Paused = false;
    m_Voice.Stop();
    for (OneShot& shot : m_OneShots) Retire(std::move(shot.voice));
    m_OneShots.clear();
    m_PendingTime = 0;
}

void AudioSource::Pause() {
    m_Paused = true;
    Refresh();
}

void AudioSource::UnPause() {
    m_Paused = false;
    Refresh();
}

bool AudioSource::isPlaying() const {
    // Only the source's own pause answers false here; under the global pause the halted voices
    // still count as active.
    if (m_Paused) return false;
    if (m_Voice.active()) return true;
    return std::any_of(m_OneShots.begin(), m_OneShots.end(), [](const OneShot& shot) { return shot.voice->active(); });
}

float AudioSource::time() const { return m_Voice.active() ? m_Voice.time() : m_PendingTime; }

void AudioSource::SetTime(float seconds) {
    // While idle, the time waits for the next `Play`: with a 3 second clip, `SetTime(2)` makes
    // `time()` report 2, and `Play` starts there and clears it. Without a clip it is 0.
    if (m_Voice.active())
        m_Voice.SetTime(seconds);
    else
        m_PendingTime = m_Clip ? std::clamp(seconds, 0.0f, m_Clip->length()) : 0.0f;
}

}  // namespace Engine
