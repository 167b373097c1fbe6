/*
 * Reports progress in the alliance tasks from three kinds of buffered command: a task update, a
 * task claim and a tier claim. Detailed events are built in the shared parameters and sent with
 * ReportEvent, while more general ones are published as separate objects on the event aggregator.
 * A claim has one handler for each of these two ways; a completed task does both in a single
 * handler. The player and alliance names are looked up anew for each detailed event.
 */
#include "game/analytics/social/AllianceTasksAnalytics.h"

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/model/data/alliances/AlliancePlayerData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/objectives/Objective.h"
#include "game/social/alliances/activities/tasks/AllianceTaskObjectiveData.h"
#include "game/social/alliances/activities/tasks/AllianceTasksCommands.h"
#include "game/social/alliances/activities/tasks/AllianceTasksTier.h"
#include "game/social/alliances/manager/AllianceManager.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

using Alliances::ClaimAllianceTaskCommand;
using Alliances::ClaimAllianceTasksTierCommand;
using Alliances::UpdateAllianceTaskCommand;
using Tarnwick::Core::CommandAdded;

// The aggregator is kept as a reference because handlers publish to it later, so it must outlive
// this object. The two managers may be null; the lookups check for it.
AllianceTasksAnalytics::AllianceTasksAnalytics(AnalyticsManager& analyticsManager,
                                               Tarnwick::Core::EventAggregator& events,
                                               Engine::Ref<PlayerManager> playerManager,
                                               Engine::Ref<Alliances::AllianceManager> allianceManager)
    : AnalyticsBase(analyticsManager),
      m_EventAggregator(events),
      m_PlayerManager(std::move(playerManager)),
      m_AllianceManager(std::move(allianceManager)) {
    Hear<CommandAdded<UpdateAllianceTaskCommand>>(events, [this](const CommandAdded<UpdateAllianceTaskCommand>& added) {
        if (added.command()) OnAllianceTaskCompleted(*added.command());
    });
    Hear<CommandAdded<ClaimAllianceTaskCommand>>(events, [this](const CommandAdded<ClaimAllianceTaskCommand>& added) {
        if (added.command()) OnAllianceRewardClaimed(*added.command());
    });
    // The same command is heard a second time on purpose: this handler publishes the rewards for
    // general reporting, independently of the detailed event above.
    Hear<CommandAdded<ClaimAllianceTaskCommand>>(events, [this](const CommandAdded<ClaimAllianceTaskCommand>& added) {
        if (added.command()) OnAllianceRewardClaimedGeneralReport(*added.command());
    });
    Hear<CommandAdded<ClaimAllianceTasksTierCommand>>(events,
                                                      [this](const CommandAdded<ClaimAllianceTasksTierCommand>& added) {
                                                          if (added.command())
                                                              OnAllianceTaskTierClaimed(*added.command());
                                                      });
    Hear<CommandAdded<ClaimAllianceTasksTierCommand>>(events,
                                                      [this](const CommandAdded<ClaimAllianceTasksTierCommand>& added) {
                                                          if (added.command())
                                                              OnAllianceTaskTierClaimedGeneralReport(*added.command());
                                                      });
}

// Gives an empty text while there is no player manager or no player data.
std::string AllianceTasksAnalytics::playerId() const {
    return m_PlayerManager && m_PlayerManager->data() ? m_PlayerManager->data()->playerId() : std::string();
}

std::string AllianceTasksAnalytics::allianceName() const {
    // The checks run from left to right and stop at the first missing link, so no null is followed
    // on the way to the alliance.
    if (!m_AllianceManager || !m_AllianceManager->data() || !m_AllianceManager->data()->alliance()) return "null";
    return m_AllianceManager->data()->alliance()->name();
}

std::string AllianceTasksAnalytics::GetTaskTarget(const Objective& objective) {
    std::string target = std::to_string(objective.targetX());
    // With a first target printed as "3" and a second one of "Arena" the result is "3+Arena"; with
    // an empty second one it is "3", without a trailing plus.
    if (!objective.targetY().empty()) target += "+" + objective.targetY();
    return target;
}

// Common opening of the two task events. It empties the parameters, so anything specific to an
// event, such as its rewards, has to be added afterwards.
void AllianceTasksAnalytics::StartTask(const char* event, const Objective& objective) {
    m_EventName = event;
    m_Parameters.Clear();
    m_Parameters.Set("player_id", playerId());
    m_Parameters.Set("task_id", objective.objectiveAnalyticName());
    m_Parameters.Set("task_target", GetTaskTarget(objective));
    m_Parameters.Set("aliance_name", allianceName());
}

// The limit counts the formatter's pairs: of 23 pairs those at index 0 to 19 are set and the last
// three are dropped. It adds to the parameters without clearing them.
void AllianceTasksAnalytics::AddRewards(const std::vector<Engine::Ref<GameReward>>& rewards) {
    constexpr size_t kShownRewards = 20;
    const AnalyticPairs formatted = AnalyticsEventFormating::GetRewardsFormattedData(rewards);
    for (size_t i = 0; i < formatted.size() && i < kShownRewards; ++i)
        m_Parameters.Set(formatted[i].first, formatted[i].second);
}

void AllianceTasksAnalytics::OnAllianceTaskCompleted(const UpdateAllianceTaskCommand& command) {
    const auto& objective = command.objective;
    // Updates also arrive for tasks still in progress; only a completed objective goes further.
    if (!objective || !objective->isCompleted()) return;
    StartTask("aliance_task_completed", *objective);
    ReportEvent();
    // The detailed event is already sent at this point. The general one needs the task's
    // difficulty, so an objective with another kind of game mode data, or none, ends here.
    const auto task = objective->gameModeData().As<Alliances::AllianceTaskObjectiveData>();
    if (!task) return;
    // This event carries its own list of pairs and names its own site, so it does not depend on
    // m_Parameters or on useForSites.
    m_EventAggregator.Publish(Engine::New<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        "alliance_tasks_completion",
        AnalyticPairs{{"player_level", AnalyticsPlayerLevel(m_PlayerManager)},
                      {"task_id", objective->objectiveAnalyticName()},
                      {"task_difficulty",
                       Engine::TypeOf<Alliances::TaskDifficulty>().EnumName(static_cast<int64_t>(task->difficulty()))}},
        AnalyticSites::Vantor));
}

void AllianceTasksAnalytics::OnAllianceRewardClaimed(const ClaimAllianceTaskCommand& command) {
    if (!command.objective) return;
    StartTask("aliance_task_reward_claimed", *command.objective);
    AddRewards(command.objective->rewards());
    ReportEvent();
}

// Publishes the whole formatted reward list, without the limit of twenty that AddRewards applies,
// and leaves the shared parameters alone.
void AllianceTasksAnalytics::OnAllianceRewardClaimedGeneralReport(const ClaimAllianceTaskCommand& command) {
    if (!command.objective) return;
    m_EventAggregator.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>(
        "alliance_tasks", AnalyticsEventFormating::GetRewardsFormattedData(command.objective->rewards())));
}

// A tier has no objective, so StartTask cannot be used; the event name, the clearing and the
// player and alliance keys are repeated here and must stay in step with it.
void AllianceTasksAnalytics::OnAllianceTaskTierClaimed(const ClaimAllianceTasksTierCommand& command) {
    if (!command.taskTier) return;
    m_EventName = "aliance_task_tier_reward_claimed";
    m_Parameters.Clear();
    m_Parameters.Set("player_id", playerId());
    m_Parameters.Set("aliance_name", allianceName());
    m_Parameters.Set("tier", command.taskTier->tierNumber());
    AddRewards(command.taskTier->rewards());
    ReportEvent();
}

// The counterpart of the task claim's general report, told apart from it by the source
// "alliance_tasks_tier".
void AllianceTasksAnalytics::OnAllianceTaskTierClaimedGeneralReport(const ClaimAllianceTasksTierCommand& command) {
    if (!command.taskTier) return;
    m_EventAggregator.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>(
        "alliance_tasks_tier", AnalyticsEventFormating::GetRewardsFormattedData(command.taskTier->rewards())));
}

}  // namespace Kelvo
