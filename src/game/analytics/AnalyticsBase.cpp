/*
 * Builds the parts that events share and hands finished events to the manager. A reporter calls
 * StartWithCommonKeys first, since that clears the reused map, then adds its own parameters and
 * calls ReportEvent.
 */
#include "game/analytics/AnalyticsBase.h"

#include "engine/core/Log.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/Device.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/session/SessionAnalytics.h"

namespace Kelvo {

void AnalyticsBase::ReportEvent() { manager.ReportCustomEvent(m_EventName, m_Parameters, useForSites()); }

void AnalyticsBase::StartWithCommonKeys(const Engine::Ref<SessionAnalytics>& session) {
    m_Parameters.Clear();
    m_Parameters.Set("player_id", manager.playerId());
    m_Parameters.Set("os", Engine::Device::facts().system);
    m_Parameters.Set("event_timestamp", Engine::Calendar::gameSeconds());
    m_Parameters.Set("session_id", SessionAnalytics::IdOf(session));
}

// Set is used, so pairs whose keys format to the same name share one entry and the last one wins.
void AnalyticsBase::FillParametersWithRewards(const AnalyticPairs& eventRewardsData) {
    for (size_t index = 0; index < eventRewardsData.size() && index < kMaxRewards; ++index)
        m_Parameters.Set(AnalyticsEventFormating::RewardKeyFormat(eventRewardsData[index].first),
                         AnalyticsEventFormating::RewardValueFormat(eventRewardsData[index].second));
    // The warning's text spells out the limit, so it must change together with kMaxRewards.
    if (eventRewardsData.size() > kMaxRewards)
        Engine::Log::Warning("Analytics Couldn't fit rewards to {}: rewards amount = {}/15", m_EventName,
                             eventRewardsData.size());
}

}  // namespace Kelvo
