/*
 * Checks which tab TabFromBadges picks for the badged tabs, the current tab and the expected
 * answer of each case. The order in the list means nothing: Gold and Offers badged open Offers,
 * Gold and Deals badged open Gold.
 */
#include <gtest/gtest.h>

#include "game/menu/shop/ShopScreen.h"

namespace MenuTests {

using Kelvo::ShopScreen;

TEST(ShopScreenTest, TheFooterOpensTheFirstBadgedTabByPriorityOrStaysWithoutABadge) {
    struct Case {
        std::vector<int> badged;
        int current;
        int opens;
    };
    const Case cases[] = {
        {{ShopScreen::Exchange, ShopScreen::Stores}, ShopScreen::Gold, ShopScreen::Exchange},
        {{ShopScreen::Gold, ShopScreen::Offers}, ShopScreen::Stores, ShopScreen::Offers},
        {{ShopScreen::Crates, ShopScreen::Offers, ShopScreen::Gold}, ShopScreen::Gold, ShopScreen::Crates},
        {{ShopScreen::Deals, ShopScreen::Stores}, ShopScreen::Gold, ShopScreen::Deals},
        {{ShopScreen::Gold, ShopScreen::Deals}, ShopScreen::Stores, ShopScreen::Gold},
        {{}, ShopScreen::Stores, ShopScreen::Stores},
    };
    for (const Case& c : cases) {
        // The braces clear every flag, so the case with no badges really passes none and gets its
        // current tab, Stores, back.
        ShopScreen::Badges badges{};
        for (int tab : c.badged) badges[static_cast<size_t>(tab)] = true;
        EXPECT_EQ(ShopScreen::TabFromBadges(badges, c.current), c.opens) << c.badged.size() << " badges";
    }
}

}  // namespace MenuTests
