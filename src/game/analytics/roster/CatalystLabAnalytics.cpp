/*
 * Turns one catalyst fusion command into three pieces of analytics: the currency spent, the reward
 * gained and a summary of the fusion. The spending and the summary are sent from here through
 * m_EventName and m_Parameters, while the gain is published on the event bus as rewards data. All
 * three take their ids and amounts from the command, so no manager is asked about the fusion.
 */
#include "game/analytics/roster/CatalystLabAnalytics.h"

#include <vector>

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {

CatalystLabAnalytics::CatalystLabAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                           Engine::Ref<PlayerManager> playerManager,
                                           Engine::Ref<SessionAnalytics> session)
    : AnalyticsBase(analyticsManager),
      m_EventAggregator(events),
      m_PlayerManager(std::move(playerManager)),
      m_SessionAnalytics(std::move(session)) {
    // Reacts when the command is added to the buffer, so the reports do not wait for a server
    // reply.
    Hear<Tarnwick::Core::CommandAdded<FuseCatalystCommand>>(
        events, [this](const Tarnwick::Core::CommandAdded<FuseCatalystCommand>& added) {
            if (added.command()) OnCatalystFused(*added.command());
        });
}

void CatalystLabAnalytics::OnCatalystFused(const FuseCatalystCommand& command) {
    // The spent and crafted pairs share the same parameter types, a string and an integer, so
    // swapping them would compile and report the fusion backwards.
    CatalystFusionOutflowReport(command.spendCatalystInfo, command.spendAmountInfo);
    CatalystFuseRewardGainedReport(command.craftedCatalystInfo, command.craftedAmountInfo);
    CatalystFusionReport(command.craftedCatalystInfo, command.craftedAmountInfo, command.spendCatalystInfo,
                         command.spendAmountInfo);
}

void CatalystLabAnalytics::CatalystFusionOutflowReport(const std::string& spendCatalyst, int32_t spendAmount) {
    m_EventName = "currency_outflow";
    // The common keys come first and the fusion's own follow, so sink, currency and amount are in
    // place when the event is reported.
    StartWithCommonKeys(m_SessionAnalytics);
    m_Parameters.Set("sink", "catalyst_fusion");
    m_Parameters.Set("currency_id", spendCatalyst);
    m_Parameters.Set("amount", spendAmount);
    ReportEvent();
}

void CatalystLabAnalytics::CatalystFuseRewardGainedReport(const std::string& craftedCatalyst, int32_t craftedAmount) {
    // The crafted catalyst is wrapped in a reward record of type Card, because the formatter takes
    // a list of rewards. Two crafted cards become one record with an amount of 2. This step leaves
    // m_EventName and m_Parameters untouched.
    auto reward = Engine::New<DatabaseReward>();
    reward->param = craftedCatalyst;
    reward->type = RewardType::Card;
    reward->amount = craftedAmount;
    m_EventAggregator.Publish(Engine::New<RewardsEventAnalytics::RewardsAnalyticsData>(
        "catalyst_fusion",
        AnalyticsEventFormating::GetRewardsFormattedData(std::vector<Engine::Ref<DatabaseReward>>{reward})));
}

void CatalystLabAnalytics::CatalystFusionReport(const std::string& craftedCatalyst, int32_t craftedAmount,
                                                const std::string& spendCatalyst, int32_t spendAmount) {
    m_EventName = "catalyst_fused";
    // Drops the sink and currency keys left by the spending report, which ran just before on the
    // same parameters.
    m_Parameters.Clear();
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("catalyst_created", craftedCatalyst);
    m_Parameters.Set("amount", craftedAmount);
    m_Parameters.Set("catalyst_used", spendCatalyst);
    m_Parameters.Set("catalyst_amount", spendAmount);
    ReportEvent();
}

}  // namespace Kelvo
