/*
 * Sets up the shared shop analytics for the versus shop, handing the base its event and parameter
 * names and subscribing it to the shop's commands.
 */
#include "game/analytics/stores/VersusMarketAnalytics.h"

#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

VersusMarketAnalytics::VersusMarketAnalytics(AnalyticsManager& analyticsManager,
                                             Tarnwick::Core::EventAggregator& events,
                                             Engine::Ref<PlayerManager> playerManager,
                                             Engine::Ref<SessionAnalytics> session)
    : ShopAnalytics(
          analyticsManager, std::move(playerManager), std::move(session),
          {"versus_shop_purchase", "token_spent", nullptr, "versus_shop_restock", "hard_currency_spent", false}) {
    // BuyVersusStoreItemCommand is also heard by StorePurchaseAnalytics, so changing it affects
    // both reports.
    HearShop<BuyVersusStoreItemCommand, RestockVersusStoreAction, RestockVersusStoreActionWithAd>(events);
}

}  // namespace Kelvo
