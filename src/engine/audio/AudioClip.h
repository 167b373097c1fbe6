#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Engine {

/// A sound in memory: 16-bit samples, one or two channels interleaved. The samples stay with the clip, so its
/// length is known and it can be played again after the sound device changes.
/// Content names a clip by its key ("sound/ui_click.wav"): the asset loader reads WAV files.
class AudioClip : public Object {
public:
    static void Describe(Type<AudioClip>& type) { type.Name("Engine::AudioClip"); }

    AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency);
    ~AudioClip() override;

    /// Reads a 16-bit PCM WAV file, mono or stereo; anything else is an error line naming the file, and no clip.
    static Ref<AudioClip> LoadWav(const std::string& path);
    /// The same from the bytes of such a file; `name` appears in the error line.
    static Ref<AudioClip> ParseWav(const std::string& name, const std::vector<uint8_t>& bytes);

    const std::string& name() const { return m_Name; }
    int channels() const { return m_Channels; }
    int frequency() const { return m_Frequency; }
    /// Sample frames, one sample a channel each.
    int64_t frames() const { return static_cast<int64_t>(m_Samples.size()) / m_Channels; }
    /// Seconds at pitch 1.
    float length() const { return static_cast<float>(frames()) / static_cast<float>(m_Frequency); }
    const std::vector<int16_t>& samples() const { return m_Samples; }

    /// The device's buffer holding these samples, made on first use on each device; 0 without a device.
    unsigned DeviceBuffer() const;

private:
    std::string m_Name;
    std::vector<int16_t> m_Samples;
    int m_Channels = 1;
    int m_Frequency = 44100;
    mutable unsigned m_Buffer = 0;
    mutable uint64_t m_BufferDevice = 0;
};

}  // namespace Engine
