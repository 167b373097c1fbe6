#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/liveops/store/KelvoIAPManager.h"

// The scenario step that reads the store's state:
//   shop prices ready|none  the store's prices are known, or not
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void ShopStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "prices") {
        const auto hub = Engine::DriveSteps::FromLoadedScenes<KelvoIAPManager>();
        const bool ready = hub && hub->isInitialized();
        if (ready != (step.Word(1).text == "ready"))
            throw DriveFailure(std::string("shop prices: the store is ") + (ready ? "ready" : "not ready"));
        return;
    }
    throw DriveFailure("shop takes prices ready|none");
}

const Engine::DriveStepRegistration g_Step{"shop", "shop prices ready|none", ShopStep};

}  // namespace

}  // namespace Kelvo
