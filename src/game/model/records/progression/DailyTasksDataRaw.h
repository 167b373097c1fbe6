#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/core/DatabaseReward.h"

namespace Kelvo {

/// One daily task with its target, progress and rewards.
class DailyTaskDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<DailyTaskDataRaw>& type) {
        type.Name("Kelvo::DailyTaskDataRaw")
            .IgnoreCase()
            .Field("prev", &DailyTaskDataRaw::predecessor)
            .Field("rewards", &DailyTaskDataRaw::rewards)
            .Field("tx", &DailyTaskDataRaw::targetX)
            .Field("ty", &DailyTaskDataRaw::targetY)
            .Field("val", &DailyTaskDataRaw::current)
            .Field("claimed", &DailyTaskDataRaw::claimed)
            .Field("order", &DailyTaskDataRaw::order)
            .Field("type", &DailyTaskDataRaw::taskType);
    }

    /// Index of the task that must be done before this one; -1: none.

    int32_t predecessor = -1;
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    int32_t targetX = 1;
    int32_t targetY = 0;
    int32_t current = 0;
    bool claimed = false;
    int32_t order = 0;
    std::string taskType;
};

/// Today's daily tasks: the main task and the others, and the server day they were dealt for.
class DailyTasksDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<DailyTasksDataRaw>& type) {
        type.Name("Kelvo::DailyTasksDataRaw")
            .IgnoreCase()
            .Field("day", &DailyTasksDataRaw::day)
            .Field("main", &DailyTasksDataRaw::mainTask)
            .Field("tasks", &DailyTasksDataRaw::commonTasks);
    }

    /// The player's local day the server dealt the tasks for; the commands name it, so that a count or a claim
    /// made before midnight and sent after it lands on the tasks the player saw.
    int32_t day = 0;
    Engine::Ref<DailyTaskDataRaw> mainTask = Engine::New<DailyTaskDataRaw>();
    std::vector<Engine::Ref<DailyTaskDataRaw>> commonTasks;
};

}  // namespace Kelvo
