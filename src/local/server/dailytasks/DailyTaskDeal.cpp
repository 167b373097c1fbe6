/*
 * Builds the day's tasks from a fixed list and puts them in place of the record's own. Each deal
 * makes new task objects, so progress and claims start from the record type's defaults and nothing
 * carries over. The day number is not touched here: the section that calls the deal keeps the old
 * record first and sets the day afterwards.
 */
#include "local/server/dailytasks/DailyTaskDeal.h"

#include <string>

#include "game/model/records/progression/DailyTasksDataRaw.h"

namespace Kelvo::Local {

namespace {

using Rewards = std::vector<Engine::Ref<DatabaseReward>>;

Engine::Ref<DatabaseReward> Reward(RewardType type, int32_t amount) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = type;
    reward->amount = amount;
    return reward;
}

Engine::Ref<DailyTaskDataRaw> Task(std::string type, int32_t targetX, int32_t targetY, Rewards rewards,
                                   int32_t predecessor = -1) {
    auto task = Engine::New<DailyTaskDataRaw>();
    task->taskType = std::move(type);
    task->targetX = targetX;
    task->targetY = targetY;
    task->rewards = std::move(rewards);
    // An index into the common tasks, with -1 for none: the second login window passes 0, the
    // place of the first, so moving that entry means changing this number too.
    task->predecessor = predecessor;
    return task;
}

}  // namespace

void DailyTaskDeal::DealDay(DailyTasksDataRaw& record) {
    // Login windows count minutes after local midnight: 12:00 to 14:00, then 19:00 to 21:00.
    record.commonTasks = {
        Task("login", 12 * 60, 120, {Reward(RewardType::Soft, 300)}),
        Task("login", 19 * 60, 120, {Reward(RewardType::Hard, 5)}, 0),
        Task("winCampaign", 3, 0, {Reward(RewardType::Soft, 500)}),
        Task("upgradeItem", 3, 0, {Reward(RewardType::QuickWinTicket, 2)}),
        Task("upgradeHeroSkill", 1, 0, {Reward(RewardType::Soft, 400)}),
        Task("winHardCampaign", 2, 0, {Reward(RewardType::Hard, 10)}),
        Task("watchAd", 1, 0, {Reward(RewardType::Energy, 10)}),
        // The modes' tasks, each listed once its mode is open.
        Task("completeDarkZone", 2, 0, {Reward(RewardType::QuickWinTicket, 2)}),
        Task("progressArena", 1, 0, {Reward(RewardType::Soft, 600)}),
        Task("completeRaid", 1, 0, {Reward(RewardType::Hard, 5)}),
        Task("playVersus", 1, 0, {Reward(RewardType::Soft, 700)}),
    };
    // The order repeats the place in the list, by which the commands find a task.
    for (size_t at = 0; at < record.commonTasks.size(); ++at) record.commonTasks[at]->order = static_cast<int32_t>(at);
    record.mainTask = Task("main", 4, 0, {Reward(RewardType::Hard, 20), Reward(RewardType::Energy, 10)});
}

}  // namespace Kelvo::Local
