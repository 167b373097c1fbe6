#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/server/module/ServerRequest.h"
#include "game/model/data/core/PortraitsData.h"
#include "game/model/heroes/Hero.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/profile/PlayerDetailManager.h"

// The scenario steps that change the player's profile as its dialogs do: the new name is sent at the current price
// and, once the server took it, the price is paid from the wallet; a portrait is chosen among the heroes, and read
// back as the header shows it:
//   profile rename "NAME"        profile portrait HERO        profile portrait is HERO
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void PortraitStep(const Engine::ScenarioStep& step) {
    const auto players = Engine::DriveSteps::FromLoadedScenes<PlayerManager>();
    const auto portraits = players ? players->portraitsData() : Engine::Ref<PortraitsData>();
    if (!portraits) throw DriveFailure("profile portrait: the game has no portraits");
    if (step.words.size() == 2) return portraits->ChangePortrait(step.Word(1).text);
    const auto hero = portraits->selectedPortraitHero();
    const std::string shown = hero ? hero->heroId() : "no hero";
    if (shown != step.Word(2).text) throw DriveFailure("profile portrait: the header shows " + shown);
}

void ProfileStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "portrait" && (step.words.size() == 2 || (step.words.size() == 3 && step.Word(1).text == "is")))
        return PortraitStep(step);
    if (what != "rename" || step.words.size() != 2)
        throw DriveFailure("profile takes rename \"NAME\", portrait HERO or portrait is HERO");
    const auto manager = Engine::DriveSteps::FromLoadedScenes<PlayerDetailManager>();
    if (!manager) throw DriveFailure("profile: the game has no player detail manager");
    auto sent = manager->TryChangeName(step.Word(1).text);
    if (!session.WaitUntil([&sent] { return sent.IsDone(); }))
        throw DriveFailure("profile rename: the server did not answer");
    const auto request = sent.Result();
    if (!request->isSuccess()) throw DriveFailure("profile rename: the server refused the name");
}

const Engine::DriveStepRegistration g_Step{"profile", "profile rename \"NAME\" | profile portrait [is] HERO",
                                           ProfileStep};

}  // namespace

}  // namespace Kelvo
