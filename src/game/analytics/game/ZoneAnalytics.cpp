/*
 * Reports quick wins and what happens around the dark zone: store restocks, store purchases and
 * resets. The constructor registers two groups of handlers, which work independently of each
 * other. A quick win formats its rewards once and uses them both in its own event and in a
 * separate rewards event. In counts of what is left, -1 means no limit, so it must not be read as
 * a number of restocks or resets.
 */
#include "game/analytics/game/ZoneAnalytics.h"

#include "game/analytics/AnalyticsEventFormating.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/modes/zones/dark-zone/DarkZoneData.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/data/DataActions.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

namespace {

using GeneralEventAnalytics::GeneralAnalytcisDataWithRewards;
using GeneralEventAnalytics::GeneralMetaAnalyticsData;
using GeneralEventAnalytics::GeneralSessionAnalyticsData;

}  // namespace

ZoneAnalytics::ZoneAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager,
                             Engine::Ref<DarkZoneManager> darkZone)
    : AnalyticsSource(events, std::move(playerManager)), m_DarkZone(std::move(darkZone)) {
    ListenToQuickWins();
    ListenToDarkZone();
}

// Keeps the same five keys as a campaign mission would need and fills each with one shared value,
// so the field is present in a daily operation's event too.
std::string ZoneAnalytics::NoCampaignMission() {
    const Engine::Json none("null");
    return AnalyticsEventFormating::GetStructureFormat(
        {{"difficulty", none}, {"world", none}, {"district", none}, {"mission", none}, {"mission_type", none}});
}

void ZoneAnalytics::ListenToQuickWins() {
    OnCommand<QuickWinDailyOpCommand>([this](const QuickWinDailyOpCommand& command) {
        // Formatted once, so the quick win and the rewards event below carry the same pairs.
        const AnalyticPairs rewards = AnalyticsEventFormating::GetRewardsFormattedData(command.receivedRewards);
        // The mode is fixed here because this command is always a daily operation. The filler goes
        // into "mission_id" and the operation's own structure into "ops_id".
        Publish<GeneralAnalytcisDataWithRewards>("quick_win", rewards,
                                                 AnalyticPairs{{"mode", "daily_ops"},
                                                               {"tickets_spent", command.ticketCost},
                                                               {"mission_id", NoCampaignMission()},
                                                               {"ops_id", command.dailyOpStructureAnalyticInfo}});
        SentRewardsEvent("quick_win", rewards);
    });
    // The general quick win names its own mode and brings both ids already formatted, so nothing
    // is filled in here.
    OnCommand<QuickWinCommand>([this](const QuickWinCommand& command) {
        const AnalyticPairs rewards = AnalyticsEventFormating::GetRewardsFormattedData(command.receivedRewards);
        Publish<GeneralAnalytcisDataWithRewards>("quick_win", rewards,
                                                 AnalyticPairs{{"mode", command.missionMode},
                                                               {"tickets_spent", command.ticketCost},
                                                               {"mission_id", command.missionIdFormattedString},
                                                               {"ops_id", command.dailyOpIdFormattedString}});
        // Adds a short event with the player level, in which the ticket price takes the place of
        // the cost.
        Publish<GeneralMetaAnalyticsData>("quick_win", PlayerLevel(), command.ticketCost);
        SentRewardsEvent("quick_win", rewards);
    });
}

void ZoneAnalytics::ListenToDarkZone() {
    // With unlimited restocks the stored number is ignored and -1 is sent; with 3 left, 3 is sent.
    OnSuccess<RestockDarkZoneStoreAction>([this](const RestockDarkZoneStoreAction& action) {
        Publish<GeneralSessionAnalyticsData>(
            "dark_zone_shop_restock",
            AnalyticPairs{{"currency_spent", action.currencySpent},
                          {"restocks_available", action.hasUnlimitedRestocks ? -1 : action.restocksAvailable},
                          {"response_time", AnalyticsEventFormating::ResponseTime(action.startActionTime)}});
    });
    // The restock by ad has its own event name and sends its count directly, with no case for
    // unlimited restocks.
    OnSuccess<RestockDarkZoneStoreWithAdAction>([this](const RestockDarkZoneStoreWithAdAction& action) {
        Publish<GeneralSessionAnalyticsData>(
            "dark_zone_shop_restock_with_ad",
            AnalyticPairs{{"currency_spent", action.currencySpent},
                          {"restocks_available", action.restocksAvailable},
                          {"response_time", AnalyticsEventFormating::ResponseTime(action.startActionTime)}});
    });
    // The item goes out as the text the command already holds, next to the tokens paid for it.
    OnCommand<BuyDarkZoneItemCommand>([this](const BuyDarkZoneItemCommand& command) {
        Publish<GeneralSessionAnalyticsData>(
            "dark_zone_shop_purchase",
            AnalyticPairs{{"tokens_spent", command.tokenCost}, {"item_id", command.rewardFormattedInfo}});
    });
    OnSuccess<RefreshDarkZoneAction>([this](const RefreshDarkZoneAction& action) {
        // The action does not supply the resets left, so they are read from the manager once the
        // refresh has succeeded. The number is therefore the manager's state at that moment.
        const auto data = m_DarkZone ? m_DarkZone->data() : nullptr;
        // Missing data gives 0 and unlimited resets give -1; otherwise the remaining number is
        // sent, so 2 left is reported as 2. The null check must stay first, since the other cases
        // read the data.
        const int32_t left = !data ? 0 : data->isUnlimited() ? -1 : data->resetsRemaining();
        Publish<GeneralSessionAnalyticsData>(
            "dark_zone_reset",
            AnalyticPairs{{"currency_spent", action.cost},
                          {"resets_available", left},
                          {"response_time", AnalyticsEventFormating::ResponseTime(action.startActionTime)}});
        // The same reset again as a short event, with just the player level and the cost.
        Publish<GeneralMetaAnalyticsData>("darkzone_renew", PlayerLevel(), action.cost);
    });
}

}  // namespace Kelvo
