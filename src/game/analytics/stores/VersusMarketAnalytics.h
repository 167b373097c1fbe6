#pragma once
#include "game/analytics/stores/ShopAnalytics.h"

namespace Kelvo {

/// The versus shop's purchases and restocks.
class VersusMarketAnalytics : public ShopAnalytics {
public:
    VersusMarketAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                          Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session);
};

}  // namespace Kelvo
