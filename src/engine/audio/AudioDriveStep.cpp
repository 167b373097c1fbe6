#include <cmath>
#include <cstdlib>
#include <deque>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"

// The scenario step that listens at the speaker, as a microphone beside the phone would:
//   audio capture          from now on the sound goes to a recording that runs with the game's clock
//   audio hears            something was audible in the last tenth of a second
//   audio silent           nothing was
namespace Engine {

namespace {

constexpr int kRate = 44100;
// The last tenth of a second, left and right interleaved.
constexpr size_t kHeardSamples = kRate / 10 * 2;
// Quieter than this is the floor of rounding, not a sound.
constexpr int kAudible = 64;

struct Recording {
    // The recording device goes with the process, before the sound library's own clean-up.
    ~Recording() {
        if (frameStep) AudioDevice::Close();
    }

    int frameStep = 0;
    double owedFrames = 0;
    std::deque<int16_t> heard;
};

Recording& recording() {
    static Recording state;
    return state;
}

/// Renders as many frames as the frame's real step lasted, so that sounds end when the game's clock says.
void RecordFrame() {
    Recording& state = recording();
    state.owedFrames += static_cast<double>(Time::unscaledDeltaTime()) * kRate;
    const int frames = static_cast<int>(state.owedFrames);
    if (frames <= 0) return;
    state.owedFrames -= frames;
    for (int16_t sample : AudioDevice::Render(frames)) state.heard.push_back(sample);
    while (state.heard.size() > kHeardSamples) state.heard.pop_front();
}

void Capture() {
    if (recording().frameStep) return;
    if (!AudioDevice::OpenLoopback(kRate)) throw DriveFailure("audio: no recording device can be opened");
    recording().frameStep = Frame::Add(FramePhase::EndOfFrame, [] { RecordFrame(); });
}

bool Audible() {
    if (!recording().frameStep) throw DriveFailure("audio: nothing is recorded (audio capture first)");
    for (int16_t sample : recording().heard)
        if (std::abs(static_cast<int>(sample)) > kAudible) return true;
    return false;
}

void AudioStep(DriveSession&, const ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "capture") return Capture();
    if (what != "hears" && what != "silent") throw DriveFailure("audio takes capture, hears or silent");
    if (Audible() != (what == "hears"))
        throw DriveFailure(what == "hears" ? "audio: nothing was heard" : "audio: a sound was heard");
}

const DriveStepRegistration g_Step{"audio", "audio capture | audio hears | audio silent", AudioStep};

}  // namespace

}  // namespace Engine
