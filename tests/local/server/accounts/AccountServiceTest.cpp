/*
 * Checks over HTTP that a proof bound to a nonce's digest is redeemed by the raw nonce alone, on
 * sign-in as on linking. The test issues the proofs itself with the fixture's key and posts them
 * with fitting and unfitting nonces. The reply's id tells the outcome: 1 for accepted, 17004 for a
 * nonce that does not fit.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "framework/server/accounts/providers/AppleLoginProvider.h"
#include "local/server/accounts/AccountService.h"

namespace AccountServiceTests {
using namespace Kelvo::Local;
using Tarnwick::Core::AppleLoginProvider;

using AccountServiceTest = LocalServerFixture;

constexpr const char* kApple = "apple.kelvo";

/// An Apple identity token is bound to the digest that the game gave Apple; only the raw nonce behind it redeems it.
TEST_F(AccountServiceTest, AProofBoundToANonceSignsInAndLinksOnlyWithTheRawNonce) {
    const std::string nonce = AppleLoginProvider::CalculateNonce();
    const std::string digest = AppleLoginProvider::ComputeSHA256Hash(nonce);
    struct Case {
        const char* what;
        std::string proof, nonce;
        int64_t code;
    };
    // Each case issues its own proof, so no result hangs on whether an earlier request used the
    // same one up.
    const Case cases[] = {
        {"another nonce", AccountService::IssueProviderProof(kKey, kApple, "a-ann", digest), nonce + "x", 17004},
        {"no nonce", AccountService::IssueProviderProof(kKey, kApple, "a-ann", digest), "", 17004},
        {"the digest itself", AccountService::IssueProviderProof(kKey, kApple, "a-ann", digest), digest, 17004},
        {"the raw nonce", AccountService::IssueProviderProof(kKey, kApple, "a-ann", digest), nonce, 1},
        {"a proof bound to no nonce", AccountService::IssueProviderProof(kKey, kApple, "a-bo"), "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Json reply =
            Post("accountservice/signin", {{"provider", kApple}, {"proof", c.proof}, {"nonce", c.nonce}});
        EXPECT_EQ(reply.Find("id")->AsInt(), c.code) << reply.Dump();
        EXPECT_EQ(reply.Contains("session"), c.code == 1);
    }

    Engine::Json guest = Post("accountservice/signup", {});
    const Engine::HttpFields session = {{"account", guest.Find("user")->Find("userId")->AsString()},
                                        {"session", guest.Find("session")->AsString()},
                                        {"provider", kApple},
                                        {"proof", AccountService::IssueProviderProof(kKey, kApple, "a-cyra", digest)}};
    auto link = [&](const std::string& raw) {
        Engine::HttpFields fields = session;
        fields.emplace_back("nonce", raw);
        return Post("accountservice/link", fields).Find("id")->AsInt();
    };
    // The refused attempt comes first and carries the same proof as the next one, so the success
    // also shows that a wrong nonce does not use the proof up.
    EXPECT_EQ(link("not it"), 17004);
    EXPECT_EQ(link(nonce), 1);
}

}  // namespace AccountServiceTests
