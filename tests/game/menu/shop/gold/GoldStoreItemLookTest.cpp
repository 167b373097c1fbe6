/*
 * Checks how a gold amount picks its title and sprite from a list of sizes tried in order. A limit
 * includes its own amount: 100 is still small, 101 is big, and 601 passes both and gets empty
 * strings.
 */
#include <gtest/gtest.h>

#include "game/menu/shop/gold/GoldStoreItemLook.h"

namespace MenuTests {

using Kelvo::GoldStoreItemLook;

TEST(GoldStoreItemLookTest, APackTakesTheFirstSizeItDoesNotPassAndNoneWhenNoSizeFits) {
    GoldStoreItemLook look;
    look.m_ListOfDefinitions = {{"ID_Small", "small", 100}, {"ID_Big", "big", 600}};
    struct Case {
        int gold;
        const char* title;
        const char* sprite;
    };
    for (const Case& c : {Case{80, "ID_Small", "small"}, Case{100, "ID_Small", "small"}, Case{101, "ID_Big", "big"},
                          Case{601, "", ""}}) {
        EXPECT_EQ(look.GetLocalization(c.gold), c.title) << c.gold;
        EXPECT_EQ(look.GetSprite(c.gold), c.sprite) << c.gold;
    }
    // It goes last because it takes any amount: 17500 passes 100 and 600 first.
    look.m_ListOfDefinitions.push_back({"ID_Vault", "vault", -1});
    EXPECT_EQ(look.GetLocalization(17500), "ID_Vault") << "a negative limit takes any amount";
}

}  // namespace MenuTests
