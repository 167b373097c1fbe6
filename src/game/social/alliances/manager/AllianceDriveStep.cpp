#include <chrono>
#include <string>
#include <thread>

#include "engine/drive/DriveScreen.h"
#include "engine/drive/DriveSession.h"
#include "engine/drive/DriveSteps.h"
#include "engine/drive/Scenario.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDetailDataRaw.h"
#include "game/model/records/alliances/KelvoJoinAllianceRequestDataRaw.h"
#include "game/social/alliances/manager/AllianceManager.h"

// The scenario steps that manage the player's alliance as its manage screen and member cards will, each decided
// by the server:
//   alliance join-type apply|now      alliance accept "NAME"      alliance rank "NAME" member|officer|deputy|leader
// and the one that waits for what another player's game does on a shared server, in that world's time: the game
// runs paced to the wall clock until the screen shows the text, for up to DURATION of it (a minute by default):
//   alliance hears "TEXT" [DURATION]
// TODO(alliances): the manage screen's join-requests tab and the member card replace these steps' reach.
namespace Kelvo::Alliances {

namespace {

using Engine::DriveFailure;

template <class T>
T Await(Engine::DriveSession& session, Engine::Task<T> task, const std::string& what) {
    if (!session.WaitUntil([&task] { return task.IsDone(); })) throw DriveFailure(what + ": the server did not answer");
    return task.Result();
}

AllianceRank RankNamed(const std::string& name) {
    if (name == "member") return AllianceRank::Member;
    if (name == "officer") return AllianceRank::Officer;
    if (name == "deputy") return AllianceRank::Deputy;
    if (name == "leader") return AllianceRank::Leader;
    throw DriveFailure("alliance rank: no rank " + name);
}

std::string AcceptedId(Engine::DriveSession& session, AllianceManager& alliances, const std::string& name) {
    const auto requests = Await(session, alliances.GetJoinRequests(), "alliance accept");
    if (!requests) throw DriveFailure("alliance accept: the join requests were not given");
    for (const auto& request : *requests)
        if (request->playerName == name) return request->playerId;
    throw DriveFailure("alliance accept: no request of " + name);
}

std::string MemberId(Engine::DriveSession& session, AllianceManager& alliances, const std::string& name) {
    const auto members = Await(session, alliances.GetMembers(), "alliance rank");
    if (!members) throw DriveFailure("alliance rank: the members were not given");
    for (const auto& member : *members)
        if (member->alliancePlayerData && member->alliancePlayerData->playerName == name) return member->playerId;
    throw DriveFailure("alliance rank: no member " + name);
}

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
    const auto alliances = Engine::DriveSteps::FromLoadedScenes<AllianceManager>();
    if (!alliances || !alliances->isInAlliance()) throw DriveFailure("alliance: the player is in no alliance");
    const std::string& what = step.Word(0).text;
    bool taken = false;
    if (what == "join-type" && step.words.size() == 2) {
        const bool apply = step.Word(1).text == "apply";
        taken = Await(session, alliances->UpdateJoinType(apply ? Alliance::JoinType::Apply : Alliance::JoinType::Now),
                      "alliance join-type");
    } else if (what == "accept" && step.words.size() == 2) {
        const std::string id = AcceptedId(session, *alliances, step.Word(1).text);
        taken = Await(session, alliances->AcceptJoinRequest(id), "alliance accept");
    } else if (what == "rank" && step.words.size() == 3) {
        const AllianceRank rank = RankNamed(step.Word(2).text);
        const std::string id = MemberId(session, *alliances, step.Word(1).text);
        taken = Await(session, alliances->UpdatePlayerRank(id, rank), "alliance rank");
    } else {
        throw DriveFailure(
            "alliance takes join-type apply|now, accept \"NAME\", rank \"NAME\" RANK or hears \"TEXT\" [DURATION]");
    }
    if (!taken) throw DriveFailure("alliance " + what + ": the server refused it");
}

const Engine::DriveStepRegistration g_Step{"alliance",
                                           "alliance join-type apply|now | alliance accept \"NAME\" | alliance rank "
                                           "\"NAME\" RANK | alliance hears \"TEXT\" [DURATION]",
                                           AllianceStep};

}  // namespace

}  // namespace Kelvo::Alliances
