/*
 * Adds a scenario step that passes when the crash reporter holds a breadcrumb equal to the given
 * text, and throws DriveFailure otherwise. It looks once and does not wait.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "local/phone/services/PhoneCrashReporter.h"

// The scenario step that reads what the phone's crash reporter would send: crashes breadcrumb "TEXT"
namespace Kelvo::Local {

namespace {

void CrashesStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.Word(0).text != "breadcrumb") throw Engine::DriveFailure("crashes takes breadcrumb \"TEXT\"");
    const std::string& wanted = step.Word(1).text;
    auto reporters = Engine::Container::project().ResolveAllOf<PhoneCrashReporter>();
    if (reporters.empty()) throw Engine::DriveFailure("crashes: the phone has no crash reporter");
    const auto& kept = reporters.front()->breadcrumbs();
    // The whole text must be equal; a part of a breadcrumb is not enough. The message quotes the
    // last one kept, and the check for an empty list is needed because back() on it would be
    // undefined.
    if (std::find(kept.begin(), kept.end(), wanted) == kept.end())
        throw Engine::DriveFailure(fmt::format("crashes breadcrumb: \"{}\" is not among the {} kept ({})", wanted,
                                               kept.size(), kept.empty() ? std::string() : kept.back()));
}

const Engine::DriveStepRegistration g_Step{"crashes", "crashes breadcrumb \"TEXT\"", CrashesStep};

}  // namespace

}  // namespace Kelvo::Local
