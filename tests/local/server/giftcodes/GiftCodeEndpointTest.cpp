/*
 * Posts gift codes for signed-in players and compares both the result code and the hard currency
 * balance read back from the server. A payment must raise the balance once, and a refusal must
 * leave it alone.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"

namespace GiftCodeServerTests {
using namespace Kelvo::Local;
using Engine::Json;

/// Gift codes on the local server, over real HTTP: each is paid once, from the server's own table.
class GiftCodeEndpointTest : public LocalServerFixture {
protected:
    Json Claim(const std::string& token, const std::string& code) {
        return Post("claimgiftcode", {{"token", token}, {"giftCodeId", code}});
    }
    static int Code(const Json& reply) { return static_cast<int>(reply.Find("id")->AsInt()); }
    int64_t Hard(const std::string& token) {
        Json reply = Post("getplayerdata", {{"token", token}});
        return reply.Find("playerData")->Find("wallet")->Find("hard")->AsInt();
    }
};

TEST_F(GiftCodeEndpointTest, ACodeIsPaidOncePerPlayerWithTheRewardsOfTheTable) {
    const std::string ann = SignIn("ann");
    const int64_t before = Hard(ann);

    Json first = Claim(ann, "ABC-123");
    ASSERT_EQ(Code(first), 1) << first.Dump();
    ASSERT_EQ(first.Find("rewards")->size(), 2u);
    EXPECT_EQ(Hard(ann), before + 50);
    // A repeat has a result of its own, 4205, and the balance below stays at one payment of 50.
    EXPECT_EQ(Code(Claim(ann, "ABC-123")), 4205);
    EXPECT_EQ(Hard(ann), before + 50);

    // Another player takes the same code for themselves.
    const std::string bob = SignIn("bob");
    EXPECT_EQ(Code(Claim(bob, "ABC-123")), 1);
}

TEST_F(GiftCodeEndpointTest, RefusalsNameTheirReasonAndPayNothing) {
    const std::string ann = SignIn("ann");
    // Claimed before the balance is read, so its reward is not counted and the final comparison
    // sees just the refusals.
    ASSERT_EQ(Code(Claim(ann, "WELCOME-2027")), 1);
    const int64_t before = Hard(ann);
    // Each row pairs a code with the result expected for it, so different reasons for refusal stay
    // distinguishable.
    const struct {
        const char* code;
        int result;
    } cases[] = {
        {"NO-SUCH-CODE", 4203},   {"abc-123", 4203},  // codes are exact
        {"WELCOME-FRIEND", 4206}, {"SUMMER-2026", 4207}, {"FIRST-100", 4208}, {"", 4203},
    };
    // The rows run in order for the same player, and one balance check after the loop covers them
    // all.
    for (const auto& c : cases) EXPECT_EQ(Code(Claim(ann, c.code)), c.result) << c.code;
    EXPECT_EQ(Hard(ann), before);
}

}  // namespace GiftCodeServerTests
