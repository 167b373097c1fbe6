#include "game/analytics/stores/BlackMarketAnalytics.h"

#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

BlackMarketAnalytics::BlackMarketAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                           Engine::Ref<PlayerManager> playerManager,
                                           Engine::Ref<SessionAnalytics> session)
    : ShopAnalytics(analyticsManager, std::move(playerManager), std::move(session),
                    {"blackmarket_shop_purchase", "hard_currency_spent", nullptr, "blackmarket_shop_restock",
                     "hard_currency_spent", false}),
      m_EventAggregator(events) {
    HearRestocks<RestockBlackMarketAction, RestockBlackMarketWithAdAction>(events);
}

void BlackMarketAnalytics::OnPaidRestock(float spent) {
    m_EventAggregator.Publish(Engine::New<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
        "black_market_reroll", AnalyticsPlayerLevel(m_PlayerManager), static_cast<int32_t>(spent)));
}

}  // namespace Kelvo
