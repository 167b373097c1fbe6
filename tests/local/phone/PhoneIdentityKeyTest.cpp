#include <cstdlib>

#include "../server/LocalServerFixture.h"
#include "local/phone/accounts/PhoneIdentityKey.h"

namespace LocalServerTests {

using PhoneIdentityKeyTest = Kelvo::Local::LocalServerFixture;

// The social network's stand-in once signed its logins with the setting alone, which the game's own server does
// not need: every provider of the phone takes the key the running server checks.
TEST_F(PhoneIdentityKeyTest, ThePhoneSignsWithTheSettingElseWithTheRunningServersKey) {
    const char* before = std::getenv("KELVO_IDENTITY_KEY");
    const std::string saved = before ? before : "";
    ::unsetenv("KELVO_IDENTITY_KEY");
    EXPECT_EQ(Kelvo::Local::PhoneIdentityKey(), server->settings().identityKey);
    EXPECT_FALSE(Kelvo::Local::PhoneIdentityKey().empty());
    ::setenv("KELVO_IDENTITY_KEY", "shared-key", 1);
    EXPECT_EQ(Kelvo::Local::PhoneIdentityKey(), "shared-key");
    if (before)
        ::setenv("KELVO_IDENTITY_KEY", saved.c_str(), 1);
    else
        ::unsetenv("KELVO_IDENTITY_KEY");
}

}  // namespace LocalServerTests
