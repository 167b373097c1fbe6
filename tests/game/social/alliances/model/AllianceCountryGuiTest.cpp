/*
 * Checks the country list and the lookups of its definitions and flags against the shipped
 * content.
 */
#include <gtest/gtest.h>

#include "engine/scene/ContentFixture.h"
#include "game/social/alliances/model/AllianceCountryGui.h"

namespace AlliancesTests {
using namespace Kelvo;

using AllianceCountryGuiTest = Engine::ShippedContentTest;

TEST_F(AllianceCountryGuiTest, TheFlaglessCountryLeadsAndEveryCountryHasAFlag) {
    const auto countries = AllianceCountryGui::GetCountries();
    // Stops the test before front() is read from an empty list.
    ASSERT_GT(countries.size(), 2u);
    EXPECT_EQ(countries.front(), AllianceCountryGui::noFlag);
    for (const auto& country : countries) {
        SCOPED_TRACE(country);
        EXPECT_EQ(AllianceCountryGui::GetDefinition(country)->name(), country);
        EXPECT_FALSE(AllianceCountryGui::GetTexture(country).empty());
    }
}

// Codes that hold path parts fall back like unknown ones, even where the path might lead to
// another picture.
TEST_F(AllianceCountryGuiTest, AnUnknownOrUnsafeCodeShowsTheFlaglessCountry) {
    const std::string flagless = AllianceCountryGui::GetTexture(AllianceCountryGui::noFlag);
    for (const char* code : {"", "zz", "../Emblems/001", "de/../fr"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(AllianceCountryGui::GetDefinition(code)->name(), AllianceCountryGui::noFlag);
        EXPECT_EQ(AllianceCountryGui::GetTexture(code), flagless);
    }
    // Without this, the test would also pass if each code showed the flagless picture.
    EXPECT_NE(AllianceCountryGui::GetTexture("de"), flagless);
}

}  // namespace AlliancesTests
