/*
 * Keeps the volume and mute tables that `AudioSource` multiplies into its own volume. Setters
 * change a table and then refresh every registered source, which asks `Gain` again; `MutePlaying`
 * instead sets a flag on the sources themselves, so `Reset` does not clear it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Type.h"

namespace Engine {

void Describe(EnumType<AudioGroup>& type) {
    type.Value("Effects", AudioGroup::Effects).Value("Music", AudioGroup::Music);
}

namespace {
struct Mix {
    std::array<float, AudioMixer::LayerCount> volume;
    std::array<bool, AudioMixer::LayerCount> muted{};
    std::array<float, 2> group{1, 1};
    // Filled here because `{1}` on the member would set the first layer only and leave the others
    // at 0.
    Mix() { volume.fill(1); }
};

Mix& mix() {
    static Mix instance;
    return instance;
}

bool IsLayer(int layer) { return layer >= 0 && layer < AudioMixer::LayerCount; }

void RefreshSources() {
    for (AudioSource* source : AudioSource::All()) source->Refresh();
}
}  // namespace

float AudioMixer::LayerVolume(int layer) { return IsLayer(layer) ? mix().volume[static_cast<size_t>(layer)] : 0; }

void AudioMixer::SetLayerVolume(int layer, float volume) {
    if (!IsLayer(layer)) return;
    // Only the lower end is bounded, so a layer may amplify; a group's volume stops at 1.
    mix().volume[static_cast<size_t>(layer)] = std::max(volume, 0.0f);
    RefreshSources();
}

bool AudioMixer::LayerMuted(int layer) { return IsLayer(layer) && mix().muted[static_cast<size_t>(layer)]; }

void AudioMixer::SetLayerMuted(int layer, bool muted) {
    if (!IsLayer(layer)) return;
    mix().muted[static_cast<size_t>(layer)] = muted;
    RefreshSources();
}

float AudioMixer::GroupVolume(AudioGroup group) { return mix().group[static_cast<size_t>(group)]; }

void AudioMixer::SetGroupVolume(AudioGroup group, float volume) {
    mix().group[static_cast<size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
    RefreshSources();
}

void AudioMixer::MutePlaying(bool muted) {
    // Unmuting goes to every source, since one muted earlier may have been paused or have ended by
    // now.
    for (AudioSource* source : AudioSource::All())
        if (!muted || source->isPlaying()) source->SetMutedWhilePlaying(muted);
}

float AudioMixer::Gain(int layer, AudioGroup group) {
    if (!IsLayer(layer) || LayerMuted(layer)) return 0;
    // A layer at 0.5 in a group at 0.5 gives 0.25.
    return LayerVolume(layer) * GroupVolume(group);
}

void AudioMixer::Reset() {
    mix() = Mix{};
    RefreshSources();
}

}  // namespace Engine
