/*
 * Checks the settings tab's static helpers: number input, message text and the count of inactive
 * members.
 */
#include <gtest/gtest.h>

#include "game/social/alliances/manage/AllianceSettingsTab.h"

namespace AllianceTests {
using Kelvo::AllianceSettingsTab;
using FailState = AllianceSettingsTab::FailState;

// A number out of range is clamped, even one too big for 32 bits, while text that is not wholly a
// number, such as "12a", gives the current value back.
TEST(AllianceSettingsTab, TypedNumbersAreClampedAndOtherTextKeepsTheAlliancesValue) {
    struct Case {
        const char* text;
        int32_t join, kick;
    };
    // The alliance asks 700 power and removes after 20 days; at least 3 days may be set.
    const Case cases[] = {
        {"123", 123, 123},
        {"-5", 0, 3},
        {"1", 1, 3},
        {"letters", 700, 20},
        {"", 700, 20},
        {"12a", 700, 20},
        {"99999999999", INT32_MAX, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllianceSettingsTab::ClampJoinInput(c.text, 700), c.join) << c.text;
        EXPECT_EQ(AllianceSettingsTab::ClampKickInput(c.text, 20, 3), c.kick) << c.text;
    }
}

// Underscores and line breaks count as blanks, alone or mixed.
TEST(AllianceSettingsTab, TwoBlanksInARowSpoilARecruitmentMessage) {
    EXPECT_EQ(AllianceSettingsTab::GetMessageFailState("Strong players welcome"), FailState::IsOk);
    EXPECT_EQ(AllianceSettingsTab::GetMessageFailState("a_b c"), FailState::IsOk);
    for (const char* spoilt : {"two  spaces", "under__scores", "mixed _ pair", "line\n end"})
        EXPECT_EQ(AllianceSettingsTab::GetMessageFailState(spoilt), FailState::ContainsTooMuchWhiteSpace) << spoilt;
}

// With 3 days, 259199 seconds are still two whole days and do not count, while 259200 do, so two
// of the four members are inactive.
TEST(AllianceSettingsTab, MembersCountAsInactiveFromTheirWholeDaysAway) {
    constexpr int32_t kDay = 86400;
    const std::vector<int32_t> away{0, 3 * kDay - 1, 3 * kDay, 10 * kDay};
    EXPECT_EQ(AllianceSettingsTab::CountInactive(away, 3), 2);
    EXPECT_EQ(AllianceSettingsTab::CountInactive(away, 11), 0);
    EXPECT_EQ(AllianceSettingsTab::CountInactive({}, 3), 0);
}

}  // namespace AllianceTests
