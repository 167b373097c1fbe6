#include <algorithm>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/platform/Device.h"

// The scenario step that checks a page the game opened outside itself:   opened URL
namespace Engine {

namespace {

void OpenedStep(DriveSession&, const ScenarioStep& step) {
    const std::string& url = step.Word(0).text;
    const auto& opened = Device::openedUrls();
    if (std::ranges::find(opened, url) != opened.end()) return;
    throw DriveFailure("opened: the game opened no page " + url +
                       (opened.empty() ? std::string(" (it opened none)") : ", last " + opened.back()));
}

const DriveStepRegistration g_Step{"opened", "opened URL", OpenedStep};

}  // namespace

}  // namespace Engine
