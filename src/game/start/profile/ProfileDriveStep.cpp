#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/server/module/ServerRequest.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/server/purchases/CurrencyPurchaseActions.h"

// The scenario step that changes the player's name as the profile's name dialog does: the new name is sent at the
// current price and, once the server took it, the price is paid from the wallet:
//   profile rename "NAME"
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void ProfileStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "rename" || step.words.size() != 2) throw DriveFailure("profile takes rename \"NAME\"");
    const auto manager = Engine::DriveSteps::FromLoadedScenes<PlayerDetailManager>();
    if (!manager) throw DriveFailure("profile: the game has no player detail manager");
    auto sent = manager->TryChangeName(step.Word(1).text);
    if (!session.WaitUntil([&sent] { return sent.IsDone(); }))
        throw DriveFailure("profile rename: the server did not answer");
    const auto request = sent.Result();
    if (!request->isSuccess()) throw DriveFailure("profile rename: the server refused the name");
    const auto action = request->serverAction().As<ChangeNameAction>();
    manager->ChangeName(action ? action->goldCost : 0);
}

const Engine::DriveStepRegistration g_Step{"profile", "profile rename \"NAME\"", ProfileStep};

}  // namespace

}  // namespace Kelvo
