#pragma once
#include "game/analytics/stores/ShopAnalytics.h"

namespace Kelvo {

/// The alliance shop's purchases and restocks.
class AllianceAnalytics : public ShopAnalytics {
public:
    AllianceAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                      Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session);
};

}  // namespace Kelvo
