#pragma once
#include "game/analytics/stores/ShopAnalytics.h"

namespace Kelvo {

/// The black market's restocks; a paid one is also told as a use of the meta game.
class BlackMarketAnalytics : public ShopAnalytics {
public:
    BlackMarketAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                         Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session);

private:
    void OnPaidRestock(float spent) override;

    Tarnwick::Core::EventAggregator& m_EventAggregator;
};

}  // namespace Kelvo
