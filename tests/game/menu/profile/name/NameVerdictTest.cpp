/*
 * Checks how a typed player name is judged and trimmed. The verdict combines the profile's own
 * rules, drawn from a config table and a set of allowed characters, with two flags from outside:
 * whether the name is taken and whether a change has just succeeded. The first matching issue
 * wins, so the order of the checks is part of the result.
 */
#include <gtest/gtest.h>

#include "game/menu/profile/name/NameVerdict.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/tables/client/NameConfig.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace ProfileTests {

using Kelvo::NameVerdict;

/// The name dialog's verdicts over a profile named "Annika" that allows Latin letters, digits, "_" and spaces.
class NameVerdictTest : public StartTests::DeviceRecordsTest {
protected:
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        // Names of 3 to 12 characters are allowed, which makes "Bo" one too short.
        Rows<Kelvo::NameConfig>(
            "NameConfig",
            {{"id", "value"}, {"minimumCharacters", "3"}, {"maximumCharacters", "12"}, {"changeNamePrice", "250"}});
        profile = Engine::New<Kelvo::PlayerDetailData>();
        profile->Construct(configurations, {});
        auto raw = Engine::New<Kelvo::PlayerDetailDataRaw>();
        raw->playerName = "Annika";
        profile->Load(raw);
        // The space is among the allowed characters, so blanks are judged by the separate spacing
        // rule, while "$" is in none of the three groups.
        profile->SetAllowedCharacters("abcdefghijklmnopqrstuvwxyz\nABCDEFGHIJKLMNOPQRSTUVWXYZ\n0123456789_ ");
    }
    Engine::Ref<Kelvo::PlayerDetailData> profile;
};

TEST_F(NameVerdictTest, JudgesInTheOrderTheDialogShows) {
    struct Case {
        std::string name;
        bool taken, changed;
        std::string issue;
        bool valid;
    };
    // Each name is meant to break a single rule: "Bob_ by" uses allowed characters but has a blank
    // after the underscore, whereas "Bob by" passes.
    const std::vector<Case> cases{
        {"Bo", false, false, "ID_NameNotEnoughCharacters", false},
        {"Bo$y", false, false, "ID_NameInvalidCharacters", false},
        {"Bob_ by", false, false, "ID_NameWrongSpaces", false},
        {"Bob by", false, false, "ID_TryThisName", true},
        {"Annika", false, false, "ID_NameAlreadyUsingThisName", false},
        // The server's word outranks the rules, and a change just made leaves nothing to send.
        {"Bobby", true, false, "ID_NameDuplicate", false},
        {"Bobby", false, true, "ID_NameSuccessFullyChanged", false},
    };
    for (const auto& test : cases) {
        const auto verdict = NameVerdict::Judge(*profile, test.name, test.taken, test.changed);
        EXPECT_EQ(verdict.issueId, test.issue) << test.name;
        EXPECT_EQ(verdict.valid, test.valid) << test.name;
    }
    // The verdict also carries the limit that was missed, for the message to show.
    EXPECT_EQ(NameVerdict::Judge(*profile, "Bo", false, false).issueValue, "3");
}

TEST(NameTrimTest, KeepsABlankBetweenWordsWhileTyping) {
    // The trailing blank survives, or a player could not type a second word after it.
    EXPECT_EQ(Kelvo::TrimNameStart("  Bob "), "Bob ");
    EXPECT_EQ(Kelvo::TrimNameEnd("Bob \t"), "Bob");
    EXPECT_EQ(Kelvo::TrimNameEnd(Kelvo::TrimNameStart("   ")), "");
}

}  // namespace ProfileTests
