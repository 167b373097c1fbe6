#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/gui/windows/GuiNames.h"

// The scenario step that comes to the hub after a start as a player who wants to play would:
//   hub     the hub shown and done loading, and every dialog that the start brought up on its own (the start-up
//           offer, the login calendar, the event cycles, the important message) closed with the back key
namespace Kelvo {

namespace {

using Engine::DriveFailure;
using Engine::DriveSteps;

constexpr const char* kHubShown = R"(wait GameModesScreen 30s
wait no LoadingOverlay 30s
pass 2s
)";
// The start-up dialogs come in one transition, and an offer's close control takes a few seconds to come: a dialog
// that stays longer than this does not close on the back key.
constexpr double kDialogLook = 0.5, kMostPerDialog = 8;
constexpr int kMostDialogs = 8;

void PlayScript(Engine::DriveSession& session, const char* script) {
    std::string error;
    const auto scenario = Engine::Scenario::Parse(script, error);
    if (!scenario) throw DriveFailure("hub: " + error);
    for (const Engine::ScenarioStep& step : scenario->steps) DriveSteps::Play(session, step);
}

Engine::Ref<Tarnwick::Core::GUIDialog> TopDialog() {
    const auto module = DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    if (!module) throw DriveFailure("hub: the menu is not loaded");
    for (auto weak = module->visibleDialogs.rbegin(); weak != module->visibleDialogs.rend(); ++weak)
        if (auto dialog = weak->Lock(); dialog && dialog->gameObject().activeInHierarchy()) return dialog;
    return {};
}

/// Presses the back key until the dialog on top is another one or none; false when it stays.
bool CloseWithBack(Engine::DriveSession& session, const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) {
    Engine::ScenarioStep back;
    back.verb = "back";
    for (double waited = 0; waited < kMostPerDialog; waited += kDialogLook) {
        DriveSteps::Play(session, back);
        session.Pass(kDialogLook);
        if (TopDialog().get() != dialog.get()) return true;
    }
    return false;
}

void HubStep(Engine::DriveSession& session, const Engine::ScenarioStep&) {
    PlayScript(session, kHubShown);
    for (int closed = 0; closed < kMostDialogs; ++closed) {
        const auto dialog = TopDialog();
        if (!dialog) return;
        if (!CloseWithBack(session, dialog))
            throw DriveFailure("hub: " + Tarnwick::Core::GuiNames::TypeName(*dialog) +
                               " does not close on the back key");
        // A dialog that another waited for follows the one closed within a moment.
        session.Pass(1);
    }
    throw DriveFailure("hub: the start's dialogs keep coming");
}

const Engine::DriveStepRegistration g_Step{"hub", "hub", HubStep};

}  // namespace

}  // namespace Kelvo
