/*
 * Plays the alliance titans through the local server's endpoints, from handing in intel to
 * claiming the reward. The helpers follow the order the server demands: Found creates the
 * alliance, Spawn hands in the intel that brings the titan out, Create starts a fight, End reports
 * its hearts and Claim collects the share. Titan and Own fetch the alliance's and the player's
 * side of the same titan anew at each call, so tests compare snapshots taken before and after a
 * step. Time passes only through AddSeconds apart from the real clock, and wallets or reward
 * tables are edited directly in the database.
 */
#include <gtest/gtest.h>

#include "../LocalServerFixture.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/alliances/PlayerTitansDataRaw.h"
#include "game/model/records/alliances/TitansDataRaw.h"
#include "local/server/config/SheetStore.h"
#include "local/server/players/PlayerSections.h"

namespace TitanEndpointTests {
using namespace Kelvo::Local;
using Engine::Json;
namespace Alliances = Kelvo::Alliances;

/// The titans of an alliance founded by one player: intel spawns the normal titan, a fight's hearts are the
/// server's to count, and a killed titan's share is paid once.
class TitanEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("ann");
        playerId = Post("getplayerdata", {{"token", token}}).Find("playerData")->Find("playerId")->AsString();
    }
    // Sets one currency and leaves the rest of the wallet as it is. The amount replaces the old
    // balance and is not added to it.
    void SetWallet(const char* key, int64_t amount) {
        server->Operate([&](GameDatabase& database) {
            Json wallet = PlayerSections::Read(database, playerId, "wallet").value_or(Json::Object());
            wallet[key] = amount;
            PlayerSections::Write(database, playerId, "wallet", wallet);
        });
    }
    // A currency missing from the wallet counts as 0.
    int64_t Wallet(const char* key) {
        const Json reply = Post("getplayerdata", {{"token", token}});
        const Json* value = reply.Find("playerData")->Find("wallet")->Find(key);
        return value ? value->AsInt() : 0;
    }
    // Sets the hard currency to exactly the founding price of 200, so it can be called again after
    // leaving an alliance. The ASSERT ends this helper alone; the calling test goes on.
    void Found() {
        SetWallet("hard", 200);
        const Json reply = Post("createalliance", {{"token", token},
                                                   {"hardPrice", "200"},
                                                   {"name", "Grey Owls"},
                                                   {"tag", "OWLS"},
                                                   {"icon", "2"},
                                                   {"autoJoin", "True"},
                                                   {"autoJoinThreshold", "0"},
                                                   {"language", "de"}});
        ASSERT_EQ(Code(reply), 1) << reply.Dump();
    }
    // The reply's result code: 1 for success, 4000 for the refusals these tests provoke.
    static int Code(const Json& reply) { return static_cast<int>(reply.Find("id")->AsInt()); }
    // The titan as the alliance sees it, with rarity 0 the normal one. The player must be in an
    // alliance; null means the alliance has no titan data.
    Engine::Ref<Alliances::TitanDataRaw> Titan(int rarity) {
        const Json reply = Post("getallianceandplayerdata", {{"token", token}});
        const auto alliance =
            Engine::JsonSerializer::Read<Engine::Ref<Alliances::KelvoAllianceDataRaw>>(*reply.Find("alliance"));
        return alliance->titansData ? alliance->titansData->titans[rarity] : nullptr;
    }
    // The player's own part in the titan of that rarity: intel given, hearts broken and shares
    // waiting to be claimed. Null when the record holds no titan data.
    Engine::Ref<Alliances::PlayerTitanRarityDataRaw> Own(int rarity) {
        const Json reply = Post("getallianceandplayerdata", {{"token", token}});
        const auto record = Engine::JsonSerializer::Read<Engine::Ref<Alliances::KelvoAlliancePlayerDataRaw>>(
            *reply.Find("playerData")->Find("alliancePlayerData"));
        return record->titansData ? record->titansData->titans[rarity] : nullptr;
    }
    // Always aims at titan 0. The server's reason is kept for failure messages; a reply without an
    // error leaves the previous reason in place.
    int Submit(const std::string& intel) {
        const Json reply = Post("submitintel", {{"token", token}, {"intel", intel}, {"index", "0"}});
        if (const Json* why = reply.Find("error")) lastRefusal = why->AsString();
        return Code(reply);
    }
    // Ten submissions of 10 reach the required 100 and use up the wallet set here. It works on a
    // titan that has no intel yet; one with intel would spawn earlier and refuse the rest.
    void Spawn() {
        SetWallet("intels", 100);
        for (int i = 0; i < 10; ++i) ASSERT_EQ(Submit("10"), 1);
    }
    int Create(const std::string& heroIds = "[\"Gray\"]") {
        return Code(Post("createtitangame", {{"token", token}, {"titanIndex", "0"}, {"heroIds", heroIds}}));
    }
    // `hearts` is the client's claim, which the server may cut down, so tests can post more than a
    // fight is able to break.
    Json End(const std::string& hearts) {
        return Post("endtitangame", {{"token", token},
                                     {"titanIndex", "0"},
                                     {"destroyedHearts", hearts},
                                     {"requestNewData", "False"},
                                     {"heroes", "{}"},
                                     {"heroId", "Gray"}});
    }

    /// Two fights of ten hearts each, the most a fight breaks on a titan map of ten levels, fell the normal titan.
    void Kill() {
        // Each claim of 99 counts as 10, so two fights bring the 20 hearts to 0. Both use the same
        // hero, who can fight three times before he needs rest.
        for (int fight = 0; fight < 2; ++fight) {
            ASSERT_EQ(Create(), 1);
            ASSERT_EQ(Code(End("99")), 1);
        }
    }
    // Each new claim needs its own bufferId, since a repeated batch is merely answered again.
    int Claim(const std::string& bufferId) {
        return static_cast<int>(SendCommand(token, bufferId, "claimtitanreward", Fields({{"titanIndex", "0"}})));
    }
    /// Joins a generated alliance of the lone player's browsing; gives its level.
    int64_t JoinGenerated() {
        // Empty search fields ask for any alliance, and the first one found is joined. Its id is
        // kept because leaving requires it.
        const Json found = Post("searchalliance", {{"token", token}, {"allianceName", ""}, {"country", ""}});
        const Json& first = (*found.Find("alliances"))[0];
        EXPECT_EQ(Code(Post("joinalliance", {{"token", token}, {"allianceId", first.Find("id")->AsString()}})), 1);
        generatedId = first.Find("id")->AsString();
        // The level is the highest key in "lvls": the keys "2" and "3" give 3, and an alliance
        // without entries stays at 1.
        int64_t level = 1;
        const Json reply = Post("getallianceandplayerdata", {{"token", token}});
        if (const Json* levels = reply.Find("alliance")->Find("lvls"))
            for (const Engine::JsonMember& reached : levels->members())
                level = std::max<int64_t>(level, std::stoi(reached.key));
        return level;
    }

    std::string token;
    std::string playerId;
    std::string lastRefusal;
    std::string generatedId;
};

// The first reward could be paid and the second could not, as the player has no such hero. A grant
// that stopped halfway would show up as 400 extra soft currency.
const char* kUnpayable = R"([{"type": 1, "amount": 400, "param": ""}, {"type": 3, "amount": 10, "param": "Nobody"}])";

TEST_F(TitanEndpointsTest, IntelIsTheServersOwnAndSpawnsTheTitanOnceTheRequirementIsIn) {
    SetWallet("intels", 100);
    // Has to come before Found, while the player is still in no alliance.
    EXPECT_EQ(Submit("10"), 4000) << "a player in no alliance has no titan";
    Found();
    const auto fresh = Titan(0);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->actualIntel, 0);
    // A spawn time below 1 marks a titan that is not out yet.
    EXPECT_LT(fresh->spawnedTime, 1);
    EXPECT_EQ(fresh->definition->requiredIntel, 100);
    EXPECT_EQ(Submit("50"), 4000) << "a submission hands in the titan's own amount";
    EXPECT_EQ(Submit("10"), 1) << lastRefusal;
    EXPECT_EQ(Titan(0)->actualIntel, 10);
    EXPECT_EQ(Own(0)->intel, 10);
    // 100 less the accepted 10; the refused submission of 50 took nothing.
    EXPECT_EQ(Wallet("intels"), 90);
    EXPECT_EQ(Code(Post("submitintel", {{"token", token}, {"intel", "20"}, {"index", "1"}})), 4000)
        << "the tough titan needs a higher alliance level";
    SetWallet("intels", 5);
    EXPECT_EQ(Submit("10"), 4000) << "not enough intel";
    EXPECT_EQ(Titan(0)->actualIntel, 10) << "a refusal hands nothing in";
    SetWallet("intels", 90);
    // The titan already holds 10 of the 100, so nine more submissions bring it out.
    for (int i = 0; i < 9; ++i) ASSERT_EQ(Submit("10"), 1);
    const auto spawned = Titan(0);
    EXPECT_GE(spawned->spawnedTime, 1);
    EXPECT_EQ(spawned->actualHearts, 20);
    EXPECT_EQ(Submit("10"), 4000) << "a titan that is out takes no more intel";
}

TEST_F(TitanEndpointsTest, AFightsHeartsAreClampedCountedOnceAndTheKillPaysItsShareOnce) {
    Found();
    EXPECT_EQ(Create(), 4000) << "no titan is out";
    Spawn();
    EXPECT_EQ(Create("[\"Nobody\"]"), 4000) << "a hero the player lacks";
    ASSERT_EQ(Create(), 1);
    // Claims far more than the ten hearts a fight can break: 10 hearts at 5 % of 400 pay 200.
    const Json ended = End("99");
    ASSERT_EQ(Code(ended), 1) << ended.Dump();
    // The fight pays 5 % of the base reward for each heart it broke: the titan map's ten levels.
    EXPECT_EQ(ended.Find("rewards")->items().front().Find("amount")->AsInt(), 200);
    EXPECT_EQ(Titan(0)->actualHearts, 10) << "a fight breaks no more hearts than the titan map has levels";
    EXPECT_FALSE(ended.Find("midnightPassed")->AsBool());
    EXPECT_EQ(Code(End("3")), 4000) << "a fight ends once";
    ASSERT_EQ(Create(), 1);
    // Ten hearts are left, so the claimed 15 must end at 0 and not at -5.
    ASSERT_EQ(Code(End("15")), 1);
    const auto killed = Titan(0);
    EXPECT_EQ(killed->actualHearts, 0) << "the hearts a fight breaks stop at the hearts left";
    EXPECT_NE(killed->finishedTime, 0) << "the last heart finishes the titan";
    const auto own = Own(0);
    // The player's count adds up what the server accepted, 10 + 10, and not the claimed 99 and 15.
    EXPECT_EQ(own->hearts, 20);
    ASSERT_TRUE(own->titanReward) << "the killer's share waits to be claimed";
    ASSERT_FALSE(own->titanReward->playerRewards.empty());
    // 10 % for taking part, 100 % for all the intel and 25 % for the hearts cap of 5 of 20: 135 % of 400.
    const int64_t soft = Wallet("soft");
    EXPECT_EQ(own->titanReward->playerRewards.front()->amount, 540);
    EXPECT_EQ(SendCommand(token, "claim-1", "claimtitanreward", Fields({{"titanIndex", "0"}})), 1);
    EXPECT_EQ(Wallet("soft"), soft + 540);
    EXPECT_FALSE(Own(0)->titanReward);
    // A new id makes this a real second claim and not a retry. It succeeds but finds no share left
    // to pay.
    EXPECT_EQ(SendCommand(token, "claim-2", "claimtitanreward", Fields({{"titanIndex", "0"}})), 1);
    EXPECT_EQ(Wallet("soft"), soft + 540) << "a claimed reward pays no more";
}

TEST_F(TitanEndpointsTest, ATitanOutOfTimeEscapesRestsAndOpensAgain) {
    Found();
    Spawn();
    ASSERT_EQ(Create(), 1);
    ASSERT_EQ(Code(End("2")), 1);
    // One minute beyond the titan's day of life, with no fight under way that could delay the
    // escape.
    server->AddSeconds(24 * 3600 + 60);
    const auto escaped = Titan(0);
    EXPECT_NE(escaped->finishedTime, 0);
    // 20 less the 2 hearts of the one fight.
    EXPECT_EQ(escaped->actualHearts, 18);
    ASSERT_TRUE(Own(0)->titanFailedReward) << "a contributor's share of an escaped titan";
    // The hour of rest ends here, after which the titan shows as a new one with no intel and all
    // its hearts.
    server->AddSeconds(3600);
    const auto reopened = Titan(0);
    EXPECT_EQ(reopened->finishedTime, 0);
    EXPECT_EQ(reopened->actualIntel, 0);
    EXPECT_EQ(reopened->actualHearts, 20);
    EXPECT_NE(reopened->titanId, escaped->titanId) << "the next cycle brings the next titan";
}

TEST_F(TitanEndpointsTest, AFightPastTheTitansTimeCountsItsHeartsAndTellsOfTheMidnightItCrossed) {
    Found();
    Spawn();
    ASSERT_EQ(Create(), 1);
    // The clock moves between Create and End, so the titan's time runs out in the middle of the
    // fight.
    server->AddSeconds(24 * 3600 + 60);
    EXPECT_EQ(Titan(0)->finishedTime, 0) << "a fight under way holds the escape off";
    const Json ended = End("3");
    ASSERT_EQ(Code(ended), 1) << ended.Dump();
    // Three hearts at 5 % of 400 are 60; a difference of 1 is tolerated.
    EXPECT_NEAR(ended.Find("rewards")->items().front().Find("amount")->AsInt(), 60, 1) << "5 % of 400 for a heart";
    EXPECT_TRUE(ended.Find("midnightPassed")->AsBool());
    EXPECT_TRUE(ended.Find("playerData")->Find("wallet")) << "a new day's reply brings the player data";
    const auto escaped = Titan(0);
    // The late fight still counts: 20 less 3.
    EXPECT_EQ(escaped->actualHearts, 17);
    EXPECT_NE(escaped->finishedTime, 0) << "the titan escapes once its last fight has ended";
    EXPECT_EQ(Own(0)->hearts, 3);
}

TEST_F(TitanEndpointsTest, AnUnclaimedShareIsKeptWhenTheNextTitanOfItsRarityFalls) {
    Found();
    size_t firstShare = 0;
    // The first cycle's share is deliberately left unclaimed, so the second kill has to add to it.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Spawn();
        Kill();
        if (cycle == 0) firstShare = Own(0)->titanReward->playerRewards.size();
        // The next day, when the hero has rested.
        server->AddSeconds(86400);
    }
    const auto own = Own(0);
    ASSERT_TRUE(own->titanReward);
    // The second share is appended to the first, which doubles the number of rewards.
    ASSERT_EQ(own->titanReward->playerRewards.size(), 2 * firstShare);
    const int64_t soft = Wallet("soft");
    EXPECT_EQ(SendCommand(token, "claim-1", "claimtitanreward", Fields({{"titanIndex", "0"}})), 1);
    // One claim pays 2 * 540 = 1080.
    EXPECT_EQ(Wallet("soft"), soft + 2 * 540) << "both titans' shares are paid";
}

// The table's elemental card is a template: the fight and the kill pay the card of the titan's element, a card of
// no template as it stands.
TEST_F(TitanEndpointsTest, ATitansElementalCardsAreOfItsElement) {
    // The table is changed before the alliance is founded, so the titan's whole life runs on these
    // rewards.
    server->Operate([](GameDatabase& database) {
        SheetStore(database).EditCell(
            "TitanRewardSets", "id1", "reward",
            R"([{"type": 4, "amount": 20, "param": "IronCapsule"}, {"type": 4, "amount": 20, "param": "IronPlatingToxic"}])");
    });
    Found();
    Spawn();
    // Read from the titan itself, so the test holds for whichever element it received.
    const std::string element = Titan(0)->element;
    ASSERT_FALSE(element.empty());
    const auto params = [](const std::vector<Engine::Ref<Kelvo::DatabaseReward>>& rewards) {
        std::vector<std::string> all;
        for (const auto& reward : rewards) all.push_back(reward->param);
        return all;
    };
    // For an element "Toxic" the first card would become "IronCapsuleToxic". "IronPlatingToxic"
    // already names an element and must not get a second one.
    const std::vector<std::string> expected{"IronCapsule" + element, "IronPlatingToxic"};
    ASSERT_EQ(Create(), 1);
    const Json fight = End("99");
    ASSERT_EQ(Code(fight), 1) << fight.Dump();
    EXPECT_EQ(
        params(Engine::JsonSerializer::Read<std::vector<Engine::Ref<Kelvo::DatabaseReward>>>(*fight.Find("rewards"))),
        expected)
        << "the fight's own pay";
    // The second fight breaks the last ten hearts, and the kill creates the share checked next.
    ASSERT_EQ(Create(), 1);
    ASSERT_EQ(Code(End("99")), 1);
    ASSERT_TRUE(Own(0)->titanReward);
    EXPECT_EQ(params(Own(0)->titanReward->playerRewards), expected) << "the killer's share";
}

TEST_F(TitanEndpointsTest, AScaredHeroFightsAgainForTheTablesStimulationPacksAndOnlyThen) {
    Found();
    Spawn();
    SetWallet("titanStimpacks", 15);
    SendCommand(token, "motivate-0", "motivatetitanhero", Fields({{"heroId", "Gray"}}));
    EXPECT_EQ(Wallet("titanStimpacks"), 15) << "a rested hero is not charged for";
    // Fights that break no heart tire the hero without bringing the titan any closer to its end.
    for (int fight = 0; fight < 3; ++fight) {
        ASSERT_EQ(Create(), 1);
        ASSERT_EQ(Code(End("0")), 1);
    }
    EXPECT_EQ(Create(), 4000) << "three fights leave the hero scared";
    SetWallet("titanStimpacks", 14);
    // The ids differ from one attempt to the next; with a reused id the command would be answered
    // from before and not carried out.
    SendCommand(token, "motivate-1", "motivatetitanhero", Fields({{"heroId", "Gray"}}));
    EXPECT_EQ(Create(), 4000) << "14 packs are not the table's 15";
    SetWallet("titanStimpacks", 15);
    SendCommand(token, "motivate-2", "motivatetitanhero", Fields({{"heroId", "Gray"}}));
    // The price is the full 15 packs, and paying it lets the same hero start a fourth fight on the
    // same day.
    EXPECT_EQ(Wallet("titanStimpacks"), 0);
    EXPECT_EQ(Create(), 1) << "the hero fights again";
}

TEST_F(TitanEndpointsTest, AClaimPaysTheShareTheGameShowsAndKeepsTheOtherPending) {
    Found();
    Spawn();
    ASSERT_EQ(Create(), 1);
    // Two hearts make the player a contributor but leave 18, so this titan will escape.
    ASSERT_EQ(Code(End("2")), 1);
    server->AddSeconds(86400 + 3600 + 60);  // the titan escapes, rests and opens again; the hero rests too
    ASSERT_TRUE(Own(0)->titanFailedReward);
    // The titan that opened after the rest is spawned and killed, which puts a winning share
    // beside the failed one.
    Spawn();
    Kill();
    const auto both = Own(0);
    ASSERT_TRUE(both->titanReward && both->titanFailedReward);
    // Both amounts are read before any claim, because a paid share disappears from the record.
    const int64_t win = both->titanReward->playerRewards.front()->amount;
    const int64_t failed = both->titanFailedReward->playerRewards.front()->amount;
    const int64_t soft = Wallet("soft");
    EXPECT_EQ(Claim("claim-1"), 1);
    EXPECT_EQ(Wallet("soft"), soft + win) << "the fallen titan's share, which the game shows, alone";
    EXPECT_FALSE(Own(0)->titanReward);
    ASSERT_TRUE(Own(0)->titanFailedReward) << "the escaped titan's share waits for its own claim";
    // The second claim carries a new id and now reaches the share that was left waiting.
    EXPECT_EQ(Claim("claim-2"), 1);
    EXPECT_EQ(Wallet("soft"), soft + win + failed);
    EXPECT_FALSE(Own(0)->titanFailedReward);
}

TEST_F(TitanEndpointsTest, AFightOrAClaimWhoseRewardsCannotBeGrantedChangesNothing) {
    Found();
    Spawn();
    // The table turns unpayable after the titan has spawned and before the fight, so it is the
    // reward for the fight that fails.
    server->Operate(
        [](GameDatabase& database) { SheetStore(database).EditCell("TitanRewardSets", "id1", "reward", kUnpayable); });
    ASSERT_EQ(Create(), 1);
    const int64_t soft = Wallet("soft");
    EXPECT_NE(Code(End("4")), 1) << "a fight whose pay cannot be granted is refused";
    EXPECT_EQ(Titan(0)->actualHearts, 20) << "its hearts do not count";
    EXPECT_EQ(Wallet("soft"), soft) << "no part of its pay is granted";
    // With a payable table the same fight can end. There is no new Create in between, which shows
    // that the refusal left the fight open.
    server->Operate([](GameDatabase& database) {
        SheetStore(database).EditCell("TitanRewardSets", "id1", "reward",
                                      R"([{"type": 1, "amount": 400, "param": ""}])");
    });
    ASSERT_EQ(Code(End("4")), 1) << "the fight is still under way";
    // Only the accepted End counts: 20 less 4.
    EXPECT_EQ(Titan(0)->actualHearts, 16);

    // Puts an unpayable share straight into the player's record, since the titan still has 16
    // hearts and no kill has produced one. The titan data is read, changed and written back whole,
    // which keeps the fight's other figures.
    server->Operate([&](GameDatabase& database) {
        Json record = PlayerSections::Read(database, playerId, "alliancePlayerData").value_or(Json::Object());
        Alliances::PlayerTitansDataRaw titans;
        Engine::JsonSerializer::ReadInto(*record.Find("titansData"), titans);
        auto reward = Engine::New<Alliances::TitanReward>();
        reward->playerRewards =
            Engine::JsonSerializer::FromText<std::vector<Engine::Ref<Kelvo::DatabaseReward>>>(kUnpayable);
        titans.titans[0]->titanReward = reward;
        record["titansData"] = Engine::JsonSerializer::Write(titans);
        PlayerSections::Write(database, playerId, "alliancePlayerData", record);
    });
    EXPECT_NE(Claim("claim-1"), 1);
    EXPECT_TRUE(Own(0)->titanReward) << "a claim that cannot pay leaves the share pending";
    // `soft` was read before the fight, so the 80 are its pay, 4 hearts at 5 % of 400. The claim
    // added nothing, not even the 400 it could have paid.
    EXPECT_EQ(Wallet("soft"), soft + 80);
}

TEST_F(TitanEndpointsTest, TheHeroesRestAtTheDaysTurnOfATitanRequest) {
    Found();
    Spawn();
    // Three fights scare the hero, and with 0 hearts broken the titan stays out for the fight of
    // the next day.
    for (int fight = 0; fight < 3; ++fight) {
        ASSERT_EQ(Create(), 1);
        ASSERT_EQ(Code(End("0")), 1);
    }
    EXPECT_EQ(Create(), 4000) << "scared";
    // A minute short of a day: past the next midnight, and still inside the titan's day of life, which a whole
    // day would end as soon as the clock's second turned during the fights.
    server->AddSeconds(86400 - 60);
    // Create is the first request after the clock moves, so it has to notice the new day by
    // itself.
    EXPECT_EQ(Create(), 1) << "the next day, with no other request before it";
}

TEST_F(TitanEndpointsTest, TitansAboveTheAlliancesLevelStayShutAndAMemberWhoLeavesStartsOver) {
    // The generated alliance's level is not fixed in advance, so the checks below depend on the
    // value returned here.
    const int64_t level = JoinGenerated();
    SetWallet("intels", 100);
    ASSERT_EQ(Submit("10"), 1) << lastRefusal;
    // Lets six hours pass, so that any intel or spawn given to a locked titan in the meantime
    // would show.
    server->AddSeconds(6 * 3600);
    for (int rarity = 0; rarity < 4; ++rarity) {
        const auto titan = Titan(rarity);
        // Titans open at this level may have changed in those hours; only the locked ones must be
        // untouched.
        if (level >= titan->definition->minAllianceLevel) continue;
        EXPECT_EQ(titan->actualIntel, 0) << "rarity " << rarity << " is above the alliance's level " << level;
        EXPECT_LT(titan->spawnedTime, 1);
    }
    ASSERT_EQ(Own(0)->intel, 10);
    ASSERT_EQ(Code(Post("leavealliance", {{"token", token}, {"allianceId", generatedId}})), 1);
    // A player can found an alliance here because he has just left the generated one.
    Found();
    EXPECT_EQ(Own(0)->intel, 0) << "what he gave stays with the alliance he left";
    // Exactly one submission's worth, which gives the founded alliance a contribution to forget.
    SetWallet("intels", 10);
    ASSERT_EQ(Submit("10"), 1) << lastRefusal;
    // Dissolving needs the new alliance's id, which is read from the alliance data.
    const std::string founded =
        Post("getallianceandplayerdata", {{"token", token}}).Find("alliance")->Find("id")->AsString();
    ASSERT_EQ(Code(Post("dissolutealliance", {{"token", token}, {"allianceId", founded}})), 1);
    Found();
    EXPECT_EQ(Own(0)->intel, 0) << "nor with one he dissolved";
}

}  // namespace TitanEndpointTests
