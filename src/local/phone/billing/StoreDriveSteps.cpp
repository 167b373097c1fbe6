#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/KeptWatches.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "local/phone/billing/PhoneBilling.h"

// The scenario step that reads the phone's store (its payment sheet is tapped as the player taps it):
//   store open N                            N purchases are open at the store
//   store fail starts N                     the store's next N starts fail (a step right after `restart`)
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

Engine::Ref<PhoneBilling> Store() {
    auto bound = Engine::Container::project().ResolveAllOf<PhoneBilling>();
    if (bound.empty()) throw DriveFailure("store: the phone has no store");
    return bound.front();
}

void StoreStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "open") {
        const auto open = Store()->openPurchases();
        if (std::to_string(open.size()) != step.Word(1).text)
            throw DriveFailure("store open: " + std::to_string(open.size()) + " purchases are open");
        return;
    }
    if (what == "fail" && step.Word(1).text == "starts") {
        Store()->FailNextStarts(std::stoi(step.Word(2).text),
                                Tarnwick::Core::InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    throw DriveFailure("store takes open N or fail starts N");
}

const Engine::DriveStepRegistration g_Step{"store", "store open N | store fail starts N", StoreStep};

// A purchase paid at the store and not yet confirmed is completed by the next start, so a restart may rightly add
// what it buys. A deferred one is reported again as deferred, and grants nothing until it is paid.
bool PurchaseOpen() {
    const auto bound = Engine::Container::project().ResolveAllOf<PhoneBilling>();
    return !bound.empty() && bound.front()->awaitsConfirmation();
}

const bool g_Unsettled = (Engine::KeptWatches::Unsettled("a purchase open at the phone's store", PurchaseOpen), true);

}  // namespace

}  // namespace Kelvo::Local
