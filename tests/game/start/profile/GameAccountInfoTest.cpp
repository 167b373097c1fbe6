/*
 * Checks how a player profile is written into an account's display name as JSON and read back, and
 * that other display names yield no profile.
 */
#include <gtest/gtest.h>

#include "framework/core/FrameworkFixture.h"
#include "game/start/profile/GameAccountInfoManager.h"

namespace StartTests {

using Info = Kelvo::GameAccountInfoManager::GameAccountInfo;
using Kelvo::GameAccountInfoManager;

using GameAccountInfoTest = FrameworkTests::FrameworkTest;

TEST_F(GameAccountInfoTest, TheAccountHoldsTheProfileAsAnArrayOfOne) {
    const std::string text = GameAccountInfoManager::Serialize(Info{"p-17", "No Name", "Nolan", 4});
    EXPECT_EQ(text, R"([{"id":"p-17","name":"No Name","icon":"Nolan","level":4}])");
    auto back = GameAccountInfoManager::Parse(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->icon, "Nolan");
    EXPECT_EQ(back->level, 4);
}

TEST_F(GameAccountInfoTest, BlankEmptyOrForeignDisplayNamesHoldNoProfile) {
    EXPECT_FALSE(GameAccountInfoManager::Parse("  "));
    EXPECT_FALSE(GameAccountInfoManager::Parse("[]"));
    // Counted before the foreign name is parsed: blank text and an empty array are normal and must
    // not be logged as parse failures, whereas the foreign name below is reported.
    EXPECT_EQ(CountLines("Parsing game account info"), 0u);
    EXPECT_FALSE(GameAccountInfoManager::Parse("Annika"));
    EXPECT_EQ(CountLines("warning"), 2u);
    EXPECT_EQ(CountLines("DisplayName: Annika"), 1u);
}

}  // namespace StartTests
