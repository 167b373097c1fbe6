/*
 * Checks, from a wallet holding 100 soft currency, that the reward for a failed titan is paid on
 * the first claim and refused on the second.
 */
#include "game/modes/titans/TitanData.h"

#include <gtest/gtest.h>

#include "../../model/cards/EconomyFixture.h"
#include "game/model/data/core/WalletData.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "game/model/rewards/RewardSetRolls.h"

namespace EconomyTests {

using Kelvo::Alliances::TitanData;

class TitanDataTest : public EconomyTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, since Receive() and the wallet it fills come
        // from there.
        EconomyTest::SetUp();
        Receive(R"({"wallet":{"soft":100}})");
    }
};

// A double tap on an escaped titan's record claims before the record redraws: the share is granted once.
TEST_F(TitanDataTest, ATitansRewardIsClaimedOnceWhateverTheTaps) {
    auto player = New<Kelvo::Alliances::PlayerTitanRarityDataRaw>();
    player->titanFailedReward = New<Kelvo::Alliances::TitanReward>();
    player->titanFailedReward->playerRewards = {Kelvo::RewardSetRolls::Record(Kelvo::RewardType::Soft, 40)};
    auto titan = New<TitanData>();
    titan->Construct({}, {}, {}, parsing);
    titan->Init(New<Kelvo::Alliances::TitanDataRaw>(), player, 0);
    EXPECT_TRUE(titan->ClaimReward(true));
    EXPECT_FALSE(titan->ClaimReward(true)) << "nothing is left to claim";
    // 100 plus one payment of 40; a second payment would make it 180. The claim reaches the wallet
    // on the device, with no server answer awaited.
    EXPECT_EQ(wallet->data()->softCurrency(), 140);
    EXPECT_FALSE(titan->hasLoseRewards());
}

}  // namespace EconomyTests
