#pragma once
#include "game/analytics/stores/ShopAnalytics.h"

namespace Kelvo {

class BuyBlackMarketItemCommand;

/// The black market's purchases, as they are buffered, and its restocks; a paid restock is also told as a use of
/// the meta game.
class BlackMarketAnalytics : public ShopAnalytics {
public:
    BlackMarketAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                         Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session);

private:
    void OnPurchase(const BuyBlackMarketItemCommand& command);
    void OnPaidRestock(float spent) override;

    Tarnwick::Core::EventAggregator& m_EventAggregator;
};

}  // namespace Kelvo
