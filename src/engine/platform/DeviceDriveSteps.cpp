#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/input/Screen.h"
#include "engine/platform/Device.h"

// The scenario steps of the phone itself:
//   opened URL            the game opened that page outside itself
//   inset top 60          the phone's bars or notch take that many screen pixels from an edge (left, bottom,
//                         right or top), as a phone reports it before the game starts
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

const DriveStepRegistration g_Steps[] = {{"opened", "opened URL", OpenedStep},
                                         {"inset", "inset left|bottom|right|top PIXELS", InsetStep}};

}  // namespace

}  // namespace Engine
