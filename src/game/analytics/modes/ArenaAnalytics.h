#pragma once
#include "game/analytics/stores/ShopAnalytics.h"

namespace Kelvo {

/// The arena shop's purchases and restocks.
class ArenaAnalytics : public ShopAnalytics {
public:
    ArenaAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                   Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session);
};

}  // namespace Kelvo
