/*
 * Checks the name ordering through pairs listed in their expected order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/AsciiCase.h"

namespace EngineDataTests {

TEST(TextOrder, NamesSortAsPeopleReadThemWithCaseOnlyBreakingTies) {
    // "10" precedes "2" because digits compare as characters, not numbers. In a tie lower case
    // goes first, the reverse of byte order.
    const std::vector<std::pair<std::string, std::string>> before{
        {"Resistance", "RPack"}, {"", "Agents"}, {"10", "2"},    {"AssaultRifle", "LMG"},
        {"Electric", "Kinetic"}, {"abc", "ABC"}, {"Abc", "abd"}, {"Order", "order2"},
    };
    for (const auto& [first, second] : before) {
        EXPECT_TRUE(Engine::TextOrderLess(first, second)) << first << " before " << second;
        // The reversed pair must fail, as sorting needs a strict order.
        EXPECT_FALSE(Engine::TextOrderLess(second, first)) << second << " after " << first;
    }
    EXPECT_FALSE(Engine::TextOrderLess("Mercs", "Mercs"));
}

}  // namespace EngineDataTests
