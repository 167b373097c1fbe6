/*
 * Checks how many cards CardsPerRow fits into a width: 142 gives one, 284 gives two, 880 gives six
 * (6 x 142 is 852), and zero or negative widths still give one.
 */
#include <gtest/gtest.h>

#include "game/menu/shop/crates/CrateInfoBonusRewardGui.h"

namespace CrateInfoBonusRewardGuiTests {

using Kelvo::CrateInfoBonusRewardGui;

TEST(CrateInfoBonusRewardGuiTest, AListNarrowerThanACardStillLaysOutOneCardARow) {
    struct Case {
        float width;
        int32_t perRow;
    };
    for (const Case& c : {Case{0, 1}, Case{-50, 1}, Case{141, 1}, Case{142, 1}, Case{284, 2}, Case{880, 6}})
        EXPECT_EQ(CrateInfoBonusRewardGui::CardsPerRow(c.width), c.perRow) << c.width;
}

}  // namespace CrateInfoBonusRewardGuiTests
