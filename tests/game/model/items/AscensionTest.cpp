/*
 * Checks the ascension of a hero: the steps through its table, the state shown for its slot, the
 * exchange of spare hero cards into catalysts and the effect on total power. The level is kept in
 * the hero's slot 4, so tests move it by writing there and the ascension item follows at once.
 * Tests that need the tier or exchange rules call SetRules first.
 */
#include <gtest/gtest.h>

#include "ItemsFixture.h"
#include "game/model/items/ascension/AscensionGui.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/rewards/GameRewardParsing.h"

namespace ItemsTests {
namespace {

class AscensionTest : public ItemsTest {
protected:
    /// Ascension from tier 2 on, ten hero cards a catalyst.
    void SetRules() {
        // The empty second row stands between the column names and the data. ReadConstants has to
        // follow, since the manager was set up before these values existed.
        configs->UpdateConfiguration(
            "AscensionConstants",
            {{"id", "floatValue"}, {}, {"heroTierRequirement", "2"}, {"heroCardsForCatalyst", "10"}});
        ascensionManager->ReadConstants();
    }
    AscensionGui::AscensionState State() const { return AscensionGui::GetAscensionState(*hero, {}); }
};

TEST_F(AscensionTest, StepsThroughTheTableFromTheUnascendedRow) {
    // The table has four rows, for levels 0 to 3, with the coefficients 1, 1.5, 2 and 3.
    const auto& ascension = *hero->ascensionItem;
    EXPECT_EQ(ascension.maxLevel(), 3);
    EXPECT_EQ(ascension.level(), 0);
    EXPECT_FLOAT_EQ(ascension.actualPowerCoef(), 1);
    EXPECT_FLOAT_EQ(ascension.nextPowerCoef(), 1.5f);
    EXPECT_FLOAT_EQ(ascension.maxPowerCoef(), 2) << "the row before the last";
    EXPECT_EQ(ascension.softPrice(), 500);
    EXPECT_EQ(ascension.cardPrice(), 5);
    EXPECT_EQ(ascension.cardForUpgrade()->id(), "CatalystTier1Toxic") << "the template takes the hero's element";
    hero->slots["4"] = 2;
    EXPECT_FLOAT_EQ(ascension.actualPowerCoef(), 2);
    // The price belongs to the present level: 5 catalysts at level 0, 15 at level 2.
    EXPECT_EQ(ascension.cardPrice(), 15);
    hero->slots["4"] = 3;
    EXPECT_TRUE(ascension.isMaxLevel());
    EXPECT_FLOAT_EQ(ascension.nextPowerCoef(), 3) << "the next index stays at the last row";
    EXPECT_EQ(State(), AscensionGui::AscensionState::Max);
}

TEST_F(AscensionTest, ACoefficientOutsideTheTableIsOne) {
    const auto& ascension = *hero->ascensionItem;
    // -1 and 4 lie just outside the rows 0 to 3. The answer 1 leaves power unchanged when it is
    // multiplied.
    EXPECT_FLOAT_EQ(ascension.GetPowerCoefficient(-1), 1);
    EXPECT_FLOAT_EQ(ascension.GetPowerCoefficient(4), 1);
    EXPECT_FLOAT_EQ(ascension.GetPowerCoefficient(3), 3);
}

TEST_F(AscensionTest, TheSlotNeedsTheMinimumTierATierAboveTheLevelCatalystsAndSoft) {
    SetRules();
    hero->heroTier = 1;
    EXPECT_EQ(State(), AscensionGui::AscensionState::LockedByMinimumTier);
    hero->heroTier = 2;
    hero->slots["4"] = 2;
    Own("CatalystTier1Toxic", 100);
    // Level 2 at tier 2 is blocked although 100 catalysts are owned, so the tier is weighed before
    // the cards.
    EXPECT_EQ(State(), AscensionGui::AscensionState::NotEnoughTier) << "the level may not pass the tier";
    hero->heroTier = 3;
    EXPECT_EQ(State(), AscensionGui::AscensionState::Ascend);
    // Takes 90 of the 100 away. The 10 left are fewer than the 15 that level 2 asks for.
    Own("CatalystTier1Toxic", -90);
    EXPECT_EQ(State(), AscensionGui::AscensionState::NotEnoughCards);
}

TEST_F(AscensionTest, SpareHeroCardsAreWorthWholeCatalysts) {
    SetRules();
    hero->ownCards = 25;
    // 25 cards at ten a catalyst make 2, and the remaining 5 are not counted.
    EXPECT_EQ(ascensionManager->GetNumberOfConvertedCards(*hero), 2);
    EXPECT_EQ(ascensionManager->GetConvertedCard(*hero)->id(), "CatalystTier1Toxic");
    auto parsing = holder->AddComponent<GameRewardParsing>();
    parsing->Construct({}, inventory, {});
    // Constructed a second time to supply the reward parsing, which the exchange below uses to
    // fill in its reward.
    ascensionManager->Construct({}, inventory, configs, parsing);
    Ref<GameReward> reward;
    EXPECT_EQ(ascensionManager->GetExchange(*hero, reward), 2);
    EXPECT_EQ(reward->amount(), 2);
    EXPECT_EQ(reward->param(), "CatalystTier1Toxic");
    // ownCards above is the hero's own count, while this puts cards into the inventory, where
    // spending them would show.
    Own("Tess", 25);
    hero->heroTier = 4;
    ascensionManager->ConvertHeroCards(*hero);
    EXPECT_EQ(CountLines("Cant exchange cards for hero Tess"), 1u);
    EXPECT_EQ(cards->GetCardAmount("Tess"), 25) << "below the maximum tier nothing is spent";
}

TEST_F(AscensionTest, PreviewsScaleTheHerosTotalsByTheNextCoefficient) {
    Weapon(Constants("1"));
    hero->slots["4"] = 1;
    // Weapon 100 and level 100, each times 1.5.
    EXPECT_EQ(hero->power().totalPower(), 300);
    // The same sum of 200 times the next coefficient, 2.
    EXPECT_EQ(hero->ascensionItem->nextAscensionTotalPower(), 400);
}

}  // namespace
}  // namespace ItemsTests
