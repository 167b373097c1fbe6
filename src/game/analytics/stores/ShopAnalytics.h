#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsBase.h"

namespace Kelvo {

class BuyStoreItemCommand;
class PlayerManager;
class SessionAnalytics;

/// The names under which one shop reports its purchases and restocks.
struct ShopEventNames {
    const char* purchaseEvent;
    /// The key of the tokens a purchase spent.
    const char* purchaseSpentKey;
    /// The name of the currency a purchase spent, sent before the amount; none to leave it out.
    const char* purchaseCurrencyType;
    const char* restockEvent;
    /// The key of the currency a restock spent.
    const char* restockSpentKey;
    /// Whether a restock tells whether it was paid by an ad.
    bool restockTellsAd;
};

/// A shop's purchases, as they are buffered, and its restocks, once the server has accepted them.
class ShopAnalytics : public AnalyticsBase {
public:
    AnalyticSites useForSites() const override { return AnalyticSites::Firebase; }

protected:
    ShopAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<PlayerManager> playerManager,
                  Engine::Ref<SessionAnalytics> session, ShopEventNames names);

    /// Hears the shop's purchase command, its paid restock and its restock by ad, in this order.
    template <class Purchase, class Restock, class RestockByAd>
    void HearShop(Tarnwick::Core::EventAggregator& events) {
        Hear<Tarnwick::Core::CommandAdded<Purchase>>(events,
                                                     [this](const Tarnwick::Core::CommandAdded<Purchase>& added) {
                                                         if (added.command()) OnPurchase(*added.command());
                                                     });
        HearRestocks<Restock, RestockByAd>(events);
    }
    template <class Restock, class RestockByAd>
    void HearRestocks(Tarnwick::Core::EventAggregator& events) {
        Hear<Restock>(events, [this](const Restock& action) {
            if (action.isSuccess())
                OnRestock(action.currencySpent, action.hasUnlimitedRestocks ? -1 : action.restocksAvailable);
        });
        Hear<RestockByAd>(events, [this](const RestockByAd& action) {
            if (action.isSuccess()) OnRestock(std::nullopt, action.restocksAvailable);
        });
    }
    /// Called before a paid restock is sent.
    virtual void OnPaidRestock(float) {}

    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<SessionAnalytics> m_SessionAnalytics;

private:
    void OnPurchase(const BuyStoreItemCommand& command);
    /// `spent` is none for a restock paid by an ad.
    void OnRestock(std::optional<float> spent, int32_t restocksAvailable);

    ShopEventNames m_Names;
};

}  // namespace Kelvo
