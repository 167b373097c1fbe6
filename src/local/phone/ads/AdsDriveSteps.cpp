#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "local/phone/ads/PhoneAds.h"

// The scenario steps that play the phone's ad network and the player in front of its ads:
//   ads close (the player closes the ad on screen before its end) | ads fail load | ads fail show
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

Engine::Ref<PhoneAds> Ads() {
    auto bound = Engine::Container::project().ResolveAllOf<PhoneAds>();
    if (bound.empty()) throw DriveFailure("ads: the phone has no ad network");
    return bound.front();
}

void AdsStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "close") {
        const auto ad = Ads()->showing();
        if (!ad) throw DriveFailure("ads close: no ad is on screen");
        ad->Close();
    } else if (what == "fail" && step.Word(1).text == "load") {
        Ads()->FailNextLoad("the ad network has no fill");
    } else if (what == "fail" && step.Word(1).text == "show") {
        Ads()->FailNextShow("the ad could not be shown");
    } else {
        throw DriveFailure("ads takes close, fail load or fail show");
    }
}

const Engine::DriveStepRegistration g_Step{"ads", "ads close | ads fail load|show", AdsStep};

}  // namespace

}  // namespace Kelvo::Local
