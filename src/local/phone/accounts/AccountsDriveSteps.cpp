/*
 * Lets a scenario act for the player and the phone in the account flows: answer a waiting sign-in,
 * make a coming call or sign-in fail, or switch the status of the platform services. The first
 * word of the step picks the branch, and the services are looked up in the project container when
 * the step runs. An unknown word, an unreadable code or an identity that no sign-in offers throws
 * DriveFailure.
 */
#include <fmt/format.h>

#include <charconv>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "local/phone/accounts/PhoneAccountService.h"
#include "local/phone/accounts/PhoneAppleSignIn.h"
#include "local/phone/accounts/PhoneSocialPlatform.h"
#include "local/phone/services/PhonePlatformServices.h"

// The scenario steps that play the phone's account services:
//   accounts choose USERID | accounts cancel | accounts fail CALL CODE | accounts sign-in-fails | accounts unavailable
//   | accounts available
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

// Takes the first binding when there are several. `what` only words the failure.
template <class T>
Engine::Ref<T> Bound(std::string_view what) {
    auto bound = Engine::Container::project().ResolveAllOf<T>();
    if (bound.empty()) throw DriveFailure(fmt::format("accounts: the phone has no {}", what));
    return bound.front();
}

/// The service whose sign-in waits for a choice, else the first.
Engine::Ref<IPhoneSignInSheet> SignInSheet() {
    for (const auto& sheet : Engine::Container::project().ResolveAllOf<IPhoneSignInSheet>())
        if (sheet->choosing()) return sheet;
    // With no sign-in waiting, the first service still gets the request, so `choose` fails through
    // the false that Choose returns.
    return Bound<IPhoneSignInSheet>("sign-in service");
}

int Code(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be a number: "17011" gives 17011, while "17x" stops before the end and
    // fails, as do an empty word and a number too large for int.
    if (error != std::errc() || end != text.data() + text.size())
        throw DriveFailure(fmt::format("accounts fail: \"{}\" is no code", text));
    return value;
}

void AccountsStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "choose") {
        auto platform = SignInSheet();
        if (!platform->Choose(step.Word(1).text))
            throw DriveFailure(fmt::format("accounts choose: no sign-in offers \"{}\"", step.Word(1).text));
    } else if (what == "cancel") {
        SignInSheet()->Cancel();
    } else if (what == "fail") {
        // This only arms the failure, so the step has to come before the action whose call should
        // fail.
        Bound<PhoneAccountService>("account service")->FailNext(step.Word(1).text, Code(step.Word(2).text));
    } else if (what == "sign-in-fails") {
        // Every games service, Apple's included, refuses its next sign-in screen.
        for (const auto& platform : Engine::Container::project().ResolveAllOf<PhoneSocialPlatform>())
            platform->FailNextSignIn();
        // Looping over the bindings instead of using Bound lets the step pass on a phone that has
        // none.
        for (const auto& apple : Engine::Container::project().ResolveAllOf<PhoneAppleSignIn>()) apple->FailNextSignIn();
    } else if (what == "unavailable" || what == "available") {
        Bound<PhonePlatformServices>("platform services")->SetDependencyStatus(what == "available" ? 0 : 2);
    } else {
        throw DriveFailure("accounts takes choose, cancel, fail, sign-in-fails, unavailable or available");
    }
}

const Engine::DriveStepRegistration g_Step{"accounts",
                                           "accounts choose USERID | accounts cancel | accounts fail CALL CODE | "
                                           "accounts sign-in-fails | accounts unavailable | "
                                           "accounts available",
                                           AccountsStep};

}  // namespace

}  // namespace Kelvo::Local
