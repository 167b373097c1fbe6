/*
 * Checks that a sale price rounds up in floats: 50 x 0.75 is 37.5 and costs 38, while 150 x 0.8f
 * stays 120, where doubles would give 121.
 */
#include <gtest/gtest.h>

#include "game/menu/shop/skillpoints/SkillPointsPurchaseDialog.h"

namespace ShopTests {

using Kelvo::SkillPointsPurchaseDialog;

TEST(SkillPointsPurchaseDialogTest, TheSalePriceIsTakenUpToTheNextWholeGoldInFloats) {
    EXPECT_EQ(SkillPointsPurchaseDialog::PriceUnderSale(50, 0.75f), 38);
    EXPECT_EQ(SkillPointsPurchaseDialog::PriceUnderSale(150, 0.8f), 120);
    EXPECT_EQ(SkillPointsPurchaseDialog::PriceUnderSale(10, 1.f), 10);
}

}  // namespace ShopTests
