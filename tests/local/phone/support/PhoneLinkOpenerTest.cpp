/*
 * Checks that OpenLink splits a mail link into a decoded recipient, subject and body and opens it
 * as a page, while a web link is only recorded.
 */
#include <gtest/gtest.h>

#include "local/phone/support/PhoneLinkOpener.h"

namespace {
using Kelvo::Local::PhoneLinkOpener;

TEST(PhoneLinkOpenerTest, AMailLinkOpensTheMailPageWithItsDecodedParts) {
    PhoneLinkOpener opener;
    // The parts are split before decoding: the plain & ends the subject, and %0D%0A becomes a
    // carriage return and line feed.
    opener.OpenLink("mailto:help%40kelvo.example?subject=Kelvo%201%20-%20Support&body=Player%20Id%3A%207%0D%0A");
    ASSERT_TRUE(opener.openMail());
    EXPECT_EQ(opener.openMail()->to, "help@kelvo.example");
    EXPECT_EQ(opener.openMail()->subject, "Kelvo 1 - Support");
    EXPECT_EQ(opener.openMail()->body, "Player Id: 7\r\n");
    opener.CloseMail();
    EXPECT_FALSE(opener.openMail());
    // Closing clears the open page but leaves the mail in the list.
    EXPECT_EQ(opener.mails().size(), 1u);
}

TEST(PhoneLinkOpenerTest, OtherLinksAreKeptAsTheDesktopKeepsThem) {
    PhoneLinkOpener opener;
    opener.OpenLink("https://kelvo.example/terms");
    EXPECT_FALSE(opener.openMail());
    EXPECT_EQ(opener.openedLinks(), std::vector<std::string>{"https://kelvo.example/terms"});
    EXPECT_FALSE(PhoneLinkOpener::ParseMail("market://details?id=kelvo"));
}

}  // namespace
