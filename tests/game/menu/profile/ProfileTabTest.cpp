/*
 * Pins the profile screen's static layout and text helpers, which work on plain numbers and
 * strings and need no scene.
 */
#include <gtest/gtest.h>

#include "game/menu/presets/KelvoColors.h"
#include "game/menu/profile/ProfileTab.h"
#include "game/menu/profile/portrait/ChangePortraitDialog.h"

namespace ProfileTests {

TEST(ProfileLayoutTest, StripesFillAFullBarAndPortraitsNeverFallToNoneALine) {
    // 16 for the ends, five stripes of 41 and 10 spare: each step takes 2 of them.
    EXPECT_EQ(Kelvo::ProfileTab::StripePositions(16 + 41 * 5 + 10), (std::vector<float>{0, 43, 86, 129, 172}));
    // Taking the 16 for the ends from 56 leaves 40, one short of a single stripe of 41.
    EXPECT_TRUE(Kelvo::ProfileTab::StripePositions(56).empty());
    EXPECT_TRUE(Kelvo::ProfileTab::StripePositions(0).empty());
    EXPECT_EQ(Kelvo::ChangePortraitDialog::PortraitsPerLine(700), 4);
    EXPECT_EQ(Kelvo::ChangePortraitDialog::PortraitsPerLine(100), 1);
}

TEST(ProfileLayoutTest, TheAchievementsEntryCountsOnceLoadedAndIsGreyedWhileSignedOut) {
    using Kelvo::ProfileTab;
    EXPECT_EQ(ProfileTab::AchievementsText("ACHIEVEMENTS", true, true, 2, 15),
              "ACHIEVEMENTS <color=" + Kelvo::KelvoColors::azureString() + ">(2 / 15)</color>");
    // The first flag governs the count: with it off, the 0 and 15 passed here leave no trace. The
    // second, once off as well, wraps the text in grey.
    EXPECT_EQ(ProfileTab::AchievementsText("ACHIEVEMENTS", false, true, 0, 15), "ACHIEVEMENTS");
    EXPECT_EQ(ProfileTab::AchievementsText("ACHIEVEMENTS", false, false, 0, 15),
              "<color=" + Kelvo::KelvoColors::whiteAlpha136String() + ">ACHIEVEMENTS</color>");
}

}  // namespace ProfileTests
