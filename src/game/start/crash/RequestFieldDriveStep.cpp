#include <optional>
#include <string>

#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/inject/Container.h"
#include "framework/server/module/ServerModule.h"

// The scenario step that reads a field the game adds to every request it sends, as the server receives it:
//   request-field NAME VALUE        request-field NAME absent
namespace Kelvo {

namespace {

using Engine::DriveFailure;

std::optional<std::string> SentField(const std::string& name) {
    const auto modules = Engine::Container::project().ResolveAllOf<Tarnwick::Core::ServerModule>();
    if (modules.empty()) throw DriveFailure("request-field: the game has no server module");
    for (const auto& provider : modules.front()->headers)
        if (auto field = provider(); field && field->first == name) return field->second;
    return std::nullopt;
}

void RequestFieldStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    const std::string& name = step.Word(0).text;
    const std::string& expected = step.Word(1).text;
    const std::optional<std::string> sent = SentField(name);
    if (expected == "absent" ? !sent : sent == expected) return;
    throw DriveFailure("request-field: \"" + name + "\" is sent as \"" + sent.value_or("absent") + "\", not \"" +
                       expected + "\"");
}

const Engine::DriveStepRegistration g_Step{"request-field", "request-field NAME VALUE | request-field NAME absent",
                                           RequestFieldStep};

}  // namespace

}  // namespace Kelvo
