#include <chrono>
#include <string>
#include <thread>

#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/social/chat/WebSocketManager.h"

// The step that waits for what another player's game does on a shared server, in that world's time: the game runs
// paced to the wall clock until the screen shows the text, for up to DURATION of it (a minute by default); and
// the step that waits, in the game's time, for the push channel to be open or closed:
//   alliance hears "TEXT" [DURATION] | alliance socket open|closed [DURATION]
namespace Kelvo::Alliances {

namespace {

using Engine::DriveFailure;

void HearsStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const Engine::ScenarioWord& target = step.Word(1);
    const auto given = step.words.size() > 2 ? Engine::ParseDuration(step.Word(2).text) : std::optional<double>(60);
    if (!given) throw DriveFailure("alliance hears: no duration " + step.Word(2).text);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(*given);
    constexpr double kSlice = 0.1;
    while (std::chrono::steady_clock::now() < until) {
        if (session.WaitUntil([&] { return Engine::DriveScreen::Find(target).has_value(); }, kSlice)) return;
        std::this_thread::sleep_for(std::chrono::duration<double>(kSlice));
    }
    throw DriveFailure("alliance hears: nothing showed \"" + target.text + "\" in " + std::to_string(*given) + " s");
}

void SocketStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const std::string& wanted = step.Word(1).text;
    if (wanted != "open" && wanted != "closed") throw DriveFailure("alliance socket takes open or closed");
    const auto given = step.words.size() > 2 ? Engine::ParseDuration(step.Word(2).text) : std::optional<double>(30);
    if (!given) throw DriveFailure("alliance socket: no duration " + step.Word(2).text);
    const bool open = wanted == "open";
    const bool reached = session.WaitUntil(
        [&] {
            const auto manager = Engine::DriveSteps::FromLoadedScenes<WebSocketManager>();
            return manager && (manager->isConnected() || manager->isConnecting()) == open;
        },
        *given);
    if (!reached) throw DriveFailure("alliance socket: the push channel is not " + wanted);
}

void AllianceStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text == "hears" && (step.words.size() == 2 || step.words.size() == 3))
        return HearsStep(session, step);
    if (step.Word(0).text == "socket" && (step.words.size() == 2 || step.words.size() == 3))
        return SocketStep(session, step);
    throw DriveFailure("alliance takes hears \"TEXT\" [DURATION] or socket open|closed [DURATION]");
}

const Engine::DriveStepRegistration g_Step{
    "alliance", "alliance hears \"TEXT\" [DURATION] | alliance socket open|closed [DURATION]", AllianceStep};

}  // namespace

}  // namespace Kelvo::Alliances
