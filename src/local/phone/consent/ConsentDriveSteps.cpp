#include <fmt/format.h>

#include <charconv>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "framework/server/consent/GDPRModule.h"
#include "local/phone/consent/PhoneConsent.h"

// The scenario steps that play the phone's consent service:
//   consent fail update|load|show|silent COUNT | consent outside | consent inside | consent reset
//   consent without game-services     the game is given every consent but the game services, before its own
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

Engine::Ref<PhoneConsent> Consent() {
    auto bound = Engine::Container::project().ResolveAllOf<PhoneConsent>();
    if (bound.empty()) throw DriveFailure("consent: the phone has no consent service");
    return bound.front();
}

int Count(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        throw DriveFailure(fmt::format("consent fail: \"{}\" is no count", text));
    return value;
}

/// Every flag but game services (4), as a player who keeps the game's online services out would leave it.
void GiveAllButGameServices() {
    constexpr int32_t kEveryFlag = 7, kGameServicesFlag = 4;
    for (const auto& bound : Engine::Container::project().ResolveAll(typeid(Tarnwick::Core::IGDPRModule)))
        if (auto module = bound.As<Tarnwick::Core::GDPRModule>())
            return module->UpdateConsent(kEveryFlag & ~kGameServicesFlag);
    throw DriveFailure("consent without: the game has no consent module");
}

void ConsentStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "fail") {
        try {
            Consent()->FailNext(step.Word(1).text, Count(step.Word(2).text));
        } catch (const std::invalid_argument& error) {
            throw DriveFailure(error.what());
        }
    } else if (what == "outside" || what == "inside") {
        Consent()->SetInRegion(what == "inside");
    } else if (what == "reset") {
        Consent()->Reset();
    } else if (what == "without" && step.Word(1).text == "game-services") {
        GiveAllButGameServices();
    } else {
        throw DriveFailure("consent takes fail, outside, inside, reset or without game-services");
    }
}

const Engine::DriveStepRegistration g_Step{
    "consent",
    "consent fail update|load|show|silent COUNT | consent outside | consent inside | consent reset | "
    "consent without game-services",
    ConsentStep};

}  // namespace

}  // namespace Kelvo::Local
