#include <charconv>
#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/core/assets/DeviceState.h"
#include "framework/core/assets/ScreenTools.h"

// The scenario step that reads back the screen's sleep timeout the game last asked the device for:
//   sleep never          the screen is kept awake (a download, auto-play)
//   sleep system         the device's own setting applies
//   sleep 30             a timeout of that many seconds
namespace Tarnwick::Core {

namespace {

std::string Describe(int32_t timeout) {
    if (timeout == ScreenTools::kNeverSleep) return "never";
    if (timeout == ScreenTools::kSystemSetting) return "system";
    return std::to_string(timeout);
}

int32_t ParseTimeout(const std::string& text) {
    if (text == "never") return ScreenTools::kNeverSleep;
    if (text == "system") return ScreenTools::kSystemSetting;
    int32_t seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || seconds < 0)
        throw Engine::DriveFailure("sleep takes never, system or a number of seconds");
    return seconds;
}

void SleepStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const int32_t wanted = ParseTimeout(step.Word(0).text);
    const int32_t asked = DeviceState::current().sleepTimeout();
    if (asked != wanted)
        throw Engine::DriveFailure("sleep: the game asked the device for " + Describe(asked) + ", not " +
                                   Describe(wanted));
}

const Engine::DriveStepRegistration g_SleepStep{"sleep", "sleep never|system|SECONDS", SleepStep};

}  // namespace

}  // namespace Tarnwick::Core
