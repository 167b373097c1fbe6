/*
 * Publishes store purchases and restocks, and calls a VIP level change directly, to check what the
 * store reporters send. Buy and Restock build the input; the manager's calls land in phone and are
 * flattened by Purchases, while payloads published on the bus are caught by subscriptions. The two
 * channels have no common log, so subscribers note the number of calls made so far, and that
 * number shows which came first. StorePurchaseAnalytics is tested apart from the shops' own
 * reporters, since the same purchase commands interest both.
 */
#include <gtest/gtest.h>

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsReceivers.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/analytics/modes/ArenaAnalytics.h"
#include "game/analytics/social/AllianceAnalytics.h"
#include "game/analytics/stores/BlackMarketAnalytics.h"
#include "game/analytics/stores/StorePurchaseAnalytics.h"
#include "game/analytics/stores/VipLevelAnalytics.h"
#include "game/liveops/events/cycles/EventCycleCommands.h"
#include "game/liveops/store/blackmarket/BuyBlackMarketItemCommand.h"
#include "game/start/server/commands/stores/StoreCommands.h"
#include "game/start/server/stores/StoreRestockActions.h"

namespace Kelvo {

namespace {

class StoreReportersTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = MakeAnalyticsManager(consent, phone);
        consent->GiveConsent(7);
        subscription = bus->Subscribe<GeneralEventAnalytics::GeneralSessionAnalyticsData>(
            this, [this](const Engine::Ref<GeneralEventAnalytics::GeneralSessionAnalyticsData>& data) {
                // The number at the end is the count of calls already sent, not the slot. Reading
                // value 1 with at means that a payload with fewer than two values throws.
                announced.push_back(data->name + " " + data->values.at(1).second.Text() + " " +
                                    std::to_string(phone->calls().size()));
            });
    }
    // Wraps the command in CommandAdded, the form in which the reporters hear it. The arguments
    // are passed on as plain names and never moved from, so one reward can serve many purchases.
    template <class T, class... Arguments>
    void Buy(Arguments&&... arguments) {
        bus->Publish(Engine::New<Tarnwick::Core::CommandAdded<T>>(Engine::New<T>(arguments...)));
    }
    /// Each "store_purchase" as its store, currency type, amount and item id.
    std::vector<std::string> Purchases(size_t skipped = 0) const {
        // Takes all calls, whatever their name, and leaves out the first skipped values of each. A
        // call with no more values than that gives its name alone.
        std::vector<std::string> lines;
        for (const auto& call : phone->calls()) {
            std::string line = call.name;
            const auto& items = call.parameters.items();
            for (size_t i = skipped; i < items.size(); ++i) {
                const auto& value = items[i].items()[2];
                line += " " + (value.kind() == Engine::JsonKind::String ? value.AsString() : value.Dump());
            }
            lines.push_back(line);
        }
        return lines;
    }

    Engine::Ref<FixedConsent> consent = Engine::New<FixedConsent>();
    Engine::Ref<Receivers> phone = Engine::New<Receivers>();
    Engine::Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    Engine::Ref<AnalyticsManager> manager;
    Engine::Disposable subscription;
    std::vector<std::string> announced;
};

/// A restock the server accepted.
template <class T>
Engine::Ref<T> Restock(float spent, int32_t left, bool unlimited = false) {
    // The fields are filled directly instead of from a reply, so a test can choose each
    // combination of price and restocks left.
    auto action = Engine::New<T>();
    action->currencySpent = spent;
    action->restocksAvailable = left;
    action->hasUnlimitedRestocks = unlimited;
    return action;
}

/// The milestones as they are sent, whatever site they go to.
class HeardVipLevels : public VipLevelAnalytics {
public:
    using VipLevelAnalytics::VipLevelAnalytics;
    // The event's name has to be read at this moment, because one reporter goes through several
    // milestones in a single call.
    void ReportEvent() override { sent.push_back(eventName()); }
    std::vector<std::string> sent;
};

}  // namespace

TEST_F(StoreReportersTest, EachStoreReportsWhatWasPaidAndAnnouncesTheSlotFirst) {
    StorePurchaseAnalytics reporter(*manager, *bus, {});
    const BuyStoreItemCommand::Reward card{RewardType::Card, "hero_7", 3};
    Buy<BuyDarkZoneItemCommand>(0, 40, card);
    // The black market takes bucks first and gold second: 500 and 0 are told as 500 bucks, and 0
    // and 30 on the next line as 30 gold.
    Buy<BuyBlackMarketItemCommand>(0, 500, 0, card);
    Buy<BuyBlackMarketItemCommand>(1, 0, 30, card);
    Buy<BuyBlackMarketItemCommand>(2, 20, 20, card);
    // This reward has no id, so its type, Soft, is sent in the place of the item id.
    Buy<BuyArenaStoreItemCommand>(1, 25, BuyStoreItemCommand::Reward{RewardType::Soft, "", 500});
    // For the event stores the first price is in tokens and the second in gold, so 120 and 0 are
    // told as 120 tokens. The faction becomes part of the store's name in lower case.
    Buy<BuyEventStoreItemCommand>(2, 120, 0, Faction::IvoryTower, card);
    Buy<BuyEventStoreItemCommand>(3, 30, 30, Faction::Agents, card);
    Buy<BuySecondaryEventStoreItemCommand>(4, 0, 15, CycleTheme::LunarNewYear, card);
    EXPECT_EQ(Purchases(), (std::vector<std::string>{
                               "store_purchase darkzone tokens 40 hero_7 3",
                               "store_purchase black_market bucks 500 hero_7 3",
                               "store_purchase black_market gold 30 hero_7 3",
                               "store_purchase black_market bucks 20 hero_7 3",
                               "store_purchase arena tokens 25 Soft 500",
                               "store_purchase faction_store_ivorytower tokens 120 hero_7 3",
                               "store_purchase faction_store_agents gold 30 hero_7 3",
                               "store_purchase event_store_lunarnewyear gold 15 hero_7 3",
                           }))
        << "the larger price is paid; a tie is bucks in the black market, gold in the event stores";
    // Asserted rather than expected, because the lines below index into the list.
    ASSERT_EQ(announced.size(), 8u);
    EXPECT_EQ(announced[0], "store_slot_purchased darkzone 0") << "announced before the purchase is sent";
    // Here 1 counts the dark zone purchase already sent; the slot bought was 0. The second
    // announcement thus comes after the first purchase and before its own.
    EXPECT_EQ(announced[1], "store_slot_purchased black_market 1");
    // A purchase published after this must leave the count at the 8 sent before.
    reporter.Dispose();
    Buy<BuyVersusStoreItemCommand>(5, 1, card);
    EXPECT_EQ(phone->calls().size(), 8u) << "nothing is heard once disposed";
}

TEST_F(StoreReportersTest, ShopsReportPurchasesAndRestocksUnderTheirOwnNames) {
    ArenaAnalytics arena(*manager, *bus, {}, {}, {});
    AllianceAnalytics alliance(*manager, *bus, {});
    BlackMarketAnalytics blackMarket(*manager, *bus, {}, {});
    std::vector<std::string> meta;
    // Notes only how many calls had been made when the meta payload arrived, as its place in the
    // sequence is what matters.
    auto metaSubscription = bus->Subscribe<GeneralEventAnalytics::GeneralMetaAnalyticsData>(
        this, [&](const Engine::Ref<GeneralEventAnalytics::GeneralMetaAnalyticsData>&) {
            meta.push_back(std::to_string(phone->calls().size()));
        });
    Buy<BuyAllianceStoreItemCommand>(0, 45, BuyStoreItemCommand::Reward{RewardType::Card, "hero_7", 3});
    // Two restocks are left, but the unlimited flag takes precedence and -1 is sent in their
    // place.
    bus->Publish(Restock<RestockArenaStoreAction>(20.0f, 2, true));
    // An ad costs nothing, and its price is sent as the integer 0, while a paid restock keeps its
    // decimal form, 20.0.
    bus->Publish(Restock<RestockArenaStoreWithAdAction>(0, 1));
    bus->Publish(Restock<RestockAllianceStoreWithAdAction>(0, 4));
    bus->Publish(Restock<RestockBlackMarketStoreAction>(20.0f, 3));
    // The shop's own event tells both prices, gold 20 and then bucks 100, instead of only the
    // larger one. The empty reward id also stays empty here and is not replaced by the type.
    Buy<BuyBlackMarketItemCommand>(1, 100, 20, BuyStoreItemCommand::Reward{RewardType::Soft, "", 500});
    // The common keys (player, system, time; the session's id is none here) come first, then the shop's own.
    EXPECT_EQ(Purchases(3), (std::vector<std::string>{
                                R"(alliance_shop_purchase AllianceToken 45 [{"id":"hero_7","amount":3}])",
                                "arena_shop_restock 20.0 -1",
                                "arena_shop_restock 0 1",
                                "alliance_shop_restock 0 4 true",
                                "blackmarket_shop_restock 20.0 3",
                                R"(blackmarket_shop_purchase 20 100 [{"id":"","amount":500}])",
                            }))
        << "unlimited restocks are -1; an ad's restock spent the integer 0";
    // Four calls come before it: the alliance purchase, two arena restocks and the alliance
    // restock. A single entry also shows that none of those raised a meta payload.
    EXPECT_EQ(meta, (std::vector<std::string>{"4"})) << "the reroll is told before the black market's restock";
}

TEST_F(StoreReportersTest, EachVipMilestonePassedIsSentOnceLowestFirst) {
    HeardVipLevels reporter(*manager, *bus, {});
    // Each case gives the old and the new level. From 4 to 11 passes 5, 7 and 10; from 15 to 16
    // passes none; from 0 to 1 shows that a milestone equal to the new level counts.
    const std::vector<std::pair<std::pair<int, int>, std::vector<std::string>>> cases = {
        {{4, 11}, {"vip_level_5_reached", "vip_level_7_reached", "vip_level_10_reached"}},
        {{15, 16}, {}},
        {{0, 1}, {"vip_level_1_reached"}},
        {{2, 3}, {"vip_level_3_reached"}},
    };
    for (const auto& [levels, expected] : cases) {
        // The same reporter serves all cases, so the names of the previous case must go first.
        reporter.sent.clear();
        // Called directly and not through the bus. The levels fall back between cases, from 16 to
        // 0, so the result has to depend on the two arguments and not on the highest level seen.
        reporter.OnVipLevelUp(levels.first, levels.second);
        EXPECT_EQ(reporter.sent, expected) << levels.first << " to " << levels.second;
    }
}

}  // namespace Kelvo
