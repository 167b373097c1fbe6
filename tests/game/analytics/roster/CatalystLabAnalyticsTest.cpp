/*
 * Publishes one catalyst fusion and checks the order in which CatalystLabAnalytics tells it on two
 * separate channels. Two events go through the manager to phone, and the rewards payload goes out
 * on the bus in between. Since the channels keep no common log, the subscriber notes how many
 * phone calls had been made when the payload arrived.
 */
#include <gtest/gtest.h>

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsReceivers.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/analytics/roster/CatalystLabAnalytics.h"
#include "game/start/server/commands/roster/RosterCommands.h"

namespace Kelvo {

TEST(CatalystLabAnalyticsTest, AFusionSendsTheOutflowThenItsRewardsThenTheFusion) {
    auto consent = Engine::New<FixedConsent>();
    auto phone = Engine::New<Receivers>();
    auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    auto manager = MakeAnalyticsManager(consent, phone);
    consent->GiveConsent(7);
    CatalystLabAnalytics reporter(*manager, *bus, {}, {});
    std::vector<std::string> order;
    // There is no fixture here to name as the subscriber, so the address of the local list serves
    // instead.
    auto subscription = bus->Subscribe<RewardsEventAnalytics::RewardsAnalyticsData>(
        &order, [&](const Engine::Ref<RewardsEventAnalytics::RewardsAnalyticsData>& data) {
            order.push_back(data->source + " " + data->rewardsData.at(0).second.Text() + " after " +
                            std::to_string(phone->calls().size()));
        });
    // Uses 9 of the first catalyst to create 3 of the second; both amounts must appear in the
    // event under their own keys.
    auto fusion = Engine::New<FuseCatalystCommand>("CatalystTier1Toxic", 9, "CatalystTier2Toxic", 3);
    bus->Publish(Engine::New<Tarnwick::Core::CommandAdded<FuseCatalystCommand>>(fusion));
    ASSERT_EQ(phone->calls().size(), 2u);
    EXPECT_EQ(phone->calls()[0].name, "currency_outflow");
    EXPECT_EQ(phone->calls()[1].name, "catalyst_fused");
    EXPECT_EQ(phone->calls()[1].parameters.Dump(),
              R"([["player_id","player_id",""],["catalyst_created","catalyst_created","CatalystTier2Toxic"],)"
              R"(["amount","amount",3],["catalyst_used","catalyst_used","CatalystTier1Toxic"],)"
              R"(["catalyst_amount","catalyst_amount",9]])");
    ASSERT_EQ(order.size(), 1u);
    // "after 1" places the rewards behind currency_outflow, call 0, and ahead of catalyst_fused,
    // call 1.
    EXPECT_EQ(order[0], R"(catalyst_fusion [{"type":"Card","reward_id":"CatalystTier2Toxic","amount":3}] after 1)");
}

}  // namespace Kelvo
