/*
 * Publishes quick win and store commands and checks the general payloads that ZoneAnalytics puts
 * back on the same bus. Hear subscribes to one payload type at a time, and all three types write
 * to heard, so the order between different types is visible too. No analytics manager takes part:
 * what is tested is the translation from command to payload.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tasks/DisposableBag.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/analytics/game/ZoneAnalytics.h"
#include "game/start/server/commands/missions/MissionCommands.h"
#include "game/start/server/commands/stores/StoreCommands.h"

namespace {
using namespace Kelvo;
using namespace Kelvo::GeneralEventAnalytics;

/// What the bus carried: each payload's name and the text of its values.
class ZoneAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Hear<GeneralAnalytcisDataWithRewards>([](const auto& e) { return e.name; });
        Hear<GeneralMetaAnalyticsData>([](const auto&) { return std::string("meta"); });
        Hear<GeneralSessionAnalyticsData>([](const auto& e) { return e.name; });
    }
    // T has to be named by the caller, while the type of the naming function is deduced. That
    // function is copied into the subscription, as the argument itself is gone when SetUp returns.
    template <class T, class Name>
    void Hear(Name name) {
        subscriptions.Add(bus->Subscribe<T>(
            this, [this, name](const Engine::Ref<T>& e) { heard.push_back(name(*e) + Values(e->values)); }));
    }
    static std::string Values(const AnalyticPairs& values) {
        std::string text;
        for (const auto& [key, value] : values) text += " " + key + "=" + value.Text();
        return text;
    }

    Engine::DisposableBag subscriptions;
    Engine::Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    // Members are initialised in the order of their declaration, so bus must stay above this line,
    // which dereferences it.
    Engine::Ref<ZoneAnalytics> analytics = Engine::New<ZoneAnalytics>(*bus, nullptr, nullptr);
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(ZoneAnalyticsTest, QuickWinsTellTheirModeAndTicketsAndOnlyTheCampaignsIsAPaidFeatureUse) {
    bus->Publish(Engine::New<Tarnwick::Core::CommandAdded<QuickWinDailyOpCommand>>(Engine::New<QuickWinDailyOpCommand>(
        7, QuickWinDailyOpCommand::Data{}, "[{\"ops\":\"Toxic\"}]", 2, RewardList{}, 3)));
    // A single payload means that the daily operation raised no meta event. Its tickets match the
    // product of the 2 and the 3 given to the command: 2 * 3 = 6.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "quick_win mode=daily_ops tickets_spent=6 mission_id=" + ZoneAnalytics::NoCampaignMission() +
                            " ops_id=[{\"ops\":\"Toxic\"}]");
    EXPECT_NE(ZoneAnalytics::NoCampaignMission().find("\"world\":\"null\""), std::string::npos);

    // Without this the daily operation's line would still be at index 0 and the counts below would
    // be off by one.
    heard.clear();
    bus->Publish(Engine::New<Tarnwick::Core::CommandAdded<QuickWinCommand>>(Engine::New<QuickWinCommand>(
        QuickWinCommand::MissionTexts{"m12", "none"}, "12", false, 3, RewardList{}, "campaign", false, false, 2, 0)));
    // The campaign's win is told twice, first as the session event and then as the meta event,
    // both with 3 * 2 = 6 tickets.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "quick_win mode=campaign tickets_spent=6 mission_id=m12 ops_id=none");
    EXPECT_EQ(heard[1], "meta player_level=1 feature=quick_win amount=6");
}

TEST_F(ZoneAnalyticsTest, ADarkZoneStorePurchaseTellsItsTokensAndItem) {
    bus->Publish(Engine::New<Tarnwick::Core::CommandAdded<BuyDarkZoneItemCommand>>(
        Engine::New<BuyDarkZoneItemCommand>(1, 30, BuyStoreItemCommand::Reward{RewardType::Soft, "", 500})));
    ASSERT_EQ(heard.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test that leaves the value of item_id open.
    EXPECT_EQ(heard[0].rfind("dark_zone_shop_purchase tokens_spent=30 item_id=", 0), 0u) << heard[0];
}
