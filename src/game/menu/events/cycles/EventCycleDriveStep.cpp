#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/events/cycles/PrimaryEventCycleDialog.h"
#include "game/menu/events/cycles/SecondaryEventCycleDialog.h"

// The scenario step that closes the event cycles' presentation dialogs as a player who has read them closes them,
// the season's first, then the faction month's:
//   cycles dismiss     each shown cycle dialog's close; nothing when none is on screen
namespace Kelvo {

namespace {

using Engine::DriveFailure;

/// The close button of the cycle dialog on top, as a tap names it; empty while none is shown.
std::string ShownCloseButton() {
    const auto module = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    if (!module) return {};
    std::string shown;
    for (const auto& weak : module->visibleDialogs) {
        const auto dialog = weak.Lock();
        if (dialog.As<SecondaryEventCycleDialog>()) return "SecondaryEventCycleDialog.m_CloseButton";
        if (dialog.As<PrimaryEventCycleDialog>()) shown = "PrimaryEventCycleDialog.m_CloseButton";
    }
    return shown;
}

void CyclesStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "dismiss") throw DriveFailure("cycles takes dismiss");
    // The two dialogs, and one that a close may bring after them.
    for (int closed = 0; closed < 3; ++closed) {
        const std::string button = ShownCloseButton();
        if (button.empty()) return;
        Engine::ScenarioStep tap;
        tap.verb = "tap";
        tap.words.push_back({button, false});
        Engine::DriveSteps::Find("tap")->run(session, tap);
        session.Pass(1);
    }
}

const Engine::DriveStepRegistration g_Step{"cycles", "cycles dismiss", CyclesStep};

}  // namespace

}  // namespace Kelvo
