#include <chrono>
#include <string>
#include <thread>

#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"

// The step that waits for what another player's game does on a shared server, in that world's time: the game runs
// paced to the wall clock until the screen shows the text, for up to DURATION of it (a minute by default):
//   alliance hears "TEXT" [DURATION]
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

void AllianceStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text == "hears" && (step.words.size() == 2 || step.words.size() == 3))
        return HearsStep(session, step);
    throw DriveFailure("alliance takes hears \"TEXT\" [DURATION]");
}

const Engine::DriveStepRegistration g_Step{"alliance", "alliance hears \"TEXT\" [DURATION]", AllianceStep};

}  // namespace

}  // namespace Kelvo::Alliances
