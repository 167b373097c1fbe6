/*
 * Opens and claims alien gifts over HTTP and compares the reply's id and the player's wallet
 * before and after. An open puts an offer in place and a claim takes it; 1 means done, 4000
 * refused. Waiting is done by moving the server's clock with AddSeconds, and states that play
 * would hardly reach are written straight into the player's sections through Operate.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace AlienGiftEndpointsTests {
using namespace Kelvo::Local;

class AlienGiftEndpointsTest : public LocalServerFixture {
protected:
    // Each call loads the player data anew, so a record kept from before a claim stays as it was
    // and can be compared with a later one.
    Engine::Ref<Kelvo::DatabasePlayerData> Data(const std::string& token) {
        Engine::Json reply = Post("getplayerdata", {{"token", token}});
        return Engine::JsonSerializer::Read<Engine::Ref<Kelvo::DatabasePlayerData>>(*reply.Find("playerData"));
    }
    Engine::Json Open(const std::string& token, bool byAd) {
        return Post("openaliengift",
                    {{"token", token}, {"watchedAd", byAd ? "True" : "False"}, {"isAdAvailable", "True"}});
    }
    int64_t Id(const Engine::Json& reply) { return reply.Find("id")->AsInt(); }
    /// Claims as the game does for the offer's kind; the posted gold price is never the one charged.
    Engine::Json Claim(const std::string& token, const std::string& type) {
        if (type == "premium") return Post("claimaliengift", {{"token", token}, {"goldPrice", "1"}});
        return Post("claimaliengift", {{"token", token}, {"watchedAd", type == "ad" ? "True" : "False"}});
    }
    static constexpr int64_t kHour = 3600;
};

TEST_F(AlienGiftEndpointsTest, OpensAtTheTablesHoursAndGrantsEachOfferOnce) {
    const std::string token = SignIn("ann");
    for (int round = 0; round < 6; ++round) {
        Engine::Json opened = Open(token, false);
        ASSERT_EQ(Id(opened), 1) << round;
        const std::string type = opened.Find("type")->AsString();
        EXPECT_EQ(Id(Open(token, false)), 4000) << "not before the delay";
        // An inApp offer is left unclaimed, as Claim has no request for that kind. The next
        // round's open must succeed over the offer still standing.
        if (type != "inApp") {
            const auto before = Data(token)->wallet;
            const int64_t soft = before->soft, hard = before->hard;
            Engine::Json claimed = Claim(token, type);
            ASSERT_EQ(Id(claimed), 1) << type;
            const auto after = Data(token)->wallet;
            EXPECT_EQ(after->soft, soft + (type == "premium" ? 5000 : 1500)) << type;
            // A premium gift brings 120 hard and costs 80, so the balance rises by 40. Had the
            // posted goldPrice of 1 been charged, it would rise by 119.
            EXPECT_EQ(after->hard, hard + (type == "premium" ? 120 - 80 : 0)) << "the server's own price";
            EXPECT_EQ(Id(Claim(token, type)), 4000) << "granted once";
        }
        server->AddSeconds(60 * kHour);
    }
}

TEST_F(AlienGiftEndpointsTest, AnAdOpensOnceADayAndLeavesTheHoursAlone) {
    const std::string token = SignIn("bo");
    ASSERT_EQ(Id(Open(token, false)), 1);
    // Taken before the ad open, as the lower bound for its timestamp; the clock read after the
    // reply gives the upper one.
    const int64_t adOpened = server->now();
    EXPECT_EQ(Id(Open(token, true)), 1);
    EXPECT_EQ(Id(Open(token, true)), 4000) << "one ad open a day";
    EXPECT_EQ(Id(Open(token, false)), 4000);
    const auto record = Data(token)->alienGiftData;
    EXPECT_LT(record->lastOpenedTimestamp, server->now() + 1);
    // The server's clock runs on while the requests are answered.
    EXPECT_GE(record->lastAdTimestamp, adOpened);
    EXPECT_LE(record->lastAdTimestamp, server->now());
    server->AddSeconds(PlayerClock::kDay);
    EXPECT_EQ(Id(Open(token, true)), 1) << "the next day";
}

TEST_F(AlienGiftEndpointsTest, AClaimNamingAGiftOfferedBeforeTakesNothingOfTheOneOfferedNow) {
    const std::string token = SignIn("ann");
    std::string before = Open(token, false).Find("giftId")->AsString();
    Engine::Json now;
    // Opened again once the delay is over, until the offer is one claimed without the store.
    do {
        server->AddSeconds(60 * kHour);
        // Keeps the id of the offer just before the current one, also when inApp offers make the
        // loop go round more than once. In the first round there is none yet, and the id from the
        // first open stays.
        if (now.Find("giftId")) before = now.Find("giftId")->AsString();
        now = Open(token, false);
        ASSERT_EQ(Id(now), 1);
    } while (now.Find("type")->AsString() == "inApp");
    const std::string type = now.Find("type")->AsString();
    const std::string offered = now.Find("giftId")->AsString();
    ASSERT_NE(before, offered);
    const auto claim = [&](const std::string& giftId) {
        return Post(
            "claimaliengift",
            {{"token", token}, {"giftId", giftId}, {"goldPrice", "1"}, {"watchedAd", type == "ad" ? "True" : "False"}});
    };
    const int64_t soft = Data(token)->wallet->soft;
    // The outdated claim goes first: the claim for the current gift can then succeed only if this
    // refusal left the offer in place.
    EXPECT_EQ(Id(claim(before)), 4000);
    EXPECT_EQ(Data(token)->wallet->soft, soft) << "nothing granted";
    EXPECT_EQ(Id(claim(offered)), 1) << "the offer stays for its own claim";
    EXPECT_GT(Data(token)->wallet->soft, soft);
}

TEST_F(AlienGiftEndpointsTest, ClaimsNothingWithoutAnOffer) {
    const std::string token = SignIn("cy");
    EXPECT_EQ(Id(Claim(token, "free")), 4000);
}

TEST_F(AlienGiftEndpointsTest, AGoldGiftWhoseRewardsCannotBeGrantedKeepsTheGoldAndTheOffer) {
    const std::string token = SignIn("di");
    const std::string player = Data(token)->playerId;
    Kelvo::DatabaseReward unknownHero;
    unknownHero.type = Kelvo::RewardType::HeroExperience;
    unknownHero.amount = 10;
    unknownHero.param = "no-such-hero";
    // The offer is written by hand with a reward for a hero that does not exist, so that the claim
    // fails on the goods and not on the gold: the balance is asserted to cover the price of 80.
    Engine::Json offer = Engine::Json::Parse(R"({"giftId": "gift-1", "type": "premium", "price": "80"})");
    offer["rewards"] = Engine::Json::Array();
    offer["rewards"].Add(Engine::JsonSerializer::Write(unknownHero));
    server->Operate([&](GameDatabase& database) { PlayerSections::Write(database, player, "alienGiftOffer", offer); });
    const int64_t hard = Data(token)->wallet->hard;
    ASSERT_GE(hard, 80);
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Id(Claim(token, "premium")), 4000) << attempt;
        EXPECT_EQ(Data(token)->wallet->hard, hard) << "no gold taken for a gift not granted";
    }
}

TEST_F(AlienGiftEndpointsTest, AnOperatorsDrawPicksTheNextKindsBeforeTheRoll) {
    const std::string token = SignIn("cy");
    const std::string player =
        Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    server->Operate([&](GameDatabase& database) {
        PlayerSections::Write(database, player, "alienGiftDraw", Engine::Json::Parse(R"({"premium": 1, "free": 1})"));
    });
    // The free gift comes first although the draw was written with premium in front, so the order
    // of the keys in that text does not decide. Each kind was asked for once, and four hours
    // between the opens are enough for the delay.
    for (const char* expected : {"free", "premium"}) {
        const Engine::Json opened = Open(token, false);
        ASSERT_EQ(Id(opened), 1);
        EXPECT_EQ(opened.Find("type")->AsString(), expected);
        server->AddSeconds(4 * kHour);
    }
    // The draw is used up: the sheet's weights pick again.
    ASSERT_EQ(Id(Open(token, false)), 1);
}

}  // namespace AlienGiftEndpointsTests
