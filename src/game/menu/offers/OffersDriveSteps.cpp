#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/menu/offers/OfferPackDialog.h"
#include "game/menu/offers/OffersGuiManager.h"

// The scenario step that opens an offer as its record in the shop's offers tab does:
//   offers open ID     the running offer's dialog, its close control shown at once
namespace Kelvo {

namespace {

using Engine::DriveFailure;

void OpenOffer(const std::string& offerId) {
    const auto offers = Engine::DriveSteps::FromLoadedScenes<Offers::OffersManager>();
    const auto gui = Engine::DriveSteps::FromLoadedScenes<OffersGuiManager>();
    if (!offers || !gui) throw DriveFailure("offers: the menu has no offers");
    // A fired offer may be on screen already.
    if (const auto module = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>())
        for (const auto& weak : module->visibleDialogs)
            if (const auto shown = weak.Lock().As<OfferPackDialog>();
                shown && shown->offer() && shown->offer()->IsCorrectOffer(offerId))
                return;
    for (const auto& offer : offers->GetOffers())
        if (offer->IsCorrectOffer(offerId)) return gui->ShowDialogFor(offer, false);
    throw DriveFailure("offers open: no running offer " + offerId);
}

void OffersStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.Word(0).text == "open") return OpenOffer(step.Word(1).text);
    throw DriveFailure("offers takes open ID");
}

const Engine::DriveStepRegistration g_Step{"offers", "offers open ID", OffersStep};

}  // namespace

}  // namespace Kelvo
