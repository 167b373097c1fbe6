/*
 * Checks the texts the support manager builds: the form fields of an account deletion request and
 * the escaping of mail links.
 */
#include <gtest/gtest.h>

#include "game/menu/support/HelpShiftManager.h"

namespace {
using Kelvo::HelpShift::HelpShiftManager;

TEST(HelpShiftManagerTest, TheDeletionRequestNamesThePlayerAndKeepsTheAddressOnOneLine) {
    const auto fields = HelpShiftManager::DeletionFields("100001", "ann@example.org\r\n--x\r\nname=\"custom_fields\"");
    // Stops here on a wrong count, as the lines below index the fields.
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"platform-type", "android"}));
    // Only the line breaks are removed; dashes and quotes stay, now harmlessly joined to one line.
    EXPECT_EQ(fields[1].second, "ann@example.org--xname=\"custom_fields\"");
    EXPECT_EQ(fields[2].second, "Account deletion");
    EXPECT_EQ(fields[3].second, "Account with player ID : 100001 requests account and personal data deletion.");
    EXPECT_EQ(fields[4], (std::pair<std::string, std::string>{
                             "custom_fields", R"({"Player ID":{"type":"singleline", "value":"100001"}})"}));
}

TEST(HelpShiftManagerTest, MailTextsEscapeEverythingButTheUnreservedCharacters) {
    EXPECT_EQ(HelpShiftManager::EscapeUriData("Kelvo 1.2 - Support ticket"), "Kelvo%201.2%20-%20Support%20ticket");
    // Underscore and tilde stay as they are, while the line break becomes %0D%0A.
    EXPECT_EQ(HelpShiftManager::EscapeUriData("Log: a_b~\r\n"), "Log%3A%20a_b~%0D%0A");
}

}  // namespace
