/*
 * Turns 16-bit PCM WAV files into clips and gives their samples to OpenAL on demand. The asset
 * loader registered here calls LoadWav, which reads the file and leaves the checking and decoding
 * to ParseWav. The clip keeps its samples, so DeviceBuffer can upload them again whenever
 * AudioDevice reports a new generation.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace Engine {

KELVO_REGISTER(AudioClip);

namespace {

Ref<Object> ReadClipFile(const AssetRequest& request) { return AudioClip::LoadWav(request.file.string()); }

// The comma expression runs the registration while the program's static objects are set up; the
// bool exists only to give it a place.
const bool g_ClipLoader = (Assets::RegisterBuiltInLoader(typeid(AudioClip), ReadClipFile), true);

// Goes from the highest byte down, so the lowest ends up last: 44 AC 00 00 in hex gives 0xAC44, or
// 44100. The caller must make sure that the bytes exist.
uint32_t ReadLittle(const std::vector<uint8_t>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<size_t>(i)];
    return value;
}

/// Where the fmt and data chunks of a RIFF WAVE file lie; zero sizes when absent.
struct WavChunks {
    size_t format = 0, formatSize = 0, data = 0, dataSize = 0;
};

WavChunks FindChunks(const std::vector<uint8_t>& bytes) {
    WavChunks chunks;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return chunks;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        size_t size = ReadLittle(bytes, at + 4, 4);
        size_t body = at + 8;
        // A truncated last chunk keeps what is there rather than losing the whole sound.
        size_t available = std::min(size, bytes.size() - body);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) chunks.format = body, chunks.formatSize = available;
        if (std::memcmp(bytes.data() + at, "data", 4) == 0) chunks.data = body, chunks.dataSize = available;
        // Chunks are padded to an even length that the size field leaves out: a 5-byte body at 20
        // is followed by the next header at 26, not 25.
        at = body + size + (size & 1);
    }
    return chunks;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<int16_t> samples, int channels, int frequency)
    : m_Name(std::move(name)), m_Samples(std::move(samples)), m_Channels(channels), m_Frequency(frequency) {}

AudioClip::~AudioClip() {
    // A buffer from an earlier generation went with its device, and its number may now belong to
    // another clip's buffer, so it must not be deleted.
    if (m_Buffer && m_BufferDevice == AudioDevice::generation()) alDeleteBuffers(1, &m_Buffer);
}

Ref<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("#Audio# Cannot open sound {}", path);
        return {};
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return ParseWav(path, bytes);
}

Ref<AudioClip> AudioClip::ParseWav(const std::string& name, const std::vector<uint8_t>& bytes) {
    WavChunks chunks = FindChunks(bytes);
    // Offset 0 can stand for "absent" because a real body starts at byte 20 or later. The 16 bytes
    // demanded of the format chunk cover each field read below, the last at offset 14. An empty
    // data chunk passes and gives a clip without samples.
    if (chunks.formatSize < 16 || chunks.data == 0) {
        Log::Error("#Audio# {} is not a WAV file", name);
        return {};
    }
    uint32_t format = ReadLittle(bytes, chunks.format, 2), channels = ReadLittle(bytes, chunks.format + 2, 2);
    uint32_t frequency = ReadLittle(bytes, chunks.format + 4, 4), bits = ReadLittle(bytes, chunks.format + 14, 2);
    // Refusing other channel counts and a zero frequency also protects frames() and length(),
    // which divide by them.
    if (format != 1 || bits != 16 || (channels != 1 && channels != 2) || frequency == 0) {
        Log::Error("#Audio# {}: format {}, {} bits, {} channels; only 16-bit PCM mono or stereo plays", name, format,
                   bits, channels);
        return {};
    }
    // Rounds down to whole frames: 10 bytes of stereo make 10 / 4 = 2 frames, or 4 samples, and
    // the last 2 bytes are dropped.
    size_t frames = chunks.dataSize / (2 * channels);
    std::vector<int16_t> samples(frames * channels);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(ReadLittle(bytes, chunks.data + 2 * i, 2));
    return New<AudioClip>(name, std::move(samples), static_cast<int>(channels), static_cast<int>(frequency));
}

unsigned AudioClip::DeviceBuffer() const {
    if (!AudioDevice::available() || m_Samples.empty()) return 0;
    // The number is reused only on the device it was made for. After a reopening the old one is
    // simply overwritten, since its buffer is gone.
    if (m_Buffer && m_BufferDevice == AudioDevice::generation()) return m_Buffer;
    alGenBuffers(1, &m_Buffer);
    alBufferData(m_Buffer, m_Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, m_Samples.data(),
                 static_cast<ALsizei>(m_Samples.size() * sizeof(int16_t)), m_Frequency);
    m_BufferDevice = AudioDevice::generation();
    return m_Buffer;
}

}  // namespace Engine
