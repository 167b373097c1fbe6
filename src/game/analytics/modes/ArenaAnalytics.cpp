#include "game/analytics/modes/ArenaAnalytics.h"

#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

ArenaAnalytics::ArenaAnalytics(AnalyticsManager& analyticsManager, Tarnwick::Core::EventAggregator& events,
                               Engine::Ref<PlayerManager> playerManager, Engine::Ref<SessionAnalytics> session)
    : ShopAnalytics(
          analyticsManager, std::move(playerManager), std::move(session),
          {"arena_shop_purchase", "arena_tokens_spent", nullptr, "arena_shop_restock", "arena_tokens_spent", false}) {
    HearShop<BuyArenaStoreItemCommand, RestockArenaStoreAction, RestockArenaStoreWithAdAction>(events);
}

}  // namespace Kelvo
