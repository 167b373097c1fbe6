/*
 * Follows a growth fund from its record through purchase, claims and badges. The player's level
 * decides which tiers are reached, while the fund's tier index decides which of the reached ones
 * may be claimed next. A tier's state combines both with whether the fund is bought. AtLevel and
 * Load set these inputs, the tests then act on the fund locally, and the states are read again
 * after each step. Once a fund is used up, currentFund moves on to the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/liveops/growthfunds/GrowthFundTier.h"
#include "game/liveops/growthfunds/GrowthFundsData.h"
#include "game/liveops/growthfunds/IGrowthFundObjective.h"
#include "game/model/cards/CardInventory.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/PlayerDetailDataRaw.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/wallet/Wallet.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace Kelvo {
namespace {

using State = GrowthFundTier::State;

/// The shipped funds over a player of a given level: the first fund's six tiers are reached at levels 5, 10, ... 30
/// and pay 200, 400, ... 1200 gold.
class GrowthFundsDataTest : public StartTests::DeviceRecordsTest {
protected:
    // The player detail and the reward parsing are constructed before the funds receive them as
    // services. The wallet, cards and energy are empty objects that only the parsing needs.
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        detail->Construct(nullptr, nullptr, configurations, {}, {});
        parsing->Construct(Engine::New<Wallet>(), Engine::New<CardInventory>(), Engine::New<EnergyManager>());
        GrowthFund::Services services;
        services.rewardParsing = parsing;
        services.playerDetail = detail;
        data->SetServices(services, configurations);
    }
    // The funds are let go before the base fixture tears down, as they were given its
    // configurations.
    void TearDown() override {
        data = nullptr;
        DeviceRecordsTest::TearDown();
    }
    // Levels count from 1 and levelIndex from 0, so level 10 is stored as 9. Only the record is
    // loaded here; LevelUp is not raised.
    void AtLevel(int32_t level) {
        auto player = Engine::New<PlayerDetailDataRaw>();
        player->levelIndex = level - 1;
        detail->data()->Load(player);
    }
    /// The funds as a reply brings them: the first one's record only.
    void Load(bool bought, int32_t tierIndex, bool seen = true, int32_t tierSeen = 0) {
        auto raw = Engine::New<GrowthFundsDataRaw>();
        auto fund = Engine::New<OneFundDataRaw>();
        fund->bought = bought;
        fund->tierIndex = tierIndex;
        fund->wasSeen = seen;
        fund->tierSeen = tierSeen;
        raw->funds["GrowthFund1"] = fund;
        data->Load(raw);
    }
    // Takes a snapshot of the first fund's tiers in table order, so it must be called again after
    // each purchase or claim.
    std::vector<State> States() const {
        std::vector<State> states;
        for (const auto& tier : data->funds().front()->tiers()) states.push_back(tier->currentState());
        return states;
    }
    // The amount of 1 matches no tier, which pay 200 gold or more, so a HasReward check that
    // succeeds with it has matched on the type.
    Engine::Ref<GameReward> Reward(RewardType type) const {
        auto record = Engine::New<DatabaseReward>();
        record->type = type;
        record->amount = 1;
        return parsing->ConvertToGameReward(record);
    }

    Engine::Ref<PlayerDetailManager> detail = Engine::New<PlayerDetailManager>();
    Engine::Ref<GameRewardParsing> parsing = Engine::New<GameRewardParsing>();
    Engine::Ref<GrowthFundsData> data = Engine::New<GrowthFundsData>();
};

TEST_F(GrowthFundsDataTest, EveryFundOfTheTableIsBuiltWithItsTiersInOrder) {
    AtLevel(1);
    Load(false, 0);
    ASSERT_EQ(data->funds().size(), 2u);
    const auto& fund = data->funds().front();
    EXPECT_EQ(fund->id(), "GrowthFund1");
    EXPECT_EQ(fund->storeId(), "kelvo.growthfund1");
    ASSERT_EQ(fund->tiers().size(), 6u);
    // 200 + 400 + 600 + 800 + 1000 + 1200 = 4200.
    EXPECT_EQ(fund->totalGold(), 4200);
    EXPECT_EQ(fund->tiers()[1]->objective()->objective(), 10);
    EXPECT_EQ(data->currentFund(), fund);
    EXPECT_TRUE(data->funds()[1]->tiers().size() == 6u && !data->funds()[1]->isPurchased())
        << "a fund the reply does not name reads as fresh";
}

TEST_F(GrowthFundsDataTest, ReachedTiersWaitForThePurchaseAndAreClaimedInOrder) {
    AtLevel(10);
    Load(false, 3);
    // Level 10 reaches the tiers of levels 5 and 10 and no more. The tier index of 3 in the record
    // changes nothing while the fund is not bought.
    const std::vector<State> notBought{State::NotPurchasedCompleted, State::NotPurchasedCompleted,
                                       State::NotPurchasedProgress,  State::NotPurchasedProgress,
                                       State::NotPurchasedProgress,  State::NotPurchasedProgress};
    EXPECT_EQ(States(), notBought);
    const auto fund = data->funds().front();
    fund->PurchaseLocally();
    EXPECT_EQ(fund->unclampedTierIndex(), 0) << "a purchase starts at the first tier whatever the record held";
    // With the index at 0 the first tier can be claimed. The second is reached too but waits for
    // the first, and the third needs level 15.
    EXPECT_EQ(States()[0], State::PurchasedCompleted);
    EXPECT_EQ(States()[1], State::PurchasedCompletedWaitingPrevious);
    EXPECT_EQ(States()[2], State::PurchasedProgress);
    EXPECT_TRUE(fund->tiers()[0]->hasNotification());
    EXPECT_FALSE(fund->tiers()[1]->hasNotification());

    // A claim out of order is ignored rather than kept for later: after the first tier is claimed,
    // the second is still only claimable.
    fund->tiers()[1]->ClaimLocally();
    EXPECT_EQ(fund->unclampedTierIndex(), 0) << "only the current tier moves the fund on";
    fund->tiers()[0]->ClaimLocally();
    EXPECT_EQ(States()[0], State::PurchasedClaimed);
    EXPECT_EQ(States()[1], State::PurchasedCompleted);
    // The first tier's gold is gone, but the five after it still pay, so the fund counts as having
    // a gold reward.
    EXPECT_TRUE(fund->HasReward(*Reward(RewardType::Hard)));
    EXPECT_FALSE(fund->HasReward(*Reward(RewardType::Soft)));
}

TEST_F(GrowthFundsDataTest, AClaimedFundHandsOnToTheNextAndPaysNothingMore) {
    AtLevel(30);
    // An index of 6 is one past the last of six tiers and marks the fund as completed. tierIndex()
    // clamps it to 5, so currentTier() still has a tier to return.
    Load(true, 6);
    const auto fund = data->funds().front();
    EXPECT_TRUE(fund->isCompleted());
    EXPECT_EQ(fund->tierIndex(), 5);
    EXPECT_EQ(fund->currentTier()->currentState(), State::PurchasedClaimed);
    EXPECT_FALSE(fund->HasReward(*Reward(RewardType::Hard)));
    EXPECT_EQ(data->currentFund(), data->funds()[1]);
}

TEST_F(GrowthFundsDataTest, ABadgeShowsForANewFundAndForEachNewlyReachedTierUntilSeen) {
    AtLevel(10);
    Load(false, 0, false, 0);
    const auto fund = data->funds().front();
    EXPECT_TRUE(fund->hasNotification());
    fund->SolveNotifications();
    EXPECT_FALSE(fund->hasNotification());
    // tierSeen holds a count, not an index: level 10 has reached two tiers.
    EXPECT_EQ(fund->tierSeen(), 2);
    auto player = Engine::New<PlayerDetailDataRaw>();
    player->levelIndex = 14;
    detail->data()->Load(player);
    // The record is loaded before the event is raised, so a listener that reads the player's level
    // finds 15 already. That level reaches the third tier.
    detail->data()->LevelUp.Raise(15);
    EXPECT_TRUE(fund->hasNotification()) << "tier 3 was reached";
    fund->SolveNotifications();
    EXPECT_EQ(fund->tierSeen(), 3);
}

}  // namespace
}  // namespace Kelvo
