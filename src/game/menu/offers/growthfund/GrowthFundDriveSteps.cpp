#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/offers/growthfund/GrowthFundDialog.h"

// The scenario step that opens the growth fund's dialog as its record in the shop's offers tab does:
//   growth-fund open     the current fund's dialog
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void GrowthFundStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "open") throw DriveFailure("growth-fund takes open");
    const auto module = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    const auto dialog = Engine::DriveSteps::FromLoadedScenes<GrowthFundDialog>();
    if (!module || !dialog) throw DriveFailure("growth-fund: the menu has no growth fund dialog");
    module->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

const Engine::DriveStepRegistration g_GrowthFundStep{"growth-fund", "growth-fund open", GrowthFundStep};

}  // namespace

}  // namespace Kelvo
