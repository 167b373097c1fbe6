#include <charconv>

#include "engine/drive/DriveSteps.h"
#include "local/server/GameServer.h"

// The scenario steps that play the outside world's part of the game server:
//   server fail ENDPOINT CODE | server down | server up | server lose-reply ENDPOINT | server clock +1d
namespace Kelvo::Local {

namespace {

using Engine::DriveFailure;

int64_t Number(const std::string& text, std::string_view what) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw DriveFailure(fmt::format("server: {} \"{}\" is no number", what, text));
    return value;
}

/// "+1d", "+2h", "+30m", "+10s" or "-1d" as seconds.
int64_t Shift(const std::string& text) {
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-'))
        throw DriveFailure("server clock takes a shift such as +1d");
    const char unit = text.back();
    const int64_t scale = unit == 'd' ? 86400 : unit == 'h' ? 3600 : unit == 'm' ? 60 : unit == 's' ? 1 : 0;
    if (scale == 0) throw DriveFailure("server clock: the unit is d, h, m or s");
    const int64_t amount = Number(text.substr(1, text.size() - 2), "the shift");
    return (text[0] == '-' ? -amount : amount) * scale;
}

void ServerStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    GameServer* server = GameServer::Current();
    if (!server) throw DriveFailure("server: no local server runs (the game was given --server)");
    const std::string& what = step.Word(0).text;
    if (what == "fail")
        server->Fail(step.Word(1).text, static_cast<int>(Number(step.Word(2).text, "the code")));
    else if (what == "down")
        server->Down();
    else if (what == "up")
        server->Up();
    else if (what == "lose-reply")
        server->LoseReply(step.Word(1).text);
    else if (what == "clock")
        server->AddSeconds(Shift(step.Word(1).text));
    else
        throw DriveFailure("server takes fail, down, up, lose-reply or clock");
}

const Engine::DriveStepRegistration g_Step{
    "server", "server fail ENDPOINT CODE | server down | server up | server lose-reply ENDPOINT | server clock +1d",
    ServerStep};

}  // namespace

}  // namespace Kelvo::Local
