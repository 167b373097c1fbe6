/*
 * Checks when a bonus's cards unlock a hero and what its progress bar counts, both through static
 * methods that need no built window. The fixture supplies the roster and a locked Kara, whose own
 * numbers are the expected values, so no card count is written down here.
 */
#include <gtest/gtest.h>

#include "../../../model/heroes/HeroesFixture.h"
#include "game/menu/shop/crates/BonusCrateHeroRewardGui.h"
#include "game/menu/shortcuts/SearchForItem.h"

namespace HeroesTests {

using Kelvo::BonusCrateHeroRewardGui;

/// A bonus's hero entry over a roster whose Kara is locked and has no cards of her own yet.
class BonusCrateHeroRewardGuiTest : public HeroesTest {
protected:
    void SetUp() override {
        HeroesTest::SetUp();
        LoadRoster();
        kara = HeroOf("Kara");
        ASSERT_TRUE(kara && kara->isLockedHero());
    }
    Ref<Hero> kara;
};

TEST_F(BonusCrateHeroRewardGuiTest, TheCardsUnlockALockedHeroOnlyWhenTheyMakeUpWhatIsMissing) {
    const int32_t missing = kara->cardsForUnlock() - kara->currentCards();
    // With nothing missing, the second check below would ask about -1 cards and no longer test one
    // card too few.
    ASSERT_GT(missing, 0);
    EXPECT_TRUE(BonusCrateHeroRewardGui::Unlocks(*kara, missing));
    EXPECT_FALSE(BonusCrateHeroRewardGui::Unlocks(*kara, missing - 1));
}

TEST_F(BonusCrateHeroRewardGuiTest, OnlyASearchForAHerosOwnCardsCountsTowardsItsUnlock) {
    const auto progress = BonusCrateHeroRewardGui::ProgressOf(Kelvo::SearchForHeroCard("Kara", kara));
    EXPECT_EQ(progress.current, kara->currentCards());
    EXPECT_EQ(progress.needed, kara->cardsForUnlock());
    EXPECT_EQ(BonusCrateHeroRewardGui::ProgressOf(Kelvo::SearchForItem("Kara")).needed, -1)
        << "a search of no card count leaves the bar empty";
    // A hero card search without its hero has no unlock count to read either, so it gets the same
    // -1.
    EXPECT_EQ(BonusCrateHeroRewardGui::ProgressOf(Kelvo::SearchForHeroCard("Kara", nullptr)).needed, -1);
}

}  // namespace HeroesTests
