#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// The one sound output of the process. Without a device everything still answers: sources follow the clock
/// and stay silent. A loopback device renders into memory instead of a speaker, for tests and recordings.
class AudioDevice {
public:
    /// Opens the named output, or the system's default when the name is empty. Failing is one warning line.
    static bool Open(const std::string& name = {});
    /// Opens a device that plays into `Render` rather than a speaker; always stereo 16-bit.
    static bool OpenLoopback(int frequency = 44100);
    static void Close();

    static bool available();
    static bool loopback();
    static int frequency();
    /// Renders `frames` stereo frames of a loopback device, interleaved left and right; empty otherwise.
    static std::vector<int16_t> Render(int frames);
    /// A number that changes with each device, so buffers and sources made on an old one are made again.
    static uint64_t generation();
};

}  // namespace Engine
