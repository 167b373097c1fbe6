/*
 * Checks what the local server does to a player's currencies, energy, catalysts and rewards. The
 * usual path is to write a section of the player's data straight into the database, post a request
 * or command, and fetch the player data again to see what was kept, since a result code alone
 * would not show a refusal that had still spent something. The reward crediting tests skip the
 * request and build an EndpointCall by hand, and the catalyst id test needs no server. Sections
 * have to be stored before the request that works on them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../LocalServerFixture.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "local/server/config/SheetStore.h"
#include "local/server/economy/CatalystIds.h"
#include "local/server/economy/RewardGrants.h"
#include "local/server/missions/RewardCredits.h"
#include "local/server/players/PlayerClock.h"
#include "local/server/players/PlayerSections.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// A signed-in player over the built-in tables: energy refills a point in 300 s, packs cost 30, 60, ... hard
/// currency for 60 energy, five buys a day, and fusing a tier-3 catalyst takes 4 of tier 2.
class EconomyEndpointsTest : public LocalServerFixture {
protected:
    // The base SetUp has to run first, because signing in talks to the server. The player id is
    // taken from the player data since Store needs it to address the player's sections.
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("economy");
        playerId = Data().Find("playerData")->Find("playerId")->AsString();
    }
    Json Data() { return Post("getplayerdata", {{"token", token}}); }
    // Writes through a database object of its own that closes when the call ends, on the same file
    // the server uses, so the next request already finds the new section.
    void Store(const std::string& section, const std::string& json) {
        GameDatabase database(file);
        PlayerSections::Write(database, playerId, section, Json::Parse(json));
    }
    // The counter gives each call a new batch id, so sending the same command twice is two
    // commands and not the retry of one. The tests of a repeated lesson fusion rely on this.
    int64_t Send(const std::string& command, const std::vector<std::pair<std::string, std::string>>& fields) {
        return SendCommand(token, "batch-" + std::to_string(++batches), command, Fields(fields));
    }
    // A missing member reads as 0, but the section itself has to be in the reply, because its
    // pointer is followed without a check.
    static int64_t Member(const Json& data, const std::string& section, const std::string& member) {
        const Json* value = data.Find("playerData")->Find(section)->Find(member);
        return value ? value->AsInt() : 0;
    }
    // The section holds its counts in a map of the same name, hence the two lookups of "cards". An
    // id that is absent reads as 0, so cards spent to the last and cards never held look the same
    // here.
    static int64_t Cards(const Json& data, const std::string& id) {
        const Json* count = data.Find("playerData")->Find("cards")->Find("cards")->Find(id);
        return count ? count->AsInt() : 0;
    }

    std::string token;
    std::string playerId;
    int batches = 0;
};

TEST_F(EconomyEndpointsTest, FusingSpendsTheSourceByTheTablesAndRefusesWhatThePlayerLacks) {
    // Four tier-2 catalysts make one of tier 3, so the 10 held are enough for two (8) and not for
    // three (12).
    Store("cards", R"({"cards":{"CatalystTier2Kinetic":10}})");
    EXPECT_EQ(Send("fusecatalyst", {{"spendCatalyst", "CatalystTier2Kinetic"}, {"newAmount", "3"}}),
              ResultCode::BadRequest);  // 12 needed
    EXPECT_EQ(Send("fusecatalyst", {{"spendCatalyst", "CatalystTier2Kinetic"}, {"newAmount", "2"}}),
              ResultCode::Success);
    // This id is no catalyst and the player holds none of it, so there is nothing to fuse.
    EXPECT_EQ(Send("fusecatalyst", {{"spendCatalyst", "card_Nolan"}, {"newAmount", "1"}}), ResultCode::BadRequest);
    const Json data = Data();
    // 10 held - 2 x 4 fused = 2 left. The count also shows that neither refused request took
    // anything.
    EXPECT_EQ(Cards(data, "CatalystTier2Kinetic"), 2);
    EXPECT_EQ(Cards(data, "CatalystTier3Kinetic"), 2);
}

TEST_F(EconomyEndpointsTest, TheCatalystLabLessonsCatalystsComeWithItsFusionOnce) {
    // The lesson hands the player fuseAmountT1 (3) x leftAmount (1) tier-1 catalysts of an ascended hero's element
    // on the device only, and names them with the fusion that follows.
    Store("heroes", R"({"heroes":{"Nolan":{"slots":{"4":1},"unlck":1}}})");
    // One tier-1 catalyst is less than the three a tier-2 one takes, so the fusion below can
    // succeed only through the lesson's grant.
    Store("cards", R"({"cards":{"CatalystTier1Kinetic":1}})");
    const std::vector<std::pair<std::string, std::string>> lesson = {{"spendCatalyst", "CatalystTier1Kinetic"},
                                                                     {"newAmount", "1"},
                                                                     {"isTutorial", "True"},
                                                                     {"lessonCatalyst", "CatalystTier1Kinetic"}};
    EXPECT_EQ(Send("fusecatalyst", lesson), ResultCode::Success);
    Json data = Data();
    EXPECT_EQ(Cards(data, "CatalystTier1Kinetic"), 1) << "1 held + 3 granted - 3 fused";
    EXPECT_EQ(Cards(data, "CatalystTier2Kinetic"), 1);
    // Granted once: a retried or second lesson fusion is not credited again.
    EXPECT_EQ(Send("fusecatalyst", lesson), ResultCode::BadRequest);
    EXPECT_EQ(Cards(Data(), "CatalystTier1Kinetic"), 1);
}

TEST_F(EconomyEndpointsTest, TheLessonsCatalystsGoToTheKindItHandedOutOfAnAscendedHerosElementOnly) {
    // One lesson fusion: the cards held before it, the source it spends, the kind it says the
    // lesson handed out, and the counts expected afterwards.
    struct Case {
        const char* why;
        const char* cards;
        const char* spend;
        const char* lesson;
        std::vector<std::pair<const char*, int64_t>> after;
    };
    // Nolan (Kinetic) is ascended, Vex (Toxic) is not; the refused grant leaves the credit due for the next case.
    for (const Case& c : {
             // The 3 held pay for the fusion exactly. Had the lesson's 3 been granted as well, 3
             // would be left instead of 0.
             Case{"a kind of no ascended hero is not granted",
                  R"({"CatalystTier1Toxic":3})",
                  "CatalystTier1Toxic",
                  "CatalystTier1Toxic",
                  {{"CatalystTier1Toxic", 0}, {"CatalystTier2Toxic", 1}}},
             Case{"another fusion first still brings the lesson's cards, as named",
                  R"({"CatalystTier2Toxic":4})",
                  "CatalystTier2Toxic",
                  "CatalystTier1Kinetic",
                  {{"CatalystTier1Kinetic", 3}, {"CatalystTier2Toxic", 0}, {"CatalystTier3Toxic", 1}}},
         }) {
        // Both sections are written again for each case, as the fusion before has changed the
        // cards. In this data the two heroes differ only in slot "4", which Nolan has and Vex
        // lacks.
        Store("heroes", R"({"heroes":{"Nolan":{"slots":{"4":1},"unlck":1},"Vex":{"slots":{},"unlck":1}}})");
        Store("cards", std::string(R"({"cards":)") + c.cards + "}");
        EXPECT_EQ(
            Send(
                "fusecatalyst",
                {{"spendCatalyst", c.spend}, {"newAmount", "1"}, {"isTutorial", "True"}, {"lessonCatalyst", c.lesson}}),
            ResultCode::Success)
            << c.why;
        const Json data = Data();
        for (const auto& [id, count] : c.after) EXPECT_EQ(Cards(data, id), count) << c.why << ": " << id;
    }
}

TEST_F(EconomyEndpointsTest, TheCatalystLabLessonGrantsNothingUnmarkedOnceDoneForHigherTiersOrToARefusedFusion) {
    // One fusion that must be refused: the stored tutorial state, the source, how many to make and
    // the lesson mark.
    struct Case {
        const char* tutorial;
        const char* source;
        const char* newAmount;
        const char* isTutorial;
    };
    // With no cards held, a fusion could succeed only through a grant. The cases are one without
    // the lesson mark, one with the lesson already done, one from tier 2, and one for five cards,
    // which takes 15 where the lesson brings 3.
    for (const Case& c :
         {Case{"{}", "CatalystTier1Toxic", "1", "False"},
          Case{R"({"tuts":{"catalystLab":true}})", "CatalystTier1Toxic", "1", "True"},
          Case{"{}", "CatalystTier2Toxic", "1", "True"}, Case{"{}", "CatalystTier1Toxic", "5", "True"}}) {
        // Written for each case so that the finished lesson of the second one does not carry over
        // and become the reason for the refusals after it.
        Store("tutorial", c.tutorial);
        Store("heroes", R"({"heroes":{"Vex":{"slots":{"4":1},"unlck":1}}})");
        Store("cards", R"({"cards":{}})");
        EXPECT_EQ(Send("fusecatalyst",
                       {{"spendCatalyst", c.source}, {"newAmount", c.newAmount}, {"isTutorial", c.isTutorial}}),
                  ResultCode::BadRequest)
            << c.source << " " << c.tutorial << " " << c.isTutorial;
        // A grant made before the refusal would show up here, so 0 means that the grant and the
        // fusion are kept or dropped together.
        EXPECT_EQ(Cards(Data(), c.source), 0);
    }
    // The refused fusion left the credit due.
    Store("tutorial", "{}");
    // Heroes and cards are still those of the last case: Vex ascended and no cards. The request
    // has no lessonCatalyst field, so the granted 3 follow from the source it spends.
    EXPECT_EQ(
        Send("fusecatalyst", {{"spendCatalyst", "CatalystTier1Toxic"}, {"newAmount", "1"}, {"isTutorial", "True"}}),
        ResultCode::Success);
}

TEST_F(EconomyEndpointsTest, AnEnergyPackCostsTheDaysPriceOrAnAdAndCountsAgainstTheDay) {
    const int64_t now = server->now();
    // The next point is due 300 s ahead, which keeps regeneration out of the sums below.
    Store("energy", R"({"amount":10,"next":)" + std::to_string(now + 300) + R"(,"max":30})");
    Store("wallet", R"({"hard":40})");
    // A cost other than the day's price is refused, even a lower one the player could pay.
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"cost", "1"}}).Find("id")->AsInt(), ResultCode::BadRequest);
    const Json bought = Post("buyenergy", {{"token", token}, {"cost", "30"}});
    EXPECT_EQ(bought.Find("id")->AsInt(), ResultCode::Success);
    // 10 + 60 = 70, well above the stored max of 30: the cap does not cut bought energy.
    EXPECT_EQ(bought.Find("energy")->Find("amount")->AsInt(), 70);
    // 60 is the right price for the second pack, but 40 - 30 leaves only 10 hard currency.
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"cost", "60"}}).Find("id")->AsInt(), ResultCode::BadRequest);
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"isAd", "1"}}).Find("id")->AsInt(), ResultCode::Success);
    const Json data = Data();
    EXPECT_EQ(Member(data, "wallet", "hard"), 10);
    // 10 + 60 from the pack + 60 from the ad = 130. The refused requests added nothing, and the ad
    // left the 10 hard currency alone.
    EXPECT_EQ(Member(data, "energy", "amount"), 130);
    // Packs and ads are counted apart, one of each here.
    EXPECT_EQ(Member(data, "energy", "buysDoneCount"), 1);
    EXPECT_EQ(Member(data, "energy", "adWatchedCount"), 1);
}

TEST_F(EconomyEndpointsTest, AStoredReplyAnswersOnlyItsOwnPlayersRetries) {
    Store("energy", R"({"amount":10,"next":)" + std::to_string(server->now() + 300) + R"(,"max":30})");
    // The uid is the request id under which the reply is stored for retries.
    const Json bought = Post("buyenergy", {{"token", token}, {"uid", "u-1"}, {"isAd", "1"}});
    ASSERT_EQ(bought.Find("id")->AsInt(), ResultCode::Success);

    const Json tokenless = Post("buyenergy", {{"uid", "u-1"}, {"isAd", "1"}});
    EXPECT_NE(tokenless.Find("id")->AsInt(), ResultCode::Success) << "a request id alone opens no stored reply";
    EXPECT_FALSE(tokenless.Contains("energy")) << tokenless.Dump();

    // A second player sends the very same uid. Their ad count of 1 shows that the request was
    // carried out for them.
    const std::string other = SignIn("neighbour");
    const Json theirs = Post("buyenergy", {{"token", other}, {"uid", "u-1"}, {"isAd", "1"}});
    EXPECT_EQ(theirs.Find("id")->AsInt(), ResultCode::Success);
    EXPECT_EQ(Member(Post("getplayerdata", {{"token", other}}), "energy", "adWatchedCount"), 1)
        << "another player's request of the same id is bought, not answered with the first one's reply";

    // The replies are compared as whole text. A second purchase would have answered with 130
    // energy instead of 70, so equal text means that the first reply was replayed.
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"uid", "u-1"}, {"isAd", "1"}}).Dump(), bought.Dump())
        << "the first player's retry still gets their own reply";
    EXPECT_EQ(Member(Data(), "energy", "adWatchedCount"), 1) << "and is not bought twice";
}

TEST_F(EconomyEndpointsTest, AnEnergyPackCountsTheRegeneratedPointsUpToTheCapOfThePlayersLevel) {
    // A stored cap below the level's (62 at level 1) must not swallow the point that has come back meanwhile.
    const int64_t now = server->now();
    Store("energy", R"({"amount":57,"next":)" + std::to_string(now + 300) + R"(,"max":30})");
    // Moves the server's clock instead of waiting. Exactly 300 s bring the one point that was due.
    server->AddSeconds(300);
    const Json refilled = Post("buyenergy", {{"token", token}, {"isAd", "1"}});
    EXPECT_EQ(refilled.Find("id")->AsInt(), ResultCode::Success);
    // 57 + 1 = 58 is above the stored cap of 30 and below the level's 62, so the regenerated point
    // counts. The pack's 60 come on top.
    EXPECT_EQ(refilled.Find("energy")->Find("amount")->AsInt(), 57 + 1 + 60);
    EXPECT_EQ(Member(Data(), "energy", "amount"), 118) << "the player's data agrees";
}

TEST_F(EconomyEndpointsTest, AnEnergyAdOrPackBringsTheVipLevelsBonus) {
    Store("energy", R"({"amount":10,"next":)" + std::to_string(server->now() + 300) + R"(,"max":30})");
    Store("vipData", R"({"points":155,"level":2})");  // the built-in level 2: 10 bonus energy
    const Json refilled = Post("buyenergy", {{"token", token}, {"isAd", "1"}});
    EXPECT_EQ(refilled.Find("id")->AsInt(), ResultCode::Success);
    // 10 held + 60 from the ad + 10 from VIP level 2 = 80.
    EXPECT_EQ(refilled.Find("energy")->Find("amount")->AsInt(), 10 + 60 + 10);
}

TEST_F(EconomyEndpointsTest, TheDaysEnergyBuysStartAgainAtThePlayersMidnight) {
    Store("wallet", R"({"hard":1000})");
    // The replies are not looked at here. The count of 5 read further down shows that all five ads
    // went through and that the sixth added nothing.
    for (int ad = 0; ad < 5; ++ad) Post("buyenergy", {{"token", token}, {"isAd", "1"}});
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"isAd", "1"}}).Find("id")->AsInt(), ResultCode::BadRequest)
        << "five a day";
    EXPECT_EQ(Member(Data(), "energy", "adWatchedCount"), 5);
    // A whole day crosses the player's midnight whatever the hour at which the test runs.
    server->AddSeconds(PlayerClock::kDay);
    EXPECT_EQ(Member(Data(), "energy", "adWatchedCount"), 0) << "the next day's data starts the counts again";
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"cost", "30"}}).Find("id")->AsInt(), ResultCode::Success)
        << "and its first pack costs the first price";
}

TEST_F(EconomyEndpointsTest, TheVipLevelOfUnlimitedRechargesLiftsTheDaysLimitOfEnergyBuys) {
    Store("wallet", R"({"hard":1000})");
    Store("vipData", R"({"points":16999,"level":9})");  // one point below the built-in level 10 of the perk
    // Uses up the day's five buys at level 9, so the refusal that follows comes from the limit.
    for (int ad = 0; ad < 5; ++ad) Post("buyenergy", {{"token", token}, {"isAd", "1"}});
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"isAd", "1"}}).Find("id")->AsInt(), ResultCode::BadRequest);
    Store("vipData", R"({"points":17000,"level":10})");
    EXPECT_EQ(Post("buyenergy", {{"token", token}, {"isAd", "1"}}).Find("id")->AsInt(), ResultCode::Success);
    // Six ads have been watched and no pack bought, and the price is still the first one: ads do
    // not move the player up the price list.
    const Json bought = Post("buyenergy", {{"token", token}, {"cost", "30"}});
    EXPECT_EQ(bought.Find("id")->AsInt(), ResultCode::Success) << "the first pack's price still holds";
    EXPECT_EQ(Member(Data(), "energy", "adWatchedCount"), 6);
}

TEST_F(EconomyEndpointsTest, AMissionChargesItsEnergyAfterRegenerationOnTheServerClock) {
    const int64_t now = server->now();
    // Two points short of the mission's cost of 5, with the refills due at now + 300 and now +
    // 600.
    Store("energy", R"({"amount":3,"next":)" + std::to_string(now + 300) + R"(,"max":30})");
    EXPECT_EQ(Post("creategame", {{"token", token}, {"missionId", "1"}, {"isHard", "False"}}).Find("id")->AsInt(),
              ResultCode::BadRequest);  // the first mission costs 5
    server->AddSeconds(600);
    const Json reply = Post("creategame", {{"token", token}, {"missionId", "1"}, {"isHard", "False"}});
    EXPECT_EQ(reply.Find("id")->AsInt(), ResultCode::Success);
    EXPECT_EQ(reply.Find("energyCost")->AsInt(), 5);
    // 3 + 2 regenerated - 5 charged = 0.
    EXPECT_EQ(reply.Find("energy")->Find("amount")->AsInt(), 0);
    // The refills at 300 and 600 s are used up, so the third is due at 900 s. Charging energy does
    // not start the interval anew.
    EXPECT_EQ(reply.Find("energy")->Find("next")->AsInt(), now + 900);
}

TEST_F(EconomyEndpointsTest, ARolledRewardSetIsCreditedAsTheClientAppliesIt) {
    GameDatabase database(file);
    // The cells of the testSet row below match these names by position, so a column added or moved
    // here has to change there too.
    const std::vector<Tarnwick::Core::ConfigurationCell> names{"id",       "softMin", "softMax",  "cardRewards",
                                                               "nanobots", "tickets", "heroXp",   "wingmenXp",
                                                               "hardMin",  "hardMax", "playerXp", "intel"};
    SheetStore(database).Edit("base", "RewardSets",
                              {names,
                               names,
                               {"testSet", "100", "150", R"({"card_Nolan":[0.5,0.3,0.2]})", R"({"nanobot1":[0.7,0.3]})",
                                "[0.9,0.1]", "0", "0", "0", "0", "10", "0"}});
    // Stands in for a request of this player. The time is read once, so all that uses this call
    // works at the same moment.
    EndpointCall call{*server, database, {}, playerId, server->now()};
    // A fixed seed makes the roll the same on each run.
    Engine::Random random(3);
    const RewardGrants::Records records = RewardGrants::Roll(call, "testSet", 2, random);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front()->type, RewardType::Soft);
    EXPECT_TRUE(RewardGrants::FitsSet(call, "testSet", 2, records));
    // Two rolls of at most 150 give 300 soft currency, so 301 is one more than the set can yield.
    EXPECT_FALSE(RewardGrants::FitsSet(call, "testSet", 2, {RewardSetRolls::Record(RewardType::Soft, 301)}));
    // The set's one card is card_Nolan, so a card of another hero does not fit it.
    EXPECT_FALSE(RewardGrants::FitsSet(call, "testSet", 2, {RewardSetRolls::Record(RewardType::Card, 1, "card_Kara")}));
    // Crediting and saving are separate steps: the player data shows the rewards after Save. The
    // result tells whether all of the records could be credited.
    const auto credit = [&](const RewardGrants::Records& granted) {
        RewardCredits credits(call);
        const bool all = credits.CreditAll(granted);
        credits.Save();
        return all;
    };
    EXPECT_TRUE(credit(records));
    // A new player holds 1000 soft currency. Summing over the records keeps the check independent
    // of how many soft records the rolls produce.
    int64_t soft = 1000;
    for (const auto& record : records)
        if (record->type == RewardType::Soft) soft += record->amount;
    EXPECT_EQ(Member(Data(), "wallet", "soft"), soft);
    const auto nanobots = [this] {
        const Json data = Data();
        const Json* count = data.Find("playerData")->Find("nanoBots")->Find("nanoBots")->Find("nanobot2");
        return count ? count->AsInt() : 0;
    };
    // The set lists only nanobot1, so these two cannot come from the roll before. It also shows
    // that crediting does not ask which set a record belongs to.
    EXPECT_TRUE(credit({RewardSetRolls::Record(RewardType::NanoBot, 2, "nanobot2")}));
    EXPECT_EQ(nanobots(), 2);
}

TEST_F(EconomyEndpointsTest, VipAndSkillPointRewardsAreCreditedAsTheClientClaimsThem) {
    GameDatabase database(file);
    // Three skill points, two regenerated since (one every 30 minutes), and 90 VIP points, ten below level 1.
    Store("skillPoints", R"({"amount":3,"next":)" + std::to_string(server->now() - 1800 - 900) + "}");
    Store("vipData", R"({"points":90,"level":0})");
    EndpointCall call{*server, database, {}, playerId, server->now()};
    RewardCredits credits(call);
    EXPECT_TRUE(credits.CreditAll(
        {RewardSetRolls::Record(RewardType::VipPoint, 15), RewardSetRolls::Record(RewardType::SkillPoint, 4)}));
    // Save returns the names of the sections the credits changed, here these two and no wallet or
    // cards.
    EXPECT_EQ(credits.Save(), (std::set<std::string>{"skillPoints", "vipData"}));
    const Json data = Data();
    EXPECT_EQ(Member(data, "vipData", "points"), 105);
    // 90 + 15 = 105 passes the 100 points of level 1, so the level is raised together with the
    // points.
    EXPECT_EQ(Member(data, "vipData", "level"), 1);
    // Points fell due 2700 s and 900 s ago and the next is 900 s ahead, so two are added to the 3
    // stored before the reward's 4.
    EXPECT_EQ(Member(data, "skillPoints", "amount"), 3 + 2 + 4);
}

TEST_F(EconomyEndpointsTest, AnUpgradedHeroRewardUnlocksTheHeroAtItsLevelWithAllItsItemsAndNeverLowersIt) {
    GameDatabase database(file);
    EndpointCall call{*server, database, {}, playerId, server->now()};
    // Saved after each credit, so that the next one, made by a new RewardCredits, meets a hero
    // that is already stored.
    const auto credit = [&](const std::string& heroId, int32_t level) {
        RewardCredits credits(call);
        const bool granted = credits.Credit(*RewardSetRolls::Record(RewardType::UpgradedHero, level, heroId));
        credits.Save();
        return granted;
    };
    // Returns a copy, because the reply that holds the hero is gone once the statement ends.
    const auto hero = [this] { return *Data().Find("playerData")->Find("heroes")->Find("heroes")->Find("Vex"); };
    ASSERT_TRUE(credit("Vex", 10));
    const Json vex = hero();
    // Stored levels count from 0, so a reward of level 10 is kept as 9, in the hero and in its
    // four item slots alike.
    EXPECT_EQ(vex.Find("level")->AsInt(), 9);
    EXPECT_GT(vex.Find("unlck")->AsInt(), 0);
    for (const char* slot : {"0", "1", "2", "3"}) EXPECT_EQ(vex.Find("slots")->Find(slot)->AsInt(), 9) << slot;
    // Granted again at a lower level, the hero keeps what it has.
    ASSERT_TRUE(credit("Vex", 4));
    // Level 4 would be stored as 3. The credit still counts as granted, but the higher 9 stays.
    EXPECT_EQ(hero().Find("level")->AsInt(), 9);
    EXPECT_EQ(hero().Find("slots")->Find("0")->AsInt(), 9);
    // An unknown hero and a level below 1 are reported as not granted.
    EXPECT_FALSE(credit("NoSuchHero", 10));
    EXPECT_FALSE(credit("Vex", 0));
}

// The next tier keeps the element and raises the number, 6 to 7. An id without a number, one
// without an element and one that is no catalyst give an empty result, not a made-up id.
TEST(CatalystIds, NameTheirNextTier) {
    EXPECT_EQ(CatalystIds::NextTier("CatalystTier6Toxic")->id, "CatalystTier7Toxic");
    EXPECT_EQ(CatalystIds::NextTier("CatalystTier6Toxic")->tier, 7);
    EXPECT_FALSE(CatalystIds::NextTier("CatalystTierToxic"));
    EXPECT_FALSE(CatalystIds::NextTier("CatalystTier2"));
    EXPECT_FALSE(CatalystIds::NextTier("IronPlate"));
}

}  // namespace
}  // namespace Kelvo::Local
