#include <gtest/gtest.h>

#include "game/social/alliances/names/AllianceNameGuiManager.h"

namespace AllianceTests {
using Kelvo::AllianceNameGuiManager;
using Fail = AllianceNameGuiManager::FailState;

// The rules of names and tags in the order they decide, with a minimum of 3 and tags of 4, counted in UTF-16
// units as the input fields count.
TEST(AllianceNameGuiManager, NamesAndTagsFailOnTheFirstRuleThatHolds) {
    struct Case {
        const char* text;
        bool notAllowed;
        Fail name;
        Fail tag;
    };
    const Case cases[] = {
        {"Ash", false, Fail::IsOk, Fail::NotEnoughCharacters},
        {"As", false, Fail::NotEnoughCharacters, Fail::NotEnoughCharacters},
        {"A\xF0\x9F\x90\xBA", false, Fail::IsOk, Fail::NotEnoughCharacters},  // a letter and a pair of units: 3
        {"A~", true, Fail::InvalidCharacter, Fail::InvalidCharacter},         // before the length
        {"Ash  Guard", false, Fail::ContainsTooMuchWhiteSpace, Fail::InvalidCharacter},
        {"Ash _Guard", false, Fail::ContainsTooMuchWhiteSpace, Fail::InvalidCharacter},
        {"Ash__Guard", false, Fail::ContainsTooMuchWhiteSpace, Fail::NotEnoughCharacters},
        {"Ash Guard_1", false, Fail::IsOk, Fail::InvalidCharacter},
        {"ASHG", false, Fail::IsOk, Fail::IsOk},
        {"AS G", false, Fail::IsOk, Fail::InvalidCharacter},  // a tag of the right length with a space
        {"ASHGU", false, Fail::IsOk, Fail::NotEnoughCharacters},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllianceNameGuiManager::NameFailState(c.text, 3, c.notAllowed), c.name) << c.text;
        EXPECT_EQ(AllianceNameGuiManager::TagFailState(c.text, 4, c.notAllowed), c.tag) << c.text;
    }
}

}  // namespace AllianceTests
