#include <array>

#include "../../model/cards/EconomyFixture.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/modes/campaign/EndGameReward.h"
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"
#include "game/modes/campaign/endscreen/CampaignQuickPlayEndScreen.h"
#include "game/modes/campaign/endscreen/EndRewardGUI.h"
#include "game/modes/campaign/endscreen/EndScreenTeam.h"
#include "game/modes/campaign/notices/HardCampaignResetDialog.h"
#include "game/modes/campaign/records/ChallengeGuiRecord.h"
#include "game/start/ads/AdvertisementManager.h"

namespace EconomyTests {

class EndScreenTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        Receive(R"({"wallet":{"soft":100},"cards":{"cards":{}}})");
    }
    Ref<GameReward> Reward(RewardType type, int32_t amount) {
        return parsing->ConvertToGameReward(RewardSetRolls::Record(type, amount, {}));
    }
    static std::string Shown(const std::vector<Ref<EndGameReward>>& entries) {
        std::string text;
        for (const auto& entry : entries) {
            if (!text.empty()) text += " ";
            text += std::to_string(static_cast<int>(entry->reward->type()));
            if (entry->hasAd) text += "x" + std::to_string(entry->multiplier) + ":" + entry->adId;
        }
        return text;
    }
};

TEST_F(EndScreenTest, TheRewardPartOffersTheAllowedAdAndMovesTheBucksForward) {
    // Soft 1, player experience 2, hero experience 3 (not shown), hard 6, quick-win tickets 8.
    struct Case {
        bool hard, soft, front;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {false, false, false, "2 6 8 1"},
        {true, false, false, "2 6x2:Campaign_Hard_Gold 8 1"},
        {false, true, false, "2 6 8 1x3:Campaign_Normal_Bucks"},
        // Moved to the front the bucks come right after player experience, VIP points and gold.
        {false, true, true, "2 6 1x3:Campaign_Normal_Bucks 8"},
        // A gold offer takes the gold; the bucks then stay a plain tile even with their offer.
        {true, true, false, "2 6x2:Campaign_Hard_Gold 8 1x3:Campaign_Normal_Bucks"},
    };
    for (const Case& c : cases) {
        // Fresh rewards each time: moving the bucks forward changes the reward's own order.
        const std::vector<Ref<GameReward>> fresh = {Reward(RewardType::Soft, 50), Reward(RewardType::QuickWinTicket, 1),
                                                    Reward(RewardType::HeroExperience, 20), Reward(RewardType::Hard, 4),
                                                    Reward(RewardType::PlayerExperience, 9)};
        EXPECT_EQ(Shown(CampaignEndScreen::BuildRewards(fresh, c.hard, c.soft, 3, c.front)), c.shown)
            << c.hard << c.soft << c.front;
    }
    EXPECT_EQ(Shown(CampaignEndScreen::BuildRewards({Reward(RewardType::HeroExperience, 5)}, true, true, 3, true)), "");
}

TEST_F(EndScreenTest, TilesShowTheirKindsLookAndWobbleDownToRest) {
    const Ref<GameReward> gold = Reward(RewardType::Hard, 1);
    EXPECT_EQ(EndRewardGUI::LookOf(*gold).sprite, "kelvo-menu-card-gold-ico");
    EXPECT_EQ(EndRewardGUI::LookOf(*gold).nameId, "ID_HardCurrency");
    EXPECT_EQ(EndRewardGUI::LookOf(*Reward(RewardType::Soft, 1)).nameId, "ID_SoftCurrency");
    EXPECT_EQ(EndRewardGUI::LookOf(*Reward(RewardType::PlayerExperience, 1)).sprite,
              "kelvo-menu-card-item-player-xp-small");
    // A kind outside the table shows no look of its own, only its amount.
    EXPECT_TRUE(EndRewardGUI::LookOf(*Reward(RewardType::HeroExperience, 1)).sprite.empty());

    std::vector<float> wobble;
    for (int left = 6; left >= 1; --left) wobble.push_back(EndRewardGUI::WobbleAngle(left));
    EXPECT_EQ(wobble, (std::vector<float>{12, -10, 8, -6, 4, -2}));
    std::vector<float> shake;
    for (int count : {1, 2, 3, 4, 0}) shake.push_back(EndRewardGUI::ShakeAngle(count));
    EXPECT_EQ(shake, (std::vector<float>{-4, 4, -4, 4, 0}));
}

TEST(EndScreenTimeline, StepsFallOnTheirTimeUnits) {
    const float d = 0.5f;
    EXPECT_FLOAT_EQ(MissionEndScreenBase::TileDelay(0, d), 30);
    EXPECT_FLOAT_EQ(MissionEndScreenBase::TileDelay(2, d), 43);
    // Without tiles the reward part ends at 99 units, each tile adds 13.
    EXPECT_FLOAT_EQ(MissionEndScreenBase::RewardsEnd(0, d), 49.5f);
    EXPECT_FLOAT_EQ(MissionEndScreenBase::RewardsEnd(3, d), 69);
    // Stars light 5 units apart from 40; the challenges' stars follow the three star images.
    EXPECT_FLOAT_EQ(MissionEndScreenBase::StarDelay(1, d), 22.5f);
    EXPECT_FLOAT_EQ(MissionEndScreenBase::ChallengeStarsStart(3, d), 27.5f);
    EXPECT_FLOAT_EQ(MissionEndScreenBase::OuterStarY(true), -212);
    EXPECT_FLOAT_EQ(MissionEndScreenBase::OuterStarY(false), -187);
    // A portrait canvas gives cells of 433; a narrow parent never shrinks them below that of 1080.
    EXPECT_FLOAT_EQ(EndScreenTeam::CellWidth(1080), 433);
    EXPECT_FLOAT_EQ(EndScreenTeam::CellWidth(300), EndScreenTeam::CellWidth(540));
    // The quick-play column makes room for the ad's free wins by raising its title and lowering its first buttons.
    const auto withAd = CampaignQuickPlayEndScreen::BarLayoutFor(true);
    const auto plain = CampaignQuickPlayEndScreen::BarLayoutFor(false);
    EXPECT_EQ((std::array{withAd.titleY, withAd.button0Y, withAd.button1Y}), (std::array{680.0f, 390.0f, 238.0f}));
    EXPECT_EQ((std::array{plain.titleY, plain.button0Y, plain.button1Y}), (std::array{606.0f, 444.0f, 265.0f}));
    EXPECT_FALSE(withAd.hintShown);
    EXPECT_TRUE(plain.hintShown);
    // A challenge line follows its text within 58 and 110.
    EXPECT_FLOAT_EQ(ChallengeGuiRecord::RecordHeight(10), 58);
    EXPECT_FLOAT_EQ(ChallengeGuiRecord::RecordHeight(70), 76);
    EXPECT_FLOAT_EQ(ChallengeGuiRecord::RecordHeight(300), 110);
}

TEST(HardCampaignReset, ASalePriceRoundsUpInSinglePrecision) {
    EXPECT_EQ(HardCampaignResetDialog::PriceWithModifier(20, 1), 20);
    EXPECT_EQ(HardCampaignResetDialog::PriceWithModifier(20, 0.75f), 15);
    EXPECT_EQ(HardCampaignResetDialog::PriceWithModifier(50, 0.75f), 38);
    EXPECT_EQ(HardCampaignResetDialog::PriceWithModifier(0, 0.75f), 0);
}

}  // namespace EconomyTests
