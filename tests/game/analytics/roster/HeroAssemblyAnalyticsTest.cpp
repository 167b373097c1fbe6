/*
 * Publishes two grand reward claims, one with rewards and one without, and checks that
 * HeroAssemblyAnalytics announces rewards on the bus for the first alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/analytics/AnalyticsReceivers.h"
#include "game/analytics/RewardsAnalyticsData.h"
#include "game/analytics/roster/HeroAssemblyAnalytics.h"
#include "game/start/server/claims/ClaimActions.h"

namespace Kelvo {

TEST(HeroAssemblyAnalyticsTest, AGrantedGrandRewardIsGainedAsTheOperationsRewardsAndAClaimWithoutRewardsIsNot) {
    auto consent = Engine::New<FixedConsent>();
    auto phone = Engine::New<Receivers>();
    auto bus = Engine::New<Tarnwick::Core::EventAggregator>();
    auto manager = MakeAnalyticsManager(consent, phone);
    consent->GiveConsent(7);
    HeroAssemblyAnalytics reporter(*manager, *bus);
    std::vector<std::string> sources;
    auto subscription = bus->Subscribe<RewardsEventAnalytics::RewardsAnalyticsData>(
        &sources, [&sources](const Engine::Ref<RewardsEventAnalytics::RewardsAnalyticsData>& data) {
            sources.push_back(data->source);
        });
    auto granted = Engine::New<ClaimHeroAssemblyGrandRewardAction>();
    // Sets the optional to an empty value. Having rewards at all is what counts, not how many
    // there are, so this claim is told while the one below, left unset, is not.
    granted->rewards.emplace();
    bus->Publish(granted);
    auto empty = Engine::New<ClaimHeroAssemblyGrandRewardAction>();
    bus->Publish(empty);
    EXPECT_EQ(sources, (std::vector<std::string>{"hero_assembly_operation"}));
    // The reporter's output for a claim is the payload on the bus; it sends no event of its own
    // through the manager.
    EXPECT_TRUE(phone->calls().empty());
}

}  // namespace Kelvo
