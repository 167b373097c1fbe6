/*
 * Runs VipChatDialog::Cut over a table of texts, where the limit counts characters and not bytes:
 * "grüße" at 3 keeps "grü", which is four UTF-8 bytes, and a limit of 0 cuts nothing.
 */
#include <gtest/gtest.h>

#include "game/social/chat/vip/VipChatDialog.h"

namespace VipChatTests {

TEST(VipChatDialogTest, ALineLongerThanTheChannelTakesIsCutToItsCharactersNeverInsideOne) {
    struct Case {
        const char* text;
        int limit;
        const char* sent;
    };
    const Case cases[] = {
        {"hello", 10, "hello"},
        {"hello", 5, "hello"},
        {"hello world", 5, "hello"},
        {"grüße", 3, "grü"},
        {"ok 👍👍", 4, "ok 👍"},
        {"no limit", 0, "no limit"},
    };
    for (const Case& c : cases) EXPECT_EQ(Kelvo::VipChatDialog::Cut(c.text, c.limit), c.sent) << c.text;
}

}  // namespace VipChatTests
