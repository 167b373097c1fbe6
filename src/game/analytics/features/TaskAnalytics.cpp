/*
 * Reports claimed daily tasks, finished quests and finished operations, driven by two commands as
 * they are added to the command buffer. The commands identify the task or pack, and the details
 * are looked up in the game's data at that moment. Each report sets m_EventName, starts the
 * parameters with the common keys, adds its own and sends them. Rewards also go to the bus as a
 * separate payload under the same name.
 */
#include "game/analytics/features/TaskAnalytics.h"

#include "engine/core/Log.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/liveops/operations/Operation.h"
#include "game/liveops/operations/OperationPack.h"
#include "game/liveops/operations/OperationPacksManager.h"
#include "game/model/dailytasks/DailyTask.h"
#include "game/model/dailytasks/DailyTasks.h"
#include "game/model/data/progression/DailyTasksData.h"
#include "game/model/data/progression/OperationPacksData.h"
#include "game/start/server/commands/objectives/ObjectiveCommands.h"

namespace Kelvo {

TaskAnalytics::TaskAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                             Engine::Ref<SessionAnalytics> session, Engine::Ref<DailyTasks> dailyTasks,
                             Engine::Ref<OperationPacksManager> operations)
    : AnalyticsBase(analyticsManager),
      m_EventAggregator(events),
      m_SessionAnalytics(std::move(session)),
      m_DailyTasks(std::move(dailyTasks)),
      m_Operations(std::move(operations)) {
    Hear<Tarnwick::Core::CommandAdded<ClaimDailyTaskCommand>>(
        events, [this](const Tarnwick::Core::CommandAdded<ClaimDailyTaskCommand>& added) {
            if (added.command()) OnDailyTaskClaimed(*added.command());
        });
    Hear<Tarnwick::Core::CommandAdded<UpdateObjectiveCommand>>(
        events, [this](const Tarnwick::Core::CommandAdded<UpdateObjectiveCommand>& added) {
            if (added.command()) OnObjectiveIncremented(*added.command());
        });
}

void TaskAnalytics::OnDailyTaskClaimed(const ClaimDailyTaskCommand& command) {
    // The conditional makes a temporary Ref, and binding it to a const reference keeps it, and so
    // the data, alive to the end of the method. A missing manager gives a null Ref and ends here.
    const auto& data = m_DailyTasks ? m_DailyTasks->data() : Engine::Ref<DailyTasksData>();
    if (!data) return;
    Engine::Ref<DailyTask> task;
    // Index -1 means the main task, which lives outside the list. Otherwise, with three daily
    // tasks, 0 to 2 are valid, while 3 or -2 is logged and dropped.
    if (command.taskIndex == -1) {
        task = data->mainTask();
    } else if (command.taskIndex < 0 || static_cast<size_t>(command.taskIndex) >= data->dailyTasks().size()) {
        Engine::Log::Warning("Analytics Daily task index out of range");
        return;
    } else {
        task = data->dailyTasks()[static_cast<size_t>(command.taskIndex)];
    }
    // A task of a type the game does not know keeps its place empty.
    if (!task) return;
    m_EventName = "daily_task_claimed";
    StartWithCommonKeys(m_SessionAnalytics);
    m_Parameters.Set("daily_task_id",
                     AnalyticsEventFormating::GetStructureFormat(
                         {{"id", Engine::Json(task->taskName())}, {"target", Engine::Json(task->target())}}));
    // Formatted once and used twice, so the event and the rewards payload below carry the same
    // values.
    const auto rewards = AnalyticsEventFormating::GetRewardsFormattedData(task->rewards());
    FillParametersWithRewards(rewards);
    ReportEvent();
    m_EventAggregator.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>("daily_task_claimed", rewards));
}

void TaskAnalytics::OnObjectiveIncremented(const UpdateObjectiveCommand& command) {
    // The quest report depends on the command's own flag, the operation report on the operation's
    // state, so the second is tried for every update. Both reuse m_EventName and m_Parameters, so
    // the first must be sent before the second begins.
    if (command.objectiveIsCompleted) QuestFinishedReport(command);
    OperationFinishedReport(command);
}

void TaskAnalytics::QuestFinishedReport(const UpdateObjectiveCommand& command) {
    m_EventName = "quest_finished";
    StartWithCommonKeys(m_SessionAnalytics);
    m_Parameters.Set("objective_id", AnalyticsEventFormating::GetStructureFormat(
                                         {{"objectiveIndex", Engine::Json(command.objectiveAnalyticName)},
                                          {"target", Engine::Json(command.objectiveTargetX)}}));
    m_Parameters.Set("pack_id", command.packId);
    // The command holds the id as text and the event sends a number: "17" becomes 17, while text
    // that does not begin with a number becomes 0.
    m_Parameters.Set("operation_id", std::atoi(command.operationId.c_str()));
    ReportEvent();
    // A quest without rewards sends its event but no rewards payload.
    if (!command.objectiveRewards.empty())
        m_EventAggregator.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>(
            "quest_finished", AnalyticsEventFormating::GetRewardsFormattedData(command.objectiveRewards)));
}

// Walks from the manager to its data, the pack and the pack's active operation. A null at any step
// leaves operation null, and the method returns without an event.
void TaskAnalytics::OperationFinishedReport(const UpdateObjectiveCommand& command) {
    const auto& data = m_Operations ? m_Operations->data() : Engine::Ref<OperationPacksData>();
    const auto pack = data ? data->GetOperationPack(command.packId) : nullptr;
    const auto operation = pack ? pack->activeOperation() : nullptr;
    if (!operation || !operation->isCompleted()) return;
    m_EventName = "operation_finished";
    StartWithCommonKeys(m_SessionAnalytics);
    m_Parameters.Set("pack_id", command.packId);
    // Taken from the operation found in the pack, not from the text id in the command.
    m_Parameters.Set("operation_id", operation->operationId());
    ReportEvent();
    m_EventAggregator.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>(
        "operation_finished", AnalyticsEventFormating::GetRewardsFormattedData(operation->rewards())));
}

}  // namespace Kelvo
