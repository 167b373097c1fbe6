/*
 * Lets a scenario check the achievement progress kept for the signed-in games user, and close the
 * achievements page. The `progress` and `none` steps combine two lookups, the user from the social
 * platforms and the record from the achievements store, and throw DriveFailure when the record is
 * not as the scenario says.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "local/phone/accounts/PhoneAchievements.h"
#include "local/phone/accounts/PhoneSocialPlatform.h"

// The scenario steps that read the games service's achievements:
//   achievements progress ID PERCENT | achievements none ID | achievements close
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

/// The Play Games user signed in now: the achievements the game reports go to it.
std::string AchievementsUser() {
    // Platforms without a user return an empty id and are passed over; the first signed-in one
    // wins.
    for (const auto& platform : Engine::Container::project().ResolveAllOf<PhoneSocialPlatform>())
        if (const auto user = platform->achievementsUser(); !user.empty()) return user;
    // Without a user there is no record to ask for, so even `none` fails here instead of passing.
    throw DriveFailure("achievements: nobody is signed in to a games service");
}

Engine::Ref<PhoneAchievements> AchievementsStore() {
    auto bound = Engine::Container::project().ResolveAllOf<PhoneAchievements>();
    if (bound.empty()) throw DriveFailure("achievements: the phone has no games service");
    return bound.front();
}

double PercentOf(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters are refused: "12.5" gives 12.5, but "12.5%" fails.
    if (error != std::errc() || end != text.data() + text.size())
        throw DriveFailure(fmt::format("achievements progress: \"{}\" is no percent", text));
    return value;
}

void AchievementsStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& what = step.Word(0).text;
    if (what == "progress") {
        const std::string& id = step.Word(1).text;
        const double wanted = PercentOf(step.Word(2).text);
        const auto kept = AchievementsStore()->ProgressOf(AchievementsUser(), id);
        // The tolerance lets a scenario write a rounded value: 33.33 kept matches 33.3 wanted
        // (0.03 apart) but not 33.4 (0.07 apart). A missing record fails even when 0 is wanted.
        if (!kept || std::abs(*kept - wanted) > 0.05)
            throw DriveFailure(fmt::format("achievements progress: {} is at {}, not {}", id,
                                           kept ? fmt::format("{:.2f}", *kept) : "nothing", wanted));
    } else if (what == "none") {
        // A record at 0 percent still counts as a record and fails the step.
        if (const auto kept = AchievementsStore()->ProgressOf(AchievementsUser(), step.Word(1).text))
            throw DriveFailure(fmt::format("achievements none: {} is at {:.2f}", step.Word(1).text, *kept));
    } else if (what == "close") {
        AchievementsStore()->ClosePage();
    } else {
        throw DriveFailure("achievements takes progress, none or close");
    }
}

const Engine::DriveStepRegistration g_AchievementsStep{
    "achievements", "achievements progress ID PERCENT | achievements none ID | achievements close", AchievementsStep};

}  // namespace

}  // namespace Kelvo::Local
