/*
 * Turns claims and progress on alliance tasks into commands that carry the server's arguments and
 * can apply their own effect to the stored records. The constructors copy indexes and amounts from
 * the live objective or tier and fill postData. Perform works from those copies through the static
 * helpers of AllianceTasksData, so it can run on a fresher record without asking the objective
 * again.
 */
#include "game/social/alliances/activities/tasks/AllianceTasksCommands.h"

#include "game/model/objectives/Objective.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/social/alliances/activities/tasks/AllianceTasksData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"
#include "game/start/server/commands/CommandText.h"

namespace Kelvo::Alliances {

KELVO_REGISTER(AllianceTasksSeenCommand);
KELVO_REGISTER(ClaimAllianceTaskCommand);
KELVO_REGISTER(ClaimAllianceTasksTierCommand);
KELVO_REGISTER(UpdateAllianceTaskCommand);

namespace {

/// The player's tasks record; a command changes nothing while either record lacks its tasks.
PlayerAllianceTasksDataRaw* Tasks(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw& player) {
    return alliance.tasks && player.tasksData ? player.tasksData.get() : nullptr;
}

}  // namespace

// The objective must not be null. Index and points are fixed here, since the manager disposes the
// objective right after the command is buffered.
ClaimAllianceTaskCommand::ClaimAllianceTaskCommand(const Engine::Ref<Objective>& claimed)
    : objective(claimed), index(claimed->index()), points(TaskPoints(claimed->rewards())) {
    postData["taskIndex"] = CommandText::Int(index);
}

int32_t ClaimAllianceTaskCommand::TaskPoints(const std::vector<Engine::Ref<GameReward>>& rewards) {
    // Empty entries are skipped and amounts are not summed: points rewards of 50 and 20 give 50.
    for (const auto& reward : rewards)
        if (reward && reward->type() == RewardType::AllianceTasksPoints) return reward->amount();
    return 0;
}

void ClaimAllianceTaskCommand::Perform(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw& player) {
    auto* tasks = Tasks(alliance, player);
    if (!tasks) return;
    AllianceTasksData::ClaimTaskLocally(index, alliance.tasks.get(), *tasks);
    // Adding is not repeatable as setting the claim is: a second run on the same records would
    // count the points twice.
    AllianceTasksData::AddPointsLocally(points, alliance.tasks.get(), *tasks);
}

ClaimAllianceTasksTierCommand::ClaimAllianceTasksTierCommand(const Engine::Ref<AllianceTasksTier>& tier)
    : taskTier(tier), index(tier->index()) {
    postData["tierIndex"] = CommandText::Int(index);
    postData["tierNumber"] = CommandText::Int(tier->tierNumber());
}

void ClaimAllianceTasksTierCommand::Perform(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw& player) {
    if (auto* tasks = Tasks(alliance, player)) AllianceTasksData::ClaimTierLocally(index, alliance.tasks.get(), *tasks);
}

UpdateAllianceTaskCommand::UpdateAllianceTaskCommand(const Engine::Ref<Objective>& counted, int32_t by)
    : objective(counted),
      increment(by),
      index(counted->index()),
      objectiveIndex(counted->index()),
      objectiveIsCompleted(counted->isCompleted()),
      objectiveIsClaimed(counted->isClaimed()),
      objectiveAnalyticName(counted->objectiveAnalyticName()),
      objectiveTargetX(counted->targetX()),
      objectiveRewards(counted->rewards()) {
    postData["taskIndex"] = CommandText::Int(index);
    // The sum holds because the command is built before it is performed: a task at 3 that advances
    // by 2 sends 5.
    postData["value"] = CommandText::Int(counted->current() + by);
    postData["taskType"] = objectiveAnalyticName;
}

void UpdateAllianceTaskCommand::Perform(KelvoAllianceDataRaw& alliance, KelvoAlliancePlayerDataRaw& player) {
    // The increment is applied, not the total sent, so waiting updates build on each other: 2 and
    // then 1 on a record at 3 ask for 5 and then 6.
    if (auto* tasks = Tasks(alliance, player))
        AllianceTasksData::IncrementTaskLocally(index, increment, alliance.tasks.get(), *tasks);
}

}  // namespace Kelvo::Alliances
