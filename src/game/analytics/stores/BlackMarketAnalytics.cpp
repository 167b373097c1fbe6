/*
 * Reports the black market's purchases and restocks on top of the common shop reporting. Restocks
 * use the base class's path, which calls back into this class when one was paid for; purchases
 * have a handler of their own.
 */
#include "game/analytics/stores/BlackMarketAnalytics.h"

#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/liveops/store/blackmarket/BuyBlackMarketItemCommand.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

BlackMarketAnalytics::BlackMarketAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                           Engine::Ref<PlayerManager> playerManager,
                                           Engine::Ref<SessionAnalytics> session)
    : ShopAnalytics(analyticsManager, std::move(playerManager), std::move(session),
                    {"blackmarket_shop_purchase", "hard_currency_spent", nullptr, "blackmarket_shop_restock",
                     "hard_currency_spent", false}),
      m_EventAggregator(events) {
    // Purchases are subscribed here instead of through HearShop, because this command carries a
    // hard and a soft cost where the base handler reads a single token cost.
    Hear<Tarnwick::Core::CommandAdded<BuyBlackMarketItemCommand>>(
        events, [this](const Tarnwick::Core::CommandAdded<BuyBlackMarketItemCommand>& added) {
            if (added.command()) OnPurchase(*added.command());
        });
    HearRestocks<RestockBlackMarketStoreAction, RestockBlackMarketWithAdAction>(events);
}

void BlackMarketAnalytics::OnPurchase(const BuyBlackMarketItemCommand& command) {
    StartWithCommonKeys(m_SessionAnalytics);
    m_EventName = "blackmarket_shop_purchase";
    // Both costs are sent each time, also when one of them is 0.
    m_Parameters.Set("hard_currency_spent", command.costHard);
    m_Parameters.Set("soft_currency_spent", command.costSoft);
    m_Parameters.Set("item_id", AnalyticsEventFormating::GetItemId(command.rewardParam, command.rewardAmount));
    ReportEvent();
}

// The base class calls this after filling the restock event but before sending it, so m_Parameters
// must not be changed here. The cast drops any fraction: 49.9 becomes 49.
void BlackMarketAnalytics::OnPaidRestock(float spent) {
    m_EventAggregator.Publish(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
        "black_market_reroll", AnalyticsPlayerLevel(m_PlayerManager), static_cast<int32_t>(spent)));
}

}  // namespace Kelvo
