#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/support/rating/RateUsDialog.h"
#include "game/menu/support/rating/StoreRatingManager.h"
#include "game/model/data/core/StoreRatingData.h"

// The scenario steps that read whether the player was sent to the store's rating page, as the last player data
// (the server's record) or the device's request since says, and that close the rating prompt as a player not
// rating closes it:
//   rating rated | rating unrated
//   rating dismiss     the prompt's close, when it is on screen; nothing when it is not
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void DismissPrompt(Engine::DriveSession& session) {
    const auto module = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    if (!module) return;
    for (const auto& weak : module->visibleDialogs)
        if (weak.Lock().As<RateUsDialog>()) {
            Engine::ScenarioStep tap;
            tap.verb = "tap";
            tap.words.push_back({"RateUsDialog.m_CloseButton", false});
            Engine::DriveSteps::Find("tap")->run(session, tap);
            return session.Pass(1);
        }
}

void RatingStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "dismiss") return DismissPrompt(session);
    if (what != "rated" && what != "unrated") throw DriveFailure("rating takes rated, unrated or dismiss");
    const auto manager = Engine::DriveSteps::FromLoadedScenes<StoreRatingManager>();
    if (!manager || !manager->data()) throw DriveFailure("rating: the game has no store rating yet");
    if (manager->data()->hasRatedBefore() != (what == "rated"))
        throw DriveFailure(what == "rated" ? "rating: the player has not rated" : "rating: the player has rated");
}

const Engine::DriveStepRegistration g_Step{"rating", "rating rated | rating unrated | rating dismiss", RatingStep};

}  // namespace

}  // namespace Kelvo
