#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "game/start/login/PlayerManager.h"

// The scenario step that makes the device's player one who has played through the first tutorial, as a returning
// player's device remembers, or a fresh one again; it takes effect at the next start:
//   player veteran        player new
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void PlayerStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& kind = step.Word(0).text;
    if (kind != "veteran" && kind != "new") throw DriveFailure("player takes \"veteran\" or \"new\"");
    const auto manager = Engine::DriveSteps::FromLoadedScenes<PlayerManager>();
    if (!manager) throw DriveFailure("player: the game has no player manager");
    manager->playerLoginInfo()->mainTutorialFininshed = kind == "veteran";
    manager->SaveLoginData();
}

const Engine::DriveStepRegistration g_Step{"player", "player veteran|new", PlayerStep};

}  // namespace

}  // namespace Kelvo
