/*
 * Checks the splitting of join codes against a table, with the code printed when a case fails.
 */
#include <gtest/gtest.h>

#include "game/modes/versus/match/PersonSearch.h"

namespace Kelvo::PVP {

// Only the first '=' divides, so "room=us=x" keeps "us=x" as its region. Both halves must be
// there: "room=" loses its room too.
TEST(PersonSearchTest, AJoinCodeSplitsIntoItsRoomAndRegionAndAMalformedOneIntoNothing) {
    const struct {
        const char* code;
        const char* room;
        const char* region;
    } cases[] = {
        {"4f2a-9c=eu", "4f2a-9c", "eu"},
        {"room=us=x", "room", "us=x"},
        {"", "", ""},
        {"room", "", ""},
        {"=eu", "", ""},
        {"room=", "", ""},
    };
    for (const auto& each : cases) {
        const auto [room, region] = PersonSearch::SplitJoinCode(each.code);
        EXPECT_EQ(room, each.room) << each.code;
        EXPECT_EQ(region, each.region) << each.code;
    }
}

}  // namespace Kelvo::PVP
