#include "game/analytics/game/AnalyticsSource.h"

#include "game/analytics/RewardsAnalyticsData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

void AnalyticsSource::SentRewardsEvent(const std::string& source, AnalyticPairs rewards) {
    Publish<RewardsEventAnalytics::RewardsAnalyticsData>(source, std::move(rewards));
}

int32_t AnalyticsSource::PlayerLevel() const {
    return m_PlayerManager && m_PlayerManager->data() ? m_PlayerManager->data()->levelIndex() + 1 : 1;
}

}  // namespace Kelvo
