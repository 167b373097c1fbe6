#include "game/analytics/social/AllianceAnalytics.h"

#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

AllianceAnalytics::AllianceAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                                     Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session)
    // The alliance token is the currency of the alliance shop.
    : ShopAnalytics(analyticsManager, std::move(playerManager), std::move(session),
                    {"alliance_shop_purchase", "currency_spent", "AllianceToken", "alliance_shop_restock",
                     "currency_spent", true}) {
    HearShop<BuyAllianceStoreItemCommand, RestockAllianceStoreAction, RestockAllianceStoreWithAdAction>(events);
}

}  // namespace Kelvo
