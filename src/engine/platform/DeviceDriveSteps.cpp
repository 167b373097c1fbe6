#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Motion.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"

// The scenario steps of the phone itself:
//   opened URL            the game opened that page outside itself
//   inset top 60          the phone's bars or notch take that many screen pixels from an edge (left, bottom,
//                         right or top), as a phone reports it before the game starts
//   language de AT        the phone's language and country from now on; the country may be left out, as a phone
//                         that knows none reports it empty
//   zone 3                the phone lives that many whole hours east of UTC (-12 to 14) from now on, as its
//                         requests and the game's local day tell
//   tilt 0.2,-0.9,-0.3    the gyroscope reports that gravity (in g), and the accelerometer the same; `tilt none`
//                         takes the sensors away again, as on a desktop
//   focus lost|back       the game loses the screen to another application, or has it back
//   app pause|resume      the application goes to the background and comes back, as a minimised window does
namespace Engine {

namespace {

void OpenedStep(DriveSession&, const ScenarioStep& step) {
    const std::string& url = step.Word(0).text;
    const auto& opened = Device::openedUrls();
    if (std::ranges::find(opened, url) != opened.end()) return;
    throw DriveFailure("opened: the game opened no page " + url +
                       (opened.empty() ? std::string(" (it opened none)") : ", last " + opened.back()));
}

void InsetStep(DriveSession&, const ScenarioStep& step) {
    static constexpr std::string_view kEdges[] = {"left", "bottom", "right", "top"};
    const auto edge = std::ranges::find(kEdges, step.Word(0).text);
    const std::string& text = step.Word(1).text;
    char* end = nullptr;
    const float pixels = std::strtof(text.c_str(), &end);
    if (edge == std::end(kEdges) || text.empty() || *end != '\0' || !(pixels >= 0))
        throw DriveFailure("inset takes an edge (left, bottom, right or top) and a number of pixels");
    Vector4 insets = Screen::safeInsets();
    insets[static_cast<int>(edge - std::begin(kEdges))] = pixels;
    Screen::SetSafeInsets(insets);
}

bool IsLetters(const std::string& text) {
    return std::ranges::all_of(text, [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

void LanguageStep(DriveSession&, const ScenarioStep& step) {
    const std::string& language = step.Word(0).text;
    const std::string country = step.words.size() > 1 ? step.Word(1).text : "";
    if (language.size() < 2 || language.size() > 3 || !IsLetters(language) || country.size() > 3 ||
        !IsLetters(country) || step.words.size() > 2)
        throw DriveFailure("language takes a language code and, if the phone knows one, a country code");
    DeviceFacts facts = Device::facts();
    facts.language = language;
    facts.country = country;
    Device::Override(std::move(facts));
}

void ZoneStep(DriveSession&, const ScenarioStep& step) {
    const std::string& text = step.Word(0).text;
    char* end = nullptr;
    const long hours = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || hours < -12 || hours > 14 || step.words.size() > 1)
        throw DriveFailure("zone takes the phone's whole hours east of UTC, from -12 to 14");
    DeviceFacts facts = Device::facts();
    facts.utcOffsetMinutes = static_cast<int>(hours) * 60;
    Device::Override(std::move(facts));
}

float ParseComponent(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(value >= -2 && value <= 2))
        throw DriveFailure("tilt takes X,Y,Z in g (each from -2 to 2), or none");
    return value;
}

void TiltStep(DriveSession&, const ScenarioStep& step) {
    const std::string& text = step.Word(0).text;
    if (text == "none") return Motion::SetReadings(false, {0, 0, 0}, {0, 0, 0});
    const size_t first = text.find(','), second = text.find(',', first == std::string::npos ? first : first + 1);
    if (first == std::string::npos || second == std::string::npos)
        throw DriveFailure("tilt takes X,Y,Z in g (each from -2 to 2), or none");
    const Vector3 gravity(ParseComponent(text.substr(0, first)),
                          ParseComponent(text.substr(first + 1, second - first - 1)),
                          ParseComponent(text.substr(second + 1)));
    Motion::SetReadings(true, gravity, gravity);
}

void FocusStep(DriveSession&, const ScenarioStep& step) {
    const std::string& text = step.Word(0).text;
    if (text != "lost" && text != "back") throw DriveFailure("focus takes lost or back");
    InputSystem::FocusChanged.Raise(text == "back");
}

void AppStep(DriveSession&, const ScenarioStep& step) {
    const std::string& text = step.Word(0).text;
    if (text != "pause" && text != "resume") throw DriveFailure("app takes pause or resume");
    InputSystem::PauseChanged.Raise(text == "pause");
}

const DriveStepRegistration g_Steps[] = {{"opened", "opened URL", OpenedStep},
                                         {"inset", "inset left|bottom|right|top PIXELS", InsetStep},
                                         {"language", "language LANGUAGE [COUNTRY]", LanguageStep},
                                         {"zone", "zone HOURS", ZoneStep},
                                         {"tilt", "tilt X,Y,Z | tilt none", TiltStep},
                                         {"focus", "focus lost|back", FocusStep},
                                         {"app", "app pause|resume", AppStep}};

}  // namespace

}  // namespace Engine
