#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/menu/support/rating/StoreRatingManager.h"
#include "game/model/data/core/StoreRatingData.h"

// The scenario step that reads whether the player was sent to the store's rating page, as the last player data
// (the server's record) or the device's request since says:
//   rating rated | rating unrated
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void RatingStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what != "rated" && what != "unrated") throw DriveFailure("rating takes rated or unrated");
    const auto manager = Engine::DriveSteps::FromLoadedScenes<StoreRatingManager>();
    if (!manager || !manager->data()) throw DriveFailure("rating: the game has no store rating yet");
    if (manager->data()->hasRatedBefore() != (what == "rated"))
        throw DriveFailure(what == "rated" ? "rating: the player has not rated" : "rating: the player has rated");
}

const Engine::DriveStepRegistration g_Step{"rating", "rating rated | rating unrated", RatingStep};

}  // namespace

}  // namespace Kelvo
