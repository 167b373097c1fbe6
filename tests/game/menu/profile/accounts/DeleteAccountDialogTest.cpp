/*
 * Runs a table of texts through IsMail: an address may stand anywhere in the text and needs
 * something on both sides of the @, but no dot.
 */
#include <gtest/gtest.h>

#include "game/menu/profile/accounts/DeleteAccountDialog.h"

namespace {
using Kelvo::DeleteAccountDialog;

TEST(DeleteAccountDialogTest, AnAddressCountsWhereverItStandsInTheText) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"ann@example.org", true},  {"write to ann@example.org please", true},
        {"ann@example", true},      {"ann@", false},
        {"@example.org", false},    {"", false},
        {"no address here", false}, {"a.b+c@d-e.f", true},
    };
    for (const auto& c : cases) EXPECT_EQ(DeleteAccountDialog::IsMail(c.text), c.valid) << c.text;
}

}  // namespace
