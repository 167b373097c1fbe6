#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"
#include "game/social/chat/Chat.h"
#include "game/social/chat/WebSocketManager.h"
#include "game/start/login/PlayerManager.h"

// The step that waits for what another player's game does on a shared server, in that world's time: the game runs
// paced to the wall clock until the screen shows the text, or the player is in an alliance, for up to DURATION of it
// (a minute by default); the step that waits, in the game's time, for the push channel to be open or closed; and
// the step that signs the player in again and wants the push channel closed meanwhile and open again after; and the
// step that waits, in that world's time, for the alliance screen's emblem to show emblem N; and the step that
// waits, in the game's time, until the alliance's chat holds the player lines given, each once and in that order:
//   alliance hears "TEXT" [DURATION] | alliance member [DURATION] | alliance socket open|closed [DURATION]
//   alliance relog | alliance emblem N [DURATION] | alliance lines "TEXT"...
// and the developer's grant of experience to the player's alliance, as the developer options would send it:
//   alliance experience N
namespace Kelvo::Alliances {

namespace {

using Engine::DriveFailure;

/// Runs the game paced to the wall clock until `done`, for up to the step's duration at word `at`.
bool WaitWallClock(Engine::DriveSession& session, const Engine::ScenarioStep& step, size_t at,
                   const std::function<bool()>& done) {
    const auto given = step.words.size() > at ? Engine::ParseDuration(step.Word(at).text) : std::optional<double>(60);
    if (!given) throw DriveFailure("alliance: no duration " + step.Word(at).text);
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(*given);
    constexpr double kSlice = 0.1;
    while (std::chrono::steady_clock::now() < until) {
        if (session.WaitUntil(done, kSlice)) return true;
        std::this_thread::sleep_for(std::chrono::duration<double>(kSlice));
    }
    return false;
}

void HearsStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const Engine::ScenarioWord& target = step.Word(1);
    if (!WaitWallClock(session, step, 2, [&] { return Engine::DriveScreen::Find(target).has_value(); }))
        throw DriveFailure("alliance hears: nothing showed \"" + target.text + "\"");
}

void MemberStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    const auto member = [] {
        const auto manager = Engine::DriveSteps::FromLoadedScenes<AllianceManager>();
        return manager && manager->isInAlliance();
    };
    if (!WaitWallClock(session, step, 1, member)) throw DriveFailure("alliance member: the player is in no alliance");
}

void EmblemStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    int32_t emblem = 0;
    const std::string& number = step.Word(1).text;
    if (std::from_chars(number.data(), number.data() + number.size(), emblem).ec != std::errc{})
        throw DriveFailure("alliance emblem: no emblem number " + number);
    const std::string wanted = AllianceEmblemGui::GetTexture(emblem);
    std::string shown = "no emblem";
    const auto showsEmblem = [&] {
        const auto match = Engine::DriveScreen::Find(Engine::ScenarioWord{"AllianceInfoGuiRecord.m_Emblem"});
        const auto image = match && match->object ? match->object->GetComponent<Engine::Image>() : nullptr;
        if (image) shown = image->sprite();
        return image && shown == wanted;
    };
    if (!WaitWallClock(session, step, 2, showsEmblem))
        throw DriveFailure("alliance emblem: the alliance screen shows " + shown + ", not " + wanted);
}

/// The texts of the alliance chat's player lines, oldest first.
std::vector<std::string> ChatLines() {
    std::vector<std::string> lines;
    const auto alliances = Engine::DriveSteps::FromLoadedScenes<AllianceManager>();
    const auto chat = Engine::DriveSteps::FromLoadedScenes<Chat>();
    if (!alliances || !chat || !alliances->isInAlliance()) return lines;
    for (const auto& message : chat->GetMessages(alliances->data()->alliance()->id()))
        if (!message->isSystemMessage()) lines.push_back(message->text());
    return lines;
}

void LinesStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    std::vector<std::string> wanted;
    for (size_t i = 1; i < step.words.size(); ++i) wanted.push_back(step.Word(i).text);
    const auto inOrderOnce = [&] {
        std::vector<std::string> found;
        for (const std::string& line : ChatLines())
            if (std::ranges::find(wanted, line) != wanted.end()) found.push_back(line);
        return found == wanted;
    };
    if (session.WaitUntil(inOrderOnce, 30)) return;
    std::string shown;
    for (const std::string& line : ChatLines()) shown += " \"" + line + "\"";
    throw DriveFailure("alliance lines: the chat holds" + (shown.empty() ? std::string(" nothing") : shown));
}

void ExperienceStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    int64_t experience = 0;
    const std::string& number = step.Word(1).text;
    if (std::from_chars(number.data(), number.data() + number.size(), experience).ec != std::errc{})
        throw DriveFailure("alliance experience: no amount " + number);
    const auto alliances = Engine::DriveSteps::FromLoadedScenes<AllianceManager>();
    if (!alliances || !alliances->isInAlliance()) throw DriveFailure("alliance experience: the player is in none");
    auto granted = alliances->DebugAddAllianceXp(experience);
    if (!session.WaitUntil([&granted] { return granted.IsDone(); }) || !granted.Result())
        throw DriveFailure("alliance experience: the server did not grant it");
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

void RelogStep(Engine::DriveSession& session) {
    const auto players = Engine::DriveSteps::FromLoadedScenes<PlayerManager>();
    const auto socket = Engine::DriveSteps::FromLoadedScenes<WebSocketManager>();
    if (!players || !socket) throw DriveFailure("alliance relog: no player is signed in");
    if (!socket->isConnected()) throw DriveFailure("alliance relog: the push channel is not open");
    players->ReLog();
    if (socket->isConnected() || socket->isConnecting())
        throw DriveFailure("alliance relog: the push channel stayed open while the player signs in again");
    if (!session.WaitUntil([&] { return socket->isConnected(); }, 60))
        throw DriveFailure("alliance relog: the push channel did not open again after the sign-in");
}

void AllianceStep(Engine::DriveSession& session, const Engine::ScenarioStep& step) {
    if (step.Word(0).text == "relog" && step.words.size() == 1) return RelogStep(session);
    if (step.Word(0).text == "hears" && (step.words.size() == 2 || step.words.size() == 3))
        return HearsStep(session, step);
    if (step.Word(0).text == "socket" && (step.words.size() == 2 || step.words.size() == 3))
        return SocketStep(session, step);
    if (step.Word(0).text == "member" && step.words.size() <= 2) return MemberStep(session, step);
    if (step.Word(0).text == "emblem" && (step.words.size() == 2 || step.words.size() == 3))
        return EmblemStep(session, step);
    if (step.Word(0).text == "lines" && step.words.size() > 1) return LinesStep(session, step);
    if (step.Word(0).text == "experience" && step.words.size() == 2) return ExperienceStep(session, step);
    throw DriveFailure(
        "alliance takes hears \"TEXT\" [DURATION], member [DURATION], socket open|closed [DURATION], relog, "
        "emblem N [DURATION], lines \"TEXT\"... or experience N");
}

const Engine::DriveStepRegistration g_Step{
    "alliance",
    "alliance hears \"TEXT\" [DURATION] | alliance member [DURATION] | alliance socket open|closed [DURATION] | "
    "alliance relog | alliance emblem N [DURATION] | alliance lines \"TEXT\"... | alliance experience N",
    AllianceStep};

}  // namespace

}  // namespace Kelvo::Alliances
