#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/aliengifts/AlienGiftManager.h"
#include "game/menu/aliengifts/AlienGiftDialog.h"

// The scenario step that opens the alien gift as its record in the shop's offers tab does:
//   alien-gift open     asks the server for a gift and shows the dialog, which waits for it
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void AlienGiftStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "open") throw DriveFailure("alien-gift takes open");
    const auto module = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    const auto manager = Engine::DriveSteps::FromLoadedScenes<AlienGiftManager>();
    const auto dialog = Engine::DriveSteps::FromLoadedScenes<AlienGiftDialog>();
    if (!module || !manager || !dialog) throw DriveFailure("alien-gift: the menu has no alien gift dialog");
    if (manager->currentState() != AlienGiftManager::State::Open)
        throw DriveFailure("alien-gift open: the gift cannot be opened yet");
    manager->OpenGift(false).Forget();
    module->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

const Engine::DriveStepRegistration g_AlienGiftStep{"alien-gift", "alien-gift open", AlienGiftStep};

}  // namespace

}  // namespace Kelvo
