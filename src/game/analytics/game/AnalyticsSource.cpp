/*
 * Holds the helpers of AnalyticsSource that need no template: one publishes a rewards payload, the
 * other reads the player's level.
 */
#include "game/analytics/game/AnalyticsSource.h"

#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/RewardsAnalyticsData.h"

namespace Kelvo {

void AnalyticsSource::SentRewardsEvent(const std::string& source, AnalyticPairs rewards) {
    Publish<RewardsEventAnalytics::RewardsAnalyticsData>(source, std::move(rewards));
}

int32_t AnalyticsSource::PlayerLevel() const { return AnalyticsPlayerLevel(m_PlayerManager); }

}  // namespace Kelvo
