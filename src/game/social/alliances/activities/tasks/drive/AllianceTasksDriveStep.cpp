#include "engine/drive/DriveSteps.h"
#include "engine/drive/KillRun.h"
#include "engine/drive/Scenario.h"
#include "game/model/objectives/Objective.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksManager.h"

// The kill run's round of the alliance tasks, and its step:
//   alliancetasks claim    claims every finished task shown, as the tasks screen's buttons would
// On a new server day the member of an alliance plays a campaign mission, whose kills finish the kill task of the
// days that deal one, and claims what is finished; a kill at any moment must leave each claim paid at most once.
namespace Kelvo::Alliances {

namespace {

using Engine::DriveFailure;

void Claim() {
    const auto tasks = Engine::DriveSteps::FromLoadedScenes<AllianceTasksManager>();
    if (!tasks || !tasks->data()) throw DriveFailure("alliancetasks claim: no alliance tasks manager");
    // A claim refills the slots: the shown tasks are taken first.
    const auto shown = tasks->data()->visibleTasks();
    for (const auto& task : shown)
        if (task->state() == Objective::State::Claimable) task->Claim();
}

void AllianceTasksStep(Engine::DriveSession&, const Engine::ScenarioStep& step) {
    if (step.words.size() == 1 && step.Word(0).text == "claim") return Claim();
    throw DriveFailure("alliancetasks takes claim");
}

const Engine::DriveStepRegistration g_Step{"alliancetasks", "alliancetasks claim", AllianceTasksStep};

constexpr const char* kTaskRound = R"(server win 1 15
server clock midnight +60m
restart
hub
pass 2s
titans join
server give energy amount 20
allow "nothing loads art/models/weapon_NolanRifle.gltf as GameObject"
allow "Cannot load the weapon model art/models/weapon_NolanRifle.gltf"
mission campaign 3 Nolan
wait Hud 30s
pass 2s
mission kill enemies
wait CampaignEndScreen 60s
pass 8s
wait no "Advertisement" 10s
tap "CONTINUE"
pass 3s
alliancetasks claim
pass 3s
)";

const Engine::KillRoundRegistration g_TaskRound{{"alliance task", kTaskRound, {"claimalliancetask"}}};

}  // namespace

}  // namespace Kelvo::Alliances
