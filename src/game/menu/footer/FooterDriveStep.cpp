/*
 * Registers a scenario step that checks the footer from the outside. FooterStep turns the button's
 * name into an index, finds the live footer and GUI module, waits until nothing is moving, and
 * then compares each button's raised() with that index. Every failed check throws a DriveFailure
 * with its own message, so returning normally means success.
 */
#include <array>
#include <string>
#include <string_view>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/footer/FooterButton.h"
#include "game/menu/footer/FooterWidget.h"

// The scenario step that reads which footer button stands for the current screen:
//   footer raised tasks|heroes|play|shop|alliance     once the screens and buttons have settled, that one stands raised
//   and lit
//                                                     and no other does
namespace Kelvo {

namespace {

using Engine::DriveFailure;

// A name's position here is its index in footer->buttons(), so the two orders have to agree.
constexpr std::array<std::string_view, 5> kButtonNames = {"tasks", "heroes", "play", "shop", "alliance"};
constexpr double kLongestSettling = 2;

// The match is exact, including case, and an unknown name throws rather than returning an index.
size_t ButtonIndex(const std::string& name) {
    for (size_t i = 0; i < kButtonNames.size(); ++i)
        if (kButtonNames[i] == name) return i;
    throw DriveFailure("footer: \"" + name + "\" is not one of tasks, heroes, play, shop and alliance");
}

void FooterStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "raised") throw DriveFailure("footer takes: footer raised BUTTON");
    const size_t expected = ButtonIndex(step.Word(1).text);
    auto footer = Engine::DriveSteps::FromLoadedScenes<FooterWidget>();
    if (!footer || !footer->gameObject().activeInHierarchy()) throw DriveFailure("footer: no footer is shown");
    auto gui = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    if (!gui) throw DriveFailure("footer: the core scene is not loaded");
    const auto& buttons = footer->buttons();
    if (buttons.size() != kButtonNames.size()) throw DriveFailure("footer: it does not hold five buttons");
    const bool settled = session.WaitUntil(
        [&] {
            // The footer follows a change of screens once it is over.
            if (!gui->isScreenStateMachineInIdleState() || footer->animatingShow()) return false;
            // An unassigned button counts as still here and as not raised below, so it fails the
            // step only when it is the expected one.
            for (const auto& button : buttons)
                if (button && button->animating()) return false;
            return true;
        },
        kLongestSettling);
    if (!settled) throw DriveFailure("footer: its buttons are still moving");
    // Buttons are checked from the left, and the first mismatch is the one reported. If shop is
    // expected while play stands raised, index 2 fails first with "play is raised", before shop at
    // index 3 is looked at.
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool raised = buttons[i] && buttons[i]->raised();
        if (i == expected && !raised) throw DriveFailure("footer: " + step.Word(1).text + " is not raised");
        if (i != expected && raised) throw DriveFailure("footer: " + std::string(kButtonNames[i]) + " is raised");
    }
}

// Constructing this namespace-scope object registers the step, so no other code here has to call
// FooterStep.
const Engine::DriveStepRegistration g_Step{"footer", "footer raised tasks|heroes|play|shop|alliance", FooterStep};

}  // namespace

}  // namespace Kelvo
