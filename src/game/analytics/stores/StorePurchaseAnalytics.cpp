/*
 * Turns store buy commands into analytics as they are added. The constructor subscribes one
 * listener per command type, and each listener picks a store name, a currency and a price before
 * calling the five-argument ReportEvent. That method reports the purchase twice: as a
 * "store_slot_purchased" event published on the aggregator for Vantor, and as "store_purchase"
 * through the inherited reporter. The event name and parameters live in members shared by all the
 * listeners, so each report refills them before sending.
 */
#include "game/analytics/stores/StorePurchaseAnalytics.h"

#include "game/analytics/AnalyticsEventFormating.h"

#include <algorithm>
#include <cctype>

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsPlayerLevel.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/liveops/events/cycles/EventCycleCommands.h"
#include "game/liveops/store/blackmarket/BuyBlackMarketItemCommand.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace Kelvo {

using AnalyticsEventFormating::LowerName;

StorePurchaseAnalytics::StorePurchaseAnalytics(AnalyticsManager& analyticsManager,
                                               Tarnwick::Core::EventAggregator& events,
                                               Engine::Ref<PlayerManager> playerManager)
    : AnalyticsBase(analyticsManager), m_EventAggregator(events), m_PlayerManager(std::move(playerManager)) {
    // These listeners capture `this`, so this object has to outlive their subscriptions.
    ListenToTokenStore<BuyDarkZoneItemCommand>(events, "darkzone");
    Hear<Tarnwick::Core::CommandAdded<BuyBlackMarketItemCommand>>(
        events, [this](const Tarnwick::Core::CommandAdded<BuyBlackMarketItemCommand>& added) {
            ReportBlackMarket(*added.command());
        });
    ListenToTokenStore<BuyArenaStoreItemCommand>(events, "arena");
    ListenToTokenStore<BuyVersusStoreItemCommand>(events, "versus");
    ListenToTokenStore<BuyAllianceStoreItemCommand>(events, "alliance");
    // The two event stores build their store name from the command, by faction or by theme, so the
    // name has to be worked out per purchase and cannot be fixed at subscription as "arena" is.
    Hear<Tarnwick::Core::CommandAdded<BuyEventStoreItemCommand>>(
        events, [this](const Tarnwick::Core::CommandAdded<BuyEventStoreItemCommand>& added) {
            ReportCycleStore("faction_store_" + LowerName(added.command()->faction), *added.command());
        });
    Hear<Tarnwick::Core::CommandAdded<BuySecondaryEventStoreItemCommand>>(
        events, [this](const Tarnwick::Core::CommandAdded<BuySecondaryEventStoreItemCommand>& added) {
            ReportCycleStore("event_store_" + LowerName(added.command()->theme), *added.command());
        });
}

template <class T>
void StorePurchaseAnalytics::ListenToTokenStore(Tarnwick::Core::EventAggregator& events, const char* store) {
    // The lambda keeps `store` as a bare pointer, which holds because the constructor passes
    // string literals; a temporary string's buffer would dangle by the time a command arrives.
    Hear<Tarnwick::Core::CommandAdded<T>>(events, [this, store](const Tarnwick::Core::CommandAdded<T>& added) {
        const T& command = *added.command();
        ReportEvent(store, CurrencyTypeTokens, command.tokenCost, command.rewardId, command.rewardAmount);
    });
}

void StorePurchaseAnalytics::ReportBlackMarket(const BuyBlackMarketItemCommand& command) {
    // A command with costHard 50 and costSoft 0 reports 50 gold; one with 0 and 2000 reports 2000
    // bucks.
    const bool gold = command.costHard > command.costSoft;
    ReportEvent("black_market", gold ? CurrencyTypeGold : CurrencyTypeBucks, gold ? command.costHard : command.costSoft,
                command.rewardId, command.rewardAmount);
}

void StorePurchaseAnalytics::ReportCycleStore(const std::string& store, const BuyCycleStoreItemCommand& command) {
    const bool tokens = command.tokenPrice > command.costHard;
    ReportEvent(store, tokens ? CurrencyTypeTokens : CurrencyTypeGold, tokens ? command.tokenPrice : command.costHard,
                command.rewardId, command.rewardAmount);
}

void StorePurchaseAnalytics::ReportEvent(const std::string& store, const std::string& currencyType,
                                         int32_t currencyAmount, const std::string& rewardId, int32_t rewardAmount) {
    m_EventName = "store_purchase";
    // Clearing comes before filling, so no parameter of an earlier purchase stays in the shared
    // set.
    m_Parameters.Clear();
    m_Parameters.Set("store", store);
    m_Parameters.Set("currency_type", currencyType);
    m_Parameters.Set("currency_amount", currencyAmount);
    m_Parameters.Set("item_id", rewardId);
    m_Parameters.Set("amount", rewardAmount);
    m_EventAggregator.Publish(Engine::New<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        "store_slot_purchased",
        AnalyticPairs{
            {"player_level", AnalyticsPlayerLevel(m_PlayerManager)}, {"store_name", store}, {"slot_id", rewardId}},
        AnalyticSites::Vantor));
    // The inherited overload takes no arguments, so the name and parameters above must be complete
    // by now.
    ReportEvent();
}

}  // namespace Kelvo
