/*
 * Checks the x of each shown star, which follows (index - (tier - 1) / 2) * 39: index 0 of tier 2
 * gives -19.5, index 2 of tier 3 gives 39.
 */
#include <gtest/gtest.h>

#include "game/menu/offers/factionmonth/OfferFactionMonthPackDialog.h"

namespace MenuTests {

using Kelvo::OfferFactionMonthPackDialog;

TEST(OfferFactionMonthPackDialogTest, TheShownStarsSitThirtyNineApartCentredOnTheRow) {
    struct Case {
        int tier, index;
        float x;
    };
    for (const Case& c :
         {Case{3, 0, -39}, Case{3, 1, 0}, Case{3, 2, 39}, Case{1, 0, 0}, Case{2, 0, -19.5f}, Case{2, 1, 19.5f}})
        EXPECT_FLOAT_EQ(OfferFactionMonthPackDialog::StarX(c.tier, c.index), c.x) << c.tier << " " << c.index;
}

}  // namespace MenuTests
