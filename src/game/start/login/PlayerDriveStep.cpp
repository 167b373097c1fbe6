#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/missions/MissionStartActions.h"

// The scenario step that makes the device's player one who has played through the first tutorial, as a returning
// player's device remembers, or a fresh one again; it takes effect at the next start:
//   player veteran        player new
// A veteran's account also counts the first mission done, as its end would have reported it, so that every
// tutorial reads as complete and the menus treat the player as a returning one.
namespace Kelvo {

namespace {

using Engine::DriveFailure;

/// Reports the first mission done to the server, as the mission's end does, and waits for the answer.
void ReportFirstMissionDone(Engine::DriveSession& session, PlayerManager& players) {
    const auto tutorials = Engine::DriveSteps::FromLoadedScenes<TutorialManager>();
    const auto server = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::ServerModule>();
    // Without an account there is nothing to report: the start registers a fresh one.
    const auto login = players.playerLoginInfo();
    if (!login || !login->isAlreadyRegistered() || !tutorials || !tutorials->data() || !server) return;
    if (tutorials->data()->completedTutorialMission()) return;
    auto action = Engine::New<EndTutorialAction>(TutorialData::TUT_MISSION_ID, std::nullopt);
    auto request =
        server->LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    if (!session.WaitUntil([&request] { return request.IsDone(); }))
        throw DriveFailure("player veteran: the server did not answer the first mission's end");
    if (!request.Result()->isSuccess())
        throw DriveFailure("player veteran: the server refused the first mission's end");
    tutorials->data()->completedTutorialMission(true);
}

void PlayerStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& kind = step.Word(0).text;
    if (kind != "veteran" && kind != "new") throw DriveFailure("player takes \"veteran\" or \"new\"");
    const auto manager = Engine::DriveSteps::FromLoadedScenes<PlayerManager>();
    if (!manager) throw DriveFailure("player: the game has no player manager");
    if (kind == "veteran") ReportFirstMissionDone(session, *manager);
    manager->playerLoginInfo()->mainTutorialFininshed = kind == "veteran";
    manager->SaveLoginData();
}

const Engine::DriveStepRegistration g_Step{"player", "player veteran|new", PlayerStep};

}  // namespace

}  // namespace Kelvo
