/*
 * Declares a reporter that turns two kinds of command into up to three kinds of event. The two On
 * methods receive the commands; OnObjectiveIncremented passes its command to the two report
 * methods, which share the base's event name and parameters and so must run one after the other.
 */
#pragma once
#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class ClaimDailyTaskCommand;
class DailyTasks;
class OperationPacksManager;
class UpdateObjectiveCommand;

/// The player's tasks: a daily task claimed, an operation's objective reached, and the operation it completes.
class TaskAnalytics : public AnalyticsBase {
public:
    TaskAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                  Engine::Ref<SessionAnalytics> session, Engine::Ref<DailyTasks> dailyTasks,
                  Engine::Ref<OperationPacksManager> operations);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

private:
    void OnDailyTaskClaimed(const ClaimDailyTaskCommand& command);
    void OnObjectiveIncremented(const UpdateObjectiveCommand& command);
    void QuestFinishedReport(const UpdateObjectiveCommand& command);
    void OperationFinishedReport(const UpdateObjectiveCommand& command);

    // Held by reference, so the bus must outlive this object.
    Tarnwick::Core::EventAggregator& m_EventAggregator;
    Engine::Ref<SessionAnalytics> m_SessionAnalytics;
    // May be null, as may m_Operations; the reports that need them then send nothing.
    Engine::Ref<DailyTasks> m_DailyTasks;
    Engine::Ref<OperationPacksManager> m_Operations;
};

}  // namespace Kelvo
