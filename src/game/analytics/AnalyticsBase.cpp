#include "game/analytics/AnalyticsBase.h"

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/AnalyticsManager.h"

namespace Kelvo {

void AnalyticsBase::ReportEvent() { manager.ReportCustomEvent(m_EventName, m_Parameters, useForSites()); }

void AnalyticsBase::FillParametersWithRewards(const AnalyticPairs& eventRewardsData) {
    for (size_t index = 0; index < eventRewardsData.size() && index < kMaxRewards; ++index)
        m_Parameters.Set(AnalyticsEventFormating::RewardKeyFormat(eventRewardsData[index].first),
                         AnalyticsEventFormating::RewardValueFormat(eventRewardsData[index].second));
    if (eventRewardsData.size() > kMaxRewards)
        Engine::Log::Warning("Analytics Couldn't fit rewards to {}: rewards amount = {}/15", m_EventName,
                             eventRewardsData.size());
}

}  // namespace Kelvo
