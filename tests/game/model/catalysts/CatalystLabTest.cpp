/*
 * Checks fusing catalysts into a higher tier and the command it leaves in the buffer for the
 * server. The setup gives the player ten kinetic catalysts of tier 2, from which the tests make
 * tier 3. A fusion spends its source at once, while the result is credited when the returned
 * reward is claimed.
 */
#include "../cards/EconomyFixture.h"
#include "game/model/catalysts/CatalystLabManager.h"

namespace EconomyTests {

class CatalystLabTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        lab = New<CatalystLabManager>();
        lab->Construct(inventory, configs, module, parsing);
        Receive(R"({"cards":{"cards":{"CatalystTier2Kinetic":10}}})");
    }
    Ref<CatalystLabManager> lab;
};

TEST_F(CatalystLabTest, RatiosAndBatchSizesComeFromTheTable) {
    EXPECT_EQ(lab->GetConversionRatio(3), 4);  // the built-in fuseAmountT2
    EXPECT_EQ(lab->GetConversionRatio(7), 8);
    // Tier 1 has no tier below it to be made from, and 8 is past the last tier with a ratio. Both
    // give -1, so a caller must test for it before calculating with the ratio.
    EXPECT_EQ(lab->GetConversionRatio(1), -1);
    EXPECT_EQ(lab->GetConversionRatio(8), -1);
    EXPECT_EQ(lab->leftAmount(), 1);
    EXPECT_EQ(lab->rightAmount(), 3);
}

TEST_F(CatalystLabTest, FusingSpendsAtOnceAndCraftsWhenTheRewardIsClaimed) {
    auto target = lab->GetCatalyst("CatalystTier3Kinetic");
    ASSERT_TRUE(target);
    auto source = lab->GetCatalystForFusion(*target);
    ASSERT_TRUE(source);
    // At four for one, 8 of tier 2 make 2 of tier 3, and 10 - 8 = 2 stay behind.
    Ref<GameReward> reward = lab->ConvertCatalysts(*source, 8, *target, 2);
    EXPECT_EQ(source->count(), 2);
    EXPECT_EQ(target->count(), 0);
    ASSERT_EQ(BufferedCommands(), 1u);
    EXPECT_EQ(buffer->currentBuffer()->serverActions.front()->id(), "fusecatalyst");
    reward->ClaimRewardLocally();
    EXPECT_EQ(target->count(), 2);
    // The lab gives null for a card that exists but is no catalyst.
    EXPECT_FALSE(lab->GetCatalyst("card_Nolan"));
}

TEST_F(CatalystLabTest, TheLessonsCatalystsAreHandedOutOnceAndNamedWithTheNextFusionWhateverItSpends) {
    lab->AddLessonCatalysts("CatalystTier1Toxic", 3);
    lab->AddLessonCatalysts("CatalystTier1Toxic", 3);  // the lesson run again before any fusion
    // The repeated call adds nothing: the count is 3, not 6.
    EXPECT_EQ(lab->GetCatalyst("CatalystTier1Toxic")->count(), 3);
    auto target = lab->GetCatalyst("CatalystTier3Kinetic");
    // Both fusions spend kinetic catalysts, 2 x 4 of the ten, although the lesson gave toxic ones.
    // The first command carries the lesson's kind and clears it, so the second goes out without
    // it.
    lab->ConvertCatalysts(*lab->GetCatalystForFusion(*target), 4, *target, 1);
    lab->ConvertCatalysts(*lab->GetCatalystForFusion(*target), 4, *target, 1);
    const auto& sent = buffer->currentBuffer()->serverActions;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->postData.at("lessonCatalyst"), "CatalystTier1Toxic") << "the kind the lesson handed out";
    EXPECT_EQ(sent[0]->postData.at("isTutorial"), "True");
    EXPECT_FALSE(sent[1]->postData.contains("lessonCatalyst")) << "told once";
}

}  // namespace EconomyTests
