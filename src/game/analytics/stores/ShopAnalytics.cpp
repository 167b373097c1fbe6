/*
 * Builds the purchase and restock events shared by the shops, with the event names and keys
 * supplied by the derived class. The subscriptions in the header lead into the two handlers here.
 */
#include "game/analytics/stores/ShopAnalytics.h"

#include "game/analytics/AnalyticsEventFormating.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace Kelvo {

// The names are copied as pointers, not as text, so they must point to strings that outlive this
// object, as literals do.
ShopAnalytics::ShopAnalytics(AnalyticsManager& analyticsManager, Engine::Ref<PlayerManager> playerManager,
                             Engine::Ref<SessionAnalytics> session, ShopEventNames names)
    : AnalyticsBase(analyticsManager),
      m_PlayerManager(std::move(playerManager)),
      m_SessionAnalytics(std::move(session)),
      m_Names(names) {}

void ShopAnalytics::OnPurchase(const BuyStoreItemCommand& command) {
    StartWithCommonKeys(m_SessionAnalytics);
    m_EventName = m_Names.purchaseEvent;
    if (m_Names.purchaseCurrencyType) m_Parameters.Set("currency_type", std::string(m_Names.purchaseCurrencyType));
    m_Parameters.Set(m_Names.purchaseSpentKey, command.tokenCost);
    m_Parameters.Set("item_id", AnalyticsEventFormating::GetItemId(command.rewardParam, command.rewardAmount));
    ReportEvent();
}

void ShopAnalytics::OnRestock(std::optional<float> spent, int32_t restocksAvailable) {
    StartWithCommonKeys(m_SessionAnalytics);
    m_EventName = m_Names.restockEvent;
    // What counts is whether a value is present, not its size: a paid restock that cost 0 is still
    // paid, while one by ad sends the integer 0.
    if (spent)
        m_Parameters.Set(m_Names.restockSpentKey, *spent);
    else
        m_Parameters.Set(m_Names.restockSpentKey, int32_t{0});
    // A paid restock without a limit arrives here as -1.
    m_Parameters.Set("restocks_available", restocksAvailable);
    if (m_Names.restockTellsAd) m_Parameters.Set("ad_watched", std::string(spent ? "false" : "true"));
    if (spent) OnPaidRestock(*spent);
    ReportEvent();
}

}  // namespace Kelvo
