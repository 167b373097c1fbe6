#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class BuyBlackMarketItemCommand;
class BuyCycleStoreItemCommand;
class PlayerManager;

/// Every purchase in the token and currency stores, as it is buffered for the server.
class StorePurchaseAnalytics : public AnalyticsBase {
public:
    StorePurchaseAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                           Engine::Ref<PlayerManager> playerManager);
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }
    using AnalyticsBase::ReportEvent;
    void ReportEvent(const std::string& store, const std::string& currencyType, int32_t currencyAmount,
                     const std::string& rewardId, int32_t rewardAmount);

    static constexpr const char* CurrencyTypeGold = "gold";
    static constexpr const char* CurrencyTypeBucks = "bucks";
    static constexpr const char* CurrencyTypeTokens = "tokens";

private:
    template <class T>
    void ListenToTokenStore(Tarnwick::Core::EventAggregator& events, const char* store);
    /// The black market takes gold or bucks: the larger price is the one paid, bucks on a tie.
    void ReportBlackMarket(const BuyBlackMarketItemCommand& command);
    /// The event stores take tokens or gold: the larger price is the one paid, gold on a tie.
    void ReportCycleStore(const std::string& store, const BuyCycleStoreItemCommand& command);

    Tarnwick::Core::EventAggregator& m_EventAggregator;
    Engine::Ref<PlayerManager> m_PlayerManager;
};

}  // namespace Kelvo
