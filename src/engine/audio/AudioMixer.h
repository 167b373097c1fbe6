#pragma once
#include <cstdint>

namespace Engine {

template <class E>
class EnumType;

/// What a source's volume is scaled by, besides its own volume.
enum class AudioGroup : uint8_t { Effects, Music };
void Describe(EnumType<AudioGroup>& type);

/// The shared volumes over every source: numbered layers (0..63), each with its own volume and mute, and a master
/// volume per group that a tween may drive. A change reaches the sources that play at once.
class AudioMixer {
public:
    static constexpr int LayerCount = 64;

    static float LayerVolume(int layer);
    static void SetLayerVolume(int layer, float volume);
    static bool LayerMuted(int layer);
    static void SetLayerMuted(int layer, bool muted);

    static float GroupVolume(AudioGroup group);
    static void SetGroupVolume(AudioGroup group, float volume);

    /// Mutes (or unmutes) the sources playing now; a sound started later is heard.
    static void MutePlaying(bool muted);

    /// The factor a source of this layer and group gets; 0 when its layer is muted.
    static float Gain(int layer, AudioGroup group);
    /// Every volume back to 1 and no layer muted.
    static void Reset();
};

}  // namespace Engine
