#include <string>
#include <string_view>
#include <vector>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "framework/server/module/ServerModule.h"
#include "framework/server/module/ServerRequest.h"
#include "game/menu/hub/StartUpGuiManager.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/missions/MissionStartActions.h"

// The scenario step that makes the device's player one who has played through the first tutorial, as a returning
// player's device remembers, or a fresh one again; it takes effect at the next start:
//   player veteran        player new
// A veteran's account also counts the first mission done, as its end would have reported it, and has the server
// mark every other tutorial done, so that every tutorial reads as complete and the menus treat the player as a
// returning one; the start-up leaves the login calendar to the tasks screen for a veteran, as for one who claimed
// the day already (`calendar start-up shows` lets it show).
namespace Kelvo {

namespace {

using Engine::DriveFailure;

/// Reports a tutorial done to the server, as the tutorial's end does, and waits for the answer.
void SendEndTutorial(Engine::DriveSession& session, Tarnwick::Core::ServerModule& server, std::string_view id) {
    auto action = Engine::New<EndTutorialAction>(std::string(id), std::nullopt);
    auto request =
        server.LoadRequest(Engine::New<Tarnwick::Core::ServerRequest>(action.As<Tarnwick::Core::ServerAction>()));
    if (!session.WaitUntil([&request] { return request.IsDone(); }))
        throw DriveFailure(fmt::format("player veteran: the server did not answer the end of {}", id));
    if (!request.Result()->isSuccess())
        throw DriveFailure(fmt::format("player veteran: the server refused the end of {}", id));
}

/// Reports the first mission done to the server, as the mission's end does.
void ReportFirstMissionDone(Engine::DriveSession& session, PlayerManager& players) {
    const auto tutorials = Engine::DriveSteps::FromLoadedScenes<TutorialManager>();
    const auto server = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::ServerModule>();
    // Without an account there is nothing to report: the start registers a fresh one.
    const auto login = players.playerLoginInfo();
    if (!login || !login->isAlreadyRegistered() || !tutorials || !tutorials->data() || !server) return;
    if (tutorials->data()->completedTutorialMission()) return;
    SendEndTutorial(session, *server, TutorialData::TUT_MISSION_ID);
    tutorials->data()->completedTutorialMission(true);
}

/// The menu steps and the later lessons, all but the first mission.
std::vector<std::string_view> OtherTutorials() {
    std::vector<std::string_view> ids(TutorialData::m_TutorialOrder.begin() + 1, TutorialData::m_TutorialOrder.end());
    ids.insert(ids.end(), TutorialData::m_OtherTutorials.begin(), TutorialData::m_OtherTutorials.end());
    return ids;
}

/// Has the game's server mark the menu steps and the later lessons done, as an operator would; the device reads
/// them with its next player data. A server that takes no operator's requests hears each end as the game sends it
/// (no reward set goes with them, so nothing is granted).
void MarkOtherTutorialsDone(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const auto* control = Engine::DriveSteps::Find("server");
    const auto server = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::ServerModule>();
    try {
        if (!control) throw DriveFailure("player veteran: no operator's step");
        for (const std::string_view id : OtherTutorials())
            control->run(session, {step.line, "server", {{"tutorial"}, {std::string(id)}}, step.source});
    } catch (const DriveFailure&) {
        if (!server) throw;
        for (const std::string_view id : OtherTutorials()) SendEndTutorial(session, *server, id);
    }
}

void PlayerStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& kind = step.Word(0).text;
    if (kind != "veteran" && kind != "new") throw DriveFailure("player takes \"veteran\" or \"new\"");
    const auto manager = Engine::DriveSteps::FromLoadedScenes<PlayerManager>();
    if (!manager) throw DriveFailure("player: the game has no player manager");
    if (kind == "veteran") {
        ReportFirstMissionDone(session, *manager);
        MarkOtherTutorialsDone(session, step);
    }
    if (const auto persistence = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::PersistenceModule>())
        StartUpGuiManager::HoldCalendar(*persistence, kind == "veteran");
    manager->playerLoginInfo()->mainTutorialFininshed = kind == "veteran";
    manager->SaveLoginData();
}

const Engine::DriveStepRegistration g_Step{"player", "player veteran|new", PlayerStep};

}  // namespace

}  // namespace Kelvo
