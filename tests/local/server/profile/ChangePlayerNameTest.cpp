/*
 * Renames players over HTTP and checks the price, the refusals and what is left afterwards. The
 * balance and the name come from a new getplayerdata request, so a refusal that still changed
 * something would show. The client states the cost it expects, and the server accepts the change
 * only if that fits its own price.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"

namespace ProfileServerTests {
using namespace Kelvo::Local;
using Engine::Json;

/// Name changes on the local server, over real HTTP.
class ChangePlayerNameTest : public LocalServerFixture {
protected:
    Json Change(const std::string& token, const std::string& name, const std::string& cost) {
        return Post("changeplayername", {{"token", token}, {"newName", name}, {"cost", cost}});
    }
    static int Code(const Json& reply) { return static_cast<int>(reply.Find("id")->AsInt()); }
    int64_t Hard(const std::string& token) {
        Json reply = Post("getplayerdata", {{"token", token}});
        return reply.Find("playerData")->Find("wallet")->Find("hard")->AsInt();
    }
    std::string Name(const std::string& token) {
        Json reply = Post("getplayerdata", {{"token", token}});
        return reply.Find("playerData")->Find("player")->Find("playerName")->AsString();
    }
};

TEST_F(ChangePlayerNameTest, TheFirstChangeIsFreeAndTheSecondCostsPremiumCurrency) {
    const std::string token = SignIn("ann");
    const int64_t before = Hard(token);

    Json first = Change(token, "Annika", "0");
    ASSERT_EQ(Code(first), 1) << first.Dump();
    EXPECT_EQ(first.Find("player")->Find("playerName")->AsString(), "Annika");
    EXPECT_EQ(first.Find("player")->Find("changeNameCount")->AsInt(), 1);
    // The first change leaves the balance alone but raises the change count, which is what makes
    // the next one cost 100.
    EXPECT_EQ(Hard(token), before);

    EXPECT_EQ(Code(Change(token, "Anni", "0")), 4000);  // the client must offer the price
    ASSERT_EQ(Code(Change(token, "Anni", "100")), 1);
    EXPECT_EQ(Hard(token), before - 100);
    EXPECT_EQ(Name(token), "Anni");
}

TEST_F(ChangePlayerNameTest, ATakenNameAnUnaffordableOneOrABadLengthChangeNothing) {
    const std::string ann = SignIn("ann");
    ASSERT_EQ(Code(Change(ann, "Zed", "0")), 1);
    const std::string bob = SignIn("bob");

    // A taken name has its own code, while a bad length gets the general 4000: "Zo" has two
    // characters, the other name 22.
    EXPECT_EQ(Code(Change(bob, "Zed", "0")), 4072);
    EXPECT_EQ(Code(Change(bob, "Zo", "0")), 4000);
    EXPECT_EQ(Code(Change(bob, "Zedekiah the Very Long", "0")), 4000);
    EXPECT_EQ(Name(bob), "");
    // Ann's own name is hers to keep; with too little currency the second change is refused.
    ASSERT_EQ(Code(Change(ann, "Zed", "100")), 1);
    EXPECT_EQ(Code(Change(ann, "Zeddy", "100")), 4000);
    EXPECT_EQ(Name(ann), "Zed");
}

}  // namespace ProfileServerTests
