#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Monkey.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/modes/tutorial/TutorialMission.h"
#include "game/start/login/ReturningPlayerScript.h"

// What a monkey run knows of the game. The accounts it may start from besides a new device's: `--account veteran`
// plays the menus of a returning player with heroes and nanobots to spend and every mode open. And the first mission,
// which a restart starts over, as it would for a player: the monkey plays it through in one go, so that a new device's
// run reaches the menus too.
namespace Kelvo {

namespace {

bool InFirstMission() {
    const auto tutorials = Engine::DriveSteps::FromLoadedScenes<TutorialManager>();
    const auto missions = Engine::DriveSteps::FromLoadedScenes<MissionManager>();
    return tutorials && missions && tutorials->tutorialMission() && missions->isInMission() &&
           missions->selectedMission() == tutorials->tutorialMission().As<IMission>();
}

const bool g_FirstMission = (Engine::Monkey::AddUnbroken("the first mission", InFirstMission), true);

// A player may close the phone's sign-in sheet of the account he meant to connect; the sign-in logs that no token
// came, and the game tells him it could not sign him in.
const bool g_CancelledSignIn = (Engine::Monkey::Allow("FB access token is null"), true);

// The veteran has won the first world up to its last mode's unlock, so every mode of the hub, the shop's stores and
// the alliance are open to its taps.
constexpr int kLastModeUnlock = 25;

const bool g_Veteran =
    (Engine::Monkey::AddAccount("veteran", VeteranScript(FirstWorldWonScript(kLastModeUnlock))), true);

}  // namespace

}  // namespace Kelvo
