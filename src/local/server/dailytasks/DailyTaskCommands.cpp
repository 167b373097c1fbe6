#include <functional>

#include "game/model/records/progression/DailyTasksDataRaw.h"
#include "local/server/dailytasks/DailyTaskDeal.h"
#include "local/server/missions/MissionForms.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/YesterdaysRecord.h"

// The daily tasks' commands. The client counts what the player does and says so with "updatedailytask"; a claim
// credits the rewards the server dealt, once, whatever the client believes it granted. A command names its task
// by its place in the day's list (-1: the main task) and by its type, and the day the list was dealt for, so that
// one meant for a task of another day changes nothing. Counts and claims that the player made before midnight and
// that reach the server once the day was dealt anew land on the day before's tasks, kept for them through the new
// day. A command that names no day is taken for today's, and a claim of it falls back on the day before's.
namespace Kelvo::Local {

namespace {

/// The task a command names, or none when the place or the type does not match the stored day.
DailyTaskDataRaw* NamedTask(DailyTasksDataRaw& tasks, const Engine::Json& fields) {
    const auto taskId = MissionForms::Int(MissionForms::Text(fields, "taskId"));
    const std::string type = MissionForms::Text(fields, "taskType");
    if (!taskId) return nullptr;
    DailyTaskDataRaw* task = nullptr;
    if (*taskId == -1)
        task = tasks.mainTask.get();
    else if (*taskId >= 0 && *taskId < static_cast<int32_t>(tasks.commonTasks.size()))
        task = tasks.commonTasks[static_cast<size_t>(*taskId)].get();
    return task && task->taskType == type ? task : nullptr;
}

/// Whether the command names a day other than the one `tasks` were dealt for.
bool NamesOtherDay(const DailyTasksDataRaw& tasks, const Engine::Json& fields) {
    const std::string day = MissionForms::Text(fields, "day");
    return !day.empty() && MissionForms::Int(day) != tasks.day;
}

/// The day before's tasks, kept through today; none once that day is gone too.
std::optional<DailyTasksDataRaw> Yesterdays(EndpointCall& call) {
    const auto kept = YesterdaysRecord::Read(call, DailyTaskDeal::kYesterdayKey);
    if (!kept) return std::nullopt;
    DailyTasksDataRaw yesterday;
    Engine::JsonSerializer::ReadInto(*kept, yesterday);
    return yesterday;
}

/// Counts `value` on the task, as the client does, and no further past the target than one whole count; gives
/// whether the task changed. A task of a day gone by, or one already complete, changes nothing.
bool Count(DailyTaskDataRaw* task, int32_t value) {
    if (!task || task->current >= task->targetX) return false;
    task->current += std::min(value, task->targetX);
    return true;
}

/// A count made on the day before's tasks, before they were dealt anew.
int UpdateYesterdays(EndpointCall& call, const Engine::Json& fields, int32_t value) {
    auto yesterday = Yesterdays(call);
    if (!yesterday || NamesOtherDay(*yesterday, fields)) return ResultCode::Success;
    if (Count(NamedTask(*yesterday, fields), value))
        YesterdaysRecord::Keep(call, DailyTaskDeal::kYesterdayKey, RecordJson(*yesterday));
    return ResultCode::Success;
}

int UpdateDailyTask(EndpointCall& call, const Engine::Json& fields) {
    const auto value = MissionForms::Int(MissionForms::Text(fields, "value"));
    if (!value || *value < 0) return ResultCode::BadRequest;
    auto tasks = PlayerRecords::Load<DailyTasksDataRaw>(call, "dailyTasks");
    if (NamesOtherDay(*tasks, fields)) return UpdateYesterdays(call, fields, *value);
    // The client counts on whatever the server makes of it.
    if (Count(NamedTask(*tasks, fields), *value)) PlayerRecords::Store(call, "dailyTasks", *tasks);
    return ResultCode::Success;
}

/// Credits a done task's stored rewards once, all or nothing: a reward that cannot be granted leaves the task
/// unclaimed and the balance as it was, so a later claim is answered the same and nothing is lost.
int CreditTask(EndpointCall& call, DailyTaskDataRaw& task, const std::function<void()>& store) {
    if (task.claimed) return ResultCode::Success;
    RewardCredits credits(call);
    if (!credits.CreditAll(task.rewards)) return ResultCode::BadRequest;
    task.claimed = true;
    store();
    credits.Save();
    return ResultCode::Success;
}

/// The claim of a task of the day before, done then; BadRequest when there is none.
int ClaimYesterdays(EndpointCall& call, const Engine::Json& fields) {
    auto yesterday = Yesterdays(call);
    if (!yesterday || NamesOtherDay(*yesterday, fields)) return ResultCode::BadRequest;
    DailyTaskDataRaw* task = NamedTask(*yesterday, fields);
    if (!task || task->current < task->targetX) return ResultCode::BadRequest;
    return CreditTask(call, *task,
                      [&] { YesterdaysRecord::Keep(call, DailyTaskDeal::kYesterdayKey, RecordJson(*yesterday)); });
}

int ClaimDailyTask(EndpointCall& call, const Engine::Json& fields) {
    auto tasks = PlayerRecords::Load<DailyTasksDataRaw>(call, "dailyTasks");
    if (NamesOtherDay(*tasks, fields)) return ClaimYesterdays(call, fields);
    DailyTaskDataRaw* task = NamedTask(*tasks, fields);
    if (!task || task->current < task->targetX) return ClaimYesterdays(call, fields);
    return CreditTask(call, *task, [&] { PlayerRecords::Store(call, "dailyTasks", *tasks); });
}

const bool registered = (ServerEndpoints::AddCommand("updatedailytask", UpdateDailyTask),
                         ServerEndpoints::AddCommand("claimdailytask", ClaimDailyTask), true);

}  // namespace

}  // namespace Kelvo::Local
