/*
 * Checks the way from an emblem's number to its padded file name and back, and the pictures found
 * by it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/ContentFixture.h"
#include "game/social/alliances/model/Alliance.h"
#include "game/social/alliances/model/AllianceEmblemGui.h"

namespace AlliancesTests {
using namespace Kelvo;

using AllianceEmblemGuiTest = Engine::ShippedContentTest;

// Names are padded to three digits but never cut, so 7 becomes 007 and 1234 stays as it is.
TEST_F(AllianceEmblemGuiTest, NumbersAndNamesMeetThroughThePaddedName) {
    EXPECT_EQ(AllianceEmblemGui::PathOf(7), "definitions/Emblems/007");
    EXPECT_EQ(AllianceEmblemGui::PathOf(1234), "definitions/Emblems/1234");
    const auto emblems = AllianceEmblemGui::GetEmblems();
    ASSERT_FALSE(emblems.empty());
    // Read as decimals: "008" is emblem 8, never an octal or a failed read.
    EXPECT_NE(std::find(emblems.begin(), emblems.end(), 8), emblems.end());
    for (const int32_t emblem : emblems) {
        SCOPED_TRACE(emblem);
        EXPECT_FALSE(AllianceEmblemGui::GetTexture(emblem).empty());
        EXPECT_FALSE(AllianceEmblemGui::GetBanner(emblem).empty());
    }
}

TEST_F(AllianceEmblemGuiTest, AnUnknownNumberShowsTheDefaultEmblem) {
    const std::string fallback = AllianceEmblemGui::GetTexture(Alliances::Alliance::defaultEmblem);
    // An empty fallback would equal any failed lookup and make the comparisons below worthless.
    ASSERT_FALSE(fallback.empty());
    for (const int32_t unknown : {0, -3, 998}) EXPECT_EQ(AllianceEmblemGui::GetTexture(unknown), fallback) << unknown;
    // A known number keeps its own picture, so the fallback is not simply shown for all.
    EXPECT_NE(AllianceEmblemGui::GetTexture(2), fallback);
}

}  // namespace AlliancesTests
