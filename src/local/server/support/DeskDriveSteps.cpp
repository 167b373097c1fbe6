#include <fmt/format.h>

#include <string>

#include "engine/data/Json.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "local/server/control/DriveControl.h"

// The scenario step that reads what the support desk beside the game server has filed:
//   desk issues COUNT              the desk holds that many issues
//   desk issue FIELD "TEXT"        the newest issue's field contains the text
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

Engine::Json FiledIssues(Engine::DriveSession& session) {
    const FormReply reply = DriveControl(session, "deskissues", {});
    ExpectControlDone(reply, "desk");
    Engine::Json answer = Engine::Json::Parse(reply.body);
    return answer["issues"];
}

void DeskStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string what = step.Word(0).text;
    const Engine::Json issues = FiledIssues(session);
    if (what == "issues") {
        const size_t expected = std::stoul(step.Word(1).text);
        if (issues.size() != expected)
            throw DriveFailure(
                fmt::format("desk: {} issues filed, not {}: {}", issues.size(), expected, issues.Dump()));
        return;
    }
    if (what == "issue") {
        if (issues.size() == 0) throw DriveFailure("desk: no issue filed");
        const Engine::Json* fields = issues[issues.size() - 1].Find("fields");
        const std::string field = step.Word(1).text, text = step.Word(2).text;
        const Engine::Json* value = fields ? fields->Find(field) : nullptr;
        if (!value || value->AsString().find(text) == std::string::npos)
            throw DriveFailure(fmt::format("desk: the newest issue's {} holds no \"{}\": {}", field, text,
                                           fields ? fields->Dump() : "{}"));
        return;
    }
    throw DriveFailure("desk takes issues COUNT or issue FIELD \"TEXT\"");
}

const Engine::DriveStepRegistration g_Step{"desk", "desk issues COUNT | desk issue FIELD \"TEXT\"", DeskStep};

}  // namespace

}  // namespace Kelvo::Local
