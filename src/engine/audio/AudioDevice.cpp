/*
 * Owns the process's one OpenAL device and context, either a real output or a loopback that
 * renders into memory. Open and OpenLoopback both close the present device and then share Start,
 * which makes the context current and records the state. Each successful start and each close of
 * an open device raises the generation, by which holders of OpenAL objects can tell that theirs
 * are gone.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
struct DeviceState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int frequency = 0;
    // Starts at 1, so an owner's initial 0 matches no device. A first Open makes it 2; opening
    // again gives 3 for the close and 4 for the start.
    uint64_t generation = 1;
    LPALCRENDERSAMPLESSOFT render = nullptr;
};

DeviceState& state() {
    static DeviceState instance;
    return instance;
}

/// The system's sound libraries print lines of their own while they look for a device that is not there; our
/// one warning says it instead.
template <class Action>
auto WithoutStandardError(Action&& action) {
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int sink = ::open("/dev/null", O_WRONLY);
    // Redirects only if the old descriptor was saved, since it could not be put back otherwise.
    // This affects the whole process while the action runs.
    if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
    if (sink >= 0) close(sink);
    auto result = action();
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    return result;
}

// Takes over the device, which may be null: on failure it closes it and leaves the state
// untouched, so callers only report the error.
bool Start(ALCdevice* device, const ALCint* attributes, bool loopback) {
    auto& s = state();
    ALCcontext* context = device ? alcCreateContext(device, attributes) : nullptr;
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
        return false;
    }
    s.device = device;
    s.context = context;
    s.loopback = loopback;
    ALCint frequency = 0;
    // Asks for the rate actually in use, which may differ from the one requested.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    s.frequency = frequency;
    ++s.generation;
    // Needs the new context to be current, hence its place after alcMakeContextCurrent.
    AudioListener::Apply();
    return true;
}
}  // namespace

bool AudioDevice::Open(const std::string& name) {
    Close();
    // A null name asks OpenAL for its default device.
    ALCdevice* device = WithoutStandardError([&] { return alcOpenDevice(name.empty() ? nullptr : name.c_str()); });
    if (Start(device, nullptr, false)) return true;
    Log::Warning("#Audio# No sound device{}; sound is silent", name.empty() ? "" : " named " + name);
    return false;
}

bool AudioDevice::OpenLoopback(int frequency) {
    Close();
    // Both functions belong to an extension, so they are looked up at run time. If either is
    // missing, the device stays null and Start reports failure.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open && render ? open(nullptr) : nullptr;
    // Pairs of key and value, ended by the single 0. Stereo and 16-bit shorts must agree with the
    // buffer that Render allocates.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 frequency,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    if (!Start(device, attributes, true)) {
        Log::Warning("#Audio# No loopback sound device; sound is silent");
        return false;
    }
    state().render = render;
    return true;
}

void AudioDevice::Close() {
    auto& s = state();
    if (!s.device) return;
    // The context has to be released before it is destroyed, and destroyed before its device is
    // closed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    // Resets every field except the generation, which must keep rising so that an old value never
    // matches a later device.
    s = DeviceState{.generation = s.generation + 1};
}

bool AudioDevice::available() { return state().device != nullptr; }
bool AudioDevice::loopback() { return state().loopback; }
int AudioDevice::frequency() { return state().frequency; }
uint64_t AudioDevice::generation() { return state().generation; }

std::vector<int16_t> AudioDevice::Render(int frames) {
    auto& s = state();
    if (!s.loopback || frames <= 0) return {};
    // Two samples a frame, one for each channel: 480 frames need 960 values, while the render call
    // itself counts in frames.
    std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
    s.render(s.device, samples.data(), frames);
    return samples;
}

}  // namespace Engine
