#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/gui/AbyssalZoneScreen.h"

// The steps that reach the abyssal zone's screen whatever the device showed before:
//   abyssal seen   the device has explained the abyssal zone already, as its first visit does (for the kill run's
//                  rounds, which play one after another on one account)
//   abyssal open   shows the screen as its end screens do, without choosing a stage
//   abyssal emptied  the device's dark zone as a bought refresh leaves it until the server's ladder comes: no
//                  button of the game leads to the abyssal screen then, and the screen must still hold its page
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void MarkSeen() {
    const auto unlocks = Engine::DriveSteps::FromLoadedScenes<GameModesUnlockManager>();
    if (!unlocks || !unlocks->data()) throw DriveFailure("abyssal seen: no record of the modes' notices");
    unlocks->data()->abyssalInfoShown(true);
}

void Open() {
    const auto module = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    const auto screen = Engine::DriveSteps::FromLoadedScenes<AbyssalZoneScreen>();
    if (!module || !screen) throw DriveFailure("abyssal open: the menu has no abyssal zone screen");
    module->ShowScreen(screen.As<Tarnwick::Core::GUIScreen>());
}

void Empty() {
    const auto manager = Engine::DriveSteps::FromLoadedScenes<DarkZoneManager>();
    if (!manager || !manager->data()) throw DriveFailure("abyssal emptied: the game has no dark zone");
    manager->data()->BuyRefreshLocally();
}

void AbyssalStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string verb = step.words.size() == 1 ? step.Word(0).text : std::string();
    if (verb == "seen") return MarkSeen();
    if (verb == "open") return Open();
    if (verb == "emptied") return Empty();
    throw DriveFailure("abyssal takes seen, open or emptied");
}

const Engine::DriveStepRegistration g_Step{"abyssal", "abyssal seen|open|emptied", AbyssalStep};

}  // namespace

}  // namespace Kelvo
