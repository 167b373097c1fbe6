/*
 * Checks two static helpers of the search screen, one stepping through the join types and one
 * choosing the error for a typed name.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/social/alliances/gui/AllianceSearchScreen.h"

namespace AllianceSearchScreenTests {
using Kelvo::AllianceSearchScreen;
using JoinType = AllianceSearchScreen::JoinType;

// The order is Now, Apply, Both and round again, so one step back from Now must wrap to Both
// instead of going below the first value.
TEST(AllianceSearchScreenTest, TheJoinTypeSelectorStepsRoundBothWays) {
    const struct {
        JoinType from;
        int step;
        JoinType to;
    } cases[] = {{JoinType::Now, -1, JoinType::Both},  {JoinType::Both, 1, JoinType::Now},
                 {JoinType::Now, 1, JoinType::Apply},  {JoinType::Apply, -1, JoinType::Now},
                 {JoinType::Apply, 1, JoinType::Both}, {JoinType::Both, 0, JoinType::Both}};
    for (const auto& c : cases)
        EXPECT_EQ(AllianceSearchScreen::Stepped(c.from, c.step), c.to)
            << static_cast<int>(c.from) << " stepped " << c.step;
}

// An underscore counts as a blank, so " _" is a double space too.
TEST(AllianceSearchScreenTest, AnyNameMayBeSearchedButOneWithABadCharacterOrADoubleSpace) {
    const struct {
        std::string name;
        bool notAllowed;
        const char* error;
    } cases[] = {{"", false, nullptr},
                 {"Night", false, nullptr},
                 {"Night Shift", false, nullptr},
                 {"Night  Shift", false, "ID_AllianceNameWrongSpaces"},
                 {"Night _Shift", false, "ID_AllianceNameWrongSpaces"},
                 {"Night", true, "ID_AllianceNameInvalidCharacters"}};
    for (const auto& c : cases) {
        // Null means that the name may be searched, and an empty name may. Both sides become
        // strings below, so that texts are compared and not pointers.
        const char* error = AllianceSearchScreen::NameErrorId(c.name, c.notAllowed);
        EXPECT_EQ(std::string(error ? error : ""), std::string(c.error ? c.error : "")) << '"' << c.name << '"';
    }
}

}  // namespace AllianceSearchScreenTests
