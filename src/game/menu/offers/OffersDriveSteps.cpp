#include <string>

#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "framework/gui/module/GUIModule.h"
#include "game/liveops/offers/OffersManager.h"
#include "game/liveops/offers/kinds/FactionMonthPackOffer.h"
#include "game/liveops/offers/kinds/FirstInAppPackOffer.h"
#include "game/liveops/offers/kinds/Offer.h"
#include "game/liveops/offers/kinds/StarterPackOffer.h"
#include "game/menu/offers/OfferPackDialog.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/offers/factionmonth/OfferFactionMonthPackDialog.h"
#include "game/menu/offers/firstpurchase/OfferFirstPurchasePackDialog.h"
#include "game/menu/offers/heropack/OfferHeroPackDialog.h"
#include "game/menu/offers/starterpack/OfferStarterPackDialog.h"

// The scenario steps that open an offer as its record in the shop's offers tab does, and that close the offers that
// fired on their own as a player not buying closes them, once their close control has come:
//   offers open ID     the running offer's dialog, its close control shown at once
//   offers dismiss     every offer dialog on screen, one after the other; nothing when none is
namespace Kelvo {

namespace {

using Engine::DriveFailure;

Engine::Ref<Offers::Offer> ShownOffer(const Engine::Ref<Tarnwick::Core::GUIDialog>& dialog) {
    if (const auto pack = dialog.As<OfferPackDialog>()) return pack->offer();
    if (const auto heroPack = dialog.As<OfferHeroPackDialog>()) return heroPack->offer();
    if (const auto month = dialog.As<OfferFactionMonthPackDialog>()) return month->offer().As<Offers::Offer>();
    if (const auto bonus = dialog.As<OfferFirstPurchasePackDialog>()) return bonus->offer();
    if (const auto starter = dialog.As<OfferStarterPackDialog>()) return starter->offer();
    return {};
}

void OpenOffer(const std::string& offerId) {
    const auto offers = Engine::DriveSteps::FromLoadedScenes<Offers::OffersManager>();
    const auto gui = Engine::DriveSteps::FromLoadedScenes<OffersGuiManager>();
    if (!offers || !gui) throw DriveFailure("offers: the menu has no offers");
    // A fired offer may be on screen already.
    if (const auto module = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>())
        for (const auto& weak : module->visibleDialogs) {
            const auto shown = ShownOffer(weak.Lock());
            if (shown && shown->IsCorrectOffer(offerId)) return;
        }
    for (const auto& offer : offers->GetOffers())
        if (offer->IsCorrectOffer(offerId)) return gui->ShowDialogFor(offer, false);
    throw DriveFailure("offers open: no running offer " + offerId);
}

/// A fired offer's dialog that closes with its own close control once that has come.
Engine::Ref<Tarnwick::Core::GUIDialog> ShownOfferDialog() {
    const auto module = Engine::DriveSteps::FromLoadedScenes<Tarnwick::Core::GUIModule>();
    if (!module) return {};
    for (const auto& weak : module->visibleDialogs) {
        auto shown = weak.Lock();
        if (ShownOffer(shown)) return shown;
    }
    return {};
}

// The delay of a triggered offer's close control, with room to spare.
constexpr double kCloseControlDelay = 3;
// More offers than fire together in any run.
constexpr int kMostOffers = 8;

void DismissOffers(Engine::DriveSession& session) {
    for (int dismissed = 0; dismissed < kMostOffers; ++dismissed) {
        // A dialog that another offer waited for follows the one closed within a moment.
        session.Pass(1);
        const auto shown = ShownOfferDialog();
        if (!shown) return;
        session.Pass(kCloseControlDelay);
        Engine::ScenarioStep tap;
        tap.verb = "tap";
        tap.words.push_back({shown->GetType().name + ".m_CloseButton", false});
        Engine::DriveSteps::Find("tap")->run(session, tap);
    }
    throw DriveFailure("offers dismiss: the offers' dialogs keep coming");
}

void OffersStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text == "open") return OpenOffer(step.Word(1).text);
    if (step.Word(0).text == "dismiss") return DismissOffers(session);
    throw DriveFailure("offers takes open ID or dismiss");
}

const Engine::DriveStepRegistration g_Step{"offers", "offers open ID | offers dismiss", OffersStep};

}  // namespace

}  // namespace Kelvo
