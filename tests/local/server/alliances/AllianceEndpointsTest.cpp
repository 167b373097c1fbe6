/*
 * Plays alliances through the server's HTTP endpoints with several signed-in players and compares
 * reply codes, balances, ranks and member lists. A test usually joins its players, gives the
 * founder gold, founds an alliance and keeps its id in the shared field that the rank, kick and
 * row-count helpers read, so that field must be set before they are called. States that would take
 * long to reach are written into the database through Operate, and days pass by AddSeconds. Among
 * the codes, 1 is success, and a refusal is mostly checked together with what it must leave
 * unchanged.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../LocalServerFixture.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/store/StoreItemRaw.h"
#include "local/server/players/PlayerSections.h"

namespace AllianceServerTests {
using namespace Kelvo::Local;
using Engine::Json;

/// The alliance endpoints of the local server, over real HTTP: the server decides ranks, prices and names.
class AllianceEndpointsTest : public LocalServerFixture {
protected:
    // The token speaks for the player in requests; the id names the same player as a target and as
    // the key of the database sections.
    struct Player {
        std::string token;
        std::string id;
    };
    static int Code(const Json& reply) { return static_cast<int>(reply.Find("id")->AsInt()); }

    // Signs the account in and then loads its player data, because the id is read from there. A
    // test that needs the player's sections in the database relies on this first load having
    // happened.
    Player Join(const std::string& account) {
        Player player{SignIn(account), {}};
        player.id = Post("getplayerdata", {{"token", player.token}}).Find("playerData")->Find("playerId")->AsString();
        return player;
    }
    // Sets the balance and does not add to it: 150 followed by 500 leaves 500. The rest of the
    // wallet is read first and written back, so the other currencies keep their amounts.
    void GiveHard(const Player& player, int64_t amount) {
        server->Operate([&](GameDatabase& database) {
            Json wallet = PlayerSections::Read(database, player.id, "wallet").value_or(Json::Object());
            wallet["hard"] = amount;
            PlayerSections::Write(database, player.id, "wallet", wallet);
        });
    }
    // The defaults make a founding that succeeds for a player with at least 200 hard: 200 is the
    // price the server accepts. Tests pass another price or a join threshold only where that is
    // what they check.
    Json Create(const Player& player, const std::string& name, const std::string& price = "200",
                const std::string& threshold = "0") {
        return Post("createalliance", {{"token", player.token},
                                       {"hardPrice", price},
                                       {"name", name},
                                       {"tag", "TAGS"},
                                       {"icon", "2"},
                                       {"autoJoin", "True"},
                                       {"autoJoinThreshold", threshold},
                                       {"language", "de"}});
    }
    // Asks for a new rank in the alliance held by the field: 0 is a member, 1 an officer, 2 a
    // deputy and 3 the leader. Returns the reply's code, not the rank, which RankOf reads.
    int Rank(const Player& actor, const Player& target, int rank) {
        return Code(Post("updateallianceplayerrank", {{"token", actor.token},
                                                      {"playerId", target.id},
                                                      {"allianceId", alliance},
                                                      {"rank", std::to_string(rank)}}));
    }
    int Kick(const Player& actor, const Player& target) {
        return Code(Post("kickplayerfromalliance",
                         {{"token", actor.token}, {"playerId", target.id}, {"allianceId", alliance}}));
    }
    // Reads the rank with the player's own token, so it also serves for players who may not see or
    // change anything of the others.
    int RankOf(const Player& player) {
        Json reply = Post("getallianceandplayerdata", {{"token", player.token}});
        return static_cast<int>(reply.Find("playerData")->Find("alliancePlayerData")->Find("rank")->AsInt());
    }
    int64_t Hard(const Player& player) {
        return Post("getplayerdata", {{"token", player.token}})
            .Find("playerData")
            ->Find("wallet")
            ->Find("hard")
            ->AsInt();
    }

    /// The hidden inbox messages of the player: their "type" and "data".
    std::vector<std::pair<int64_t, std::string>> HiddenNews(const Player& player) {
        std::vector<std::pair<int64_t, std::string>> news;
        const Json reply = Post("getplayerdata", {{"token", player.token}});
        for (const Json& message : reply.Find("inbox")->Find("messages")->items())
            news.emplace_back(message.Find("type")->AsInt(), message.Find("data")->AsString());
        return news;
    }
    // Counts the rows in the table and not through getallianceandmembers, since the leader's look
    // at that list can itself remove members who were away too long.
    size_t MemberRows() {
        size_t rows = 0;
        server->Operate([&](GameDatabase& database) {
            rows = std::stoul(*database.Single("SELECT COUNT(*) FROM alliance_members WHERE alliance = ?", {alliance}));
        });
        return rows;
    }

    // The id of the alliance under test, empty until the test fills it from a founding or a
    // search.
    std::string alliance;
};

TEST_F(AllianceEndpointsTest, FoundingCostsTheServersPriceOnceAndANameIsTakenInAnyCase) {
    const Player ann = Join("ann");
    GiveHard(ann, 150);
    EXPECT_EQ(Code(Create(ann, "Grey Owls")), 4000) << "too poor";
    EXPECT_EQ(Hard(ann), 150) << "nothing is spent on a refusal";
    // From here the player can pay the 200, so the next two refusals come from the form and not
    // from the purse.
    GiveHard(ann, 500);
    EXPECT_EQ(Code(Create(ann, "Grey Owls", "20")), 4000) << "the form's price is not the server's";
    EXPECT_EQ(Code(Create(ann, "Gr")), 4105) << "too short";
    Json created = Create(ann, "Grey Owls");
    ASSERT_EQ(Code(created), 1) << created.Dump();
    // 500 - 200 = 300: the founding is charged once, and the two refused forms before it cost
    // nothing.
    EXPECT_EQ(Hard(ann), 300);
    EXPECT_EQ(created.Find("alliance")->Find("country")->AsString(), "de") << "the country comes as the language";
    // The name is free and the 300 left would pay for it, but the player already has an alliance.
    // The reply names that one under "d".
    Json again = Create(ann, "Another");
    EXPECT_EQ(Code(again), 4100);
    EXPECT_EQ(again.Find("d")->Find("allianceName")->AsString(), "Grey Owls");
    EXPECT_EQ(Hard(ann), 300);

    const Player bob = Join("bob");
    GiveHard(bob, 500);
    // The same name in capitals is refused with a code of its own, and the balance checked next
    // shows that the 500 stay whole.
    EXPECT_EQ(Code(Create(bob, "GREY OWLS")), 4133);
    EXPECT_EQ(Hard(bob), 500);
    // The token from before the restart is used again below, so the sign-in has to outlive it
    // along with the wallet and the alliance.
    Restart();
    EXPECT_EQ(Hard(ann), 300) << "kept across a restart";
    EXPECT_EQ(Post("getplayerdata", {{"token", ann.token}}).Find("alliance")->Find("name")->AsString(), "Grey Owls");
}

TEST_F(AllianceEndpointsTest, EachRankActsOnlyBelowItselfAndTheLeaderAloneHandsTheLeadOn) {
    const Player leader = Join("lea"), deputy = Join("dev"), officer = Join("oli"), member = Join("mia");
    GiveHard(leader, 500);
    Json created = Create(leader, "Rank Table");
    ASSERT_EQ(Code(created), 1);
    alliance = created.Find("alliance")->Find("id")->AsString();
    for (const Player* player : {&deputy, &officer, &member})
        ASSERT_EQ(Code(Post("joinalliance", {{"token", player->token}, {"allianceId", alliance}})), 1);
    // The deputy is raised in two requests, 0 to 1 and 1 to 2, because a rank changes by one step
    // at a time.
    ASSERT_EQ(Rank(leader, deputy, 1), 1);
    ASSERT_EQ(Rank(leader, deputy, 2), 1);
    ASSERT_EQ(Rank(deputy, officer, 1), 1) << "a deputy promotes a member to officer";

    // The players are held by reference, so they must be declared before the table and outlive it,
    // as the ones above do.
    struct Case {
        const char* what;
        const Player& actor;
        const Player& target;
        int rank;  // -1: a kick
    };
    // Ranks at this point are leader 3, deputy 2, officer 1 and member 0. Each row is a request by
    // someone without the right to it, so one code, 4104, fits them all.
    const Case refused[] = {
        {"an officer promotes a member", officer, member, 1},
        {"a deputy promotes an officer to deputy", deputy, officer, 2},
        {"a deputy demotes a deputy", deputy, deputy, 1},
        {"a deputy takes the lead", deputy, deputy, 3},
        {"the lead goes to an officer", leader, officer, 3},
        {"a member kicks an officer", member, officer, -1},
        {"an officer kicks a deputy", officer, deputy, -1},
        {"an officer kicks itself", officer, officer, -1},
        {"a deputy demotes the leader", deputy, leader, 2},
    };
    for (const Case& c : refused)
        EXPECT_EQ(c.rank < 0 ? Kick(c.actor, c.target) : Rank(c.actor, c.target, c.rank), 4104) << c.what;
    // The refusals above must not have moved anyone. The later steps count on it, as the lead can
    // go only to someone who is still a deputy.
    EXPECT_EQ(RankOf(officer), 1);
    EXPECT_EQ(RankOf(deputy), 2);
    // The leader has the right to promote, so the skipped step from 0 to 2 gives 4105 and not the
    // 4104 of a missing right. The same holds for the way down from 2 to 0.
    EXPECT_EQ(Rank(leader, member, 2), 4105) << "one rank at a time";
    EXPECT_EQ(Rank(leader, deputy, 0), 4105);
    EXPECT_EQ(RankOf(member), 0);

    // One request changes two players: the deputy goes from 2 to 3 and the old leader from 3 to 2,
    // so there is a single leader afterwards.
    EXPECT_EQ(Rank(leader, deputy, 3), 1) << "the lead goes to a deputy";
    EXPECT_EQ(RankOf(deputy), 3);
    EXPECT_EQ(RankOf(leader), 2) << "and the leader steps down";
    EXPECT_EQ(Kick(officer, member), 1) << "an officer kicks a member";
    // The rights are unchanged since the kick before; only the target is gone, which has a code of
    // its own.
    EXPECT_EQ(Kick(officer, member), 4112) << "who is no longer in it";
    EXPECT_EQ(Code(Post("getallianceandplayerdata", {{"token", member.token}})), 1);
    // A player without an alliance still gets a successful reply, with a null where the alliance
    // would be.
    EXPECT_TRUE(Post("getallianceandplayerdata", {{"token", member.token}}).Find("alliance")->IsNull());
}

TEST_F(AllianceEndpointsTest, EveryRankBoundRequestIsRefusedToTheRankBelowAndToAPlayerOutside) {
    const Player leader = Join("lea"), deputy = Join("dev"), officer = Join("oli"), outsider = Join("out");
    const Player applicant = Join("app");
    GiveHard(leader, 500);
    Json created = Create(leader, "Rights Table");
    ASSERT_EQ(Code(created), 1);
    alliance = created.Find("alliance")->Find("id")->AsString();
    for (const Player* player : {&deputy, &officer})
        ASSERT_EQ(Code(Post("joinalliance", {{"token", player->token}, {"allianceId", alliance}})), 1);
    ASSERT_EQ(Rank(leader, deputy, 1), 1);
    ASSERT_EQ(Rank(leader, deputy, 2), 1);
    ASSERT_EQ(Rank(leader, officer, 1), 1);
    // Create founds with auto-join on. It is switched off here so that the refused request to
    // switch it on, further down, would be a real change and show in the dump.
    ASSERT_EQ(
        Code(Post("changeallianceautojoin",
                  {{"token", leader.token}, {"allianceId", alliance}, {"newValue", "False"}, {"oldValue", "True"}})),
        1);
    // A pending application gives the accept and decline requests in the table a real target, so
    // they fail for want of rank and not for want of a request.
    ASSERT_EQ(Code(Post("requestjoinalliance", {{"token", applicant.token}, {"allianceId", alliance}})), 1);
    // Taken after the last permitted change and before the first refused one; a later setup step
    // would make the comparison at the end fail.
    const std::string before = Post("getallianceandplayerdata", {{"token", leader.token}}).Find("alliance")->Dump();

    struct Case {
        const char* endpoint;
        Engine::HttpFields fields;
        const Player& below;  // the highest rank that may not
    };
    // Eleven requests need a deputy, so the officer is the highest rank refused. Dissolving needs
    // the leader, so there it is the deputy.
    const Case cases[] = {
        {"changealliancename", {{"newName", "Taken Over"}, {"oldName", "Rights Table"}, {"hardPrice", "0"}}, officer},
        {"changealliancerecruitmentmessage", {{"newValue", "Come"}, {"softPrice", "0"}}, officer},
        {"changeallianceemblem", {{"newValue", "5"}, {"oldValue", "2"}}, officer},
        {"changealliancecountry", {{"newValue", "fr"}, {"oldValue", "de"}}, officer},
        {"changeallianceautojoin", {{"newValue", "True"}, {"oldValue", "False"}}, officer},
        {"changeallianceautojointhreshold", {{"newValue", "9"}, {"oldValue", "0"}}, officer},
        {"changeallianceautokick", {{"newValue", "True"}, {"oldValue", "False"}}, officer},
        {"changeallianceautokickdays", {{"newValue", "20"}, {"oldValue", "14"}}, officer},
        {"getalliancejoinrequests", {}, officer},
        {"addplayertoalliance", {{"playerId", applicant.id}, {"isJoinRequest", "True"}}, officer},
        {"declinejoinalliancerequest", {{"playerId", applicant.id}}, officer},
        {"dissolutealliance", {}, deputy},
    };
    for (const Case& c : cases) {
        // Each of the twelve rows is posted twice, as the rank just below and as a player outside,
        // which makes 24 refusals. Spelling out the first pair's type lets the second be written
        // with bare braces.
        for (const auto& [who, code] : {std::pair<const Player*, int>{&c.below, 4104}, {&outsider, 4103}}) {
            // A fresh copy for each sender; appending to the row's own fields would send the
            // outsider's request with the first player's token in it as well.
            auto fields = c.fields;
            fields.push_back({"token", who->token});
            fields.push_back({"allianceId", alliance});
            EXPECT_EQ(Code(Post(c.endpoint, fields)), code) << c.endpoint << (code == 4103 ? " from outside" : "");
        }
    }
    EXPECT_EQ(Post("getallianceandplayerdata", {{"token", leader.token}}).Find("alliance")->Dump(), before)
        << "no refused request changed the alliance";
    // Leader, deputy and officer: the applicant was not let in, and nobody was lost to the refused
    // dissolution.
    EXPECT_EQ(MemberRows(), 3u);
    // The deputy reads the list that the officer was refused, so this also shows the right
    // beginning at that rank.
    const Json requests = Post("getalliancejoinrequests", {{"token", deputy.token}, {"allianceId", alliance}});
    EXPECT_EQ(requests.Find("allianceJoinRequests")->items().size(), 1u) << "the application still stands";
}

TEST_F(AllianceEndpointsTest, ApplicationsAreCountedADayAndExpire) {
    const Player leader = Join("lea"), applicant = Join("abe");
    GiveHard(leader, 500);
    Json created = Create(leader, "Apply Here");
    alliance = created.Find("alliance")->Find("id")->AsString();
    ASSERT_EQ(Code(Post("requestjoinalliance", {{"token", applicant.token}, {"allianceId", alliance}})), 1);
    // Counts the open applications as the leader sees them, anew at each call.
    const auto requests = [&] {
        return Post("getalliancejoinrequests", {{"token", leader.token}, {"allianceId", alliance}})
            .Find("allianceJoinRequests")
            ->size();
    };
    EXPECT_EQ(requests(), 1u);
    const Json listed = Post("getalliancejoinrequests", {{"token", leader.token}, {"allianceId", alliance}})
                            .Find("allianceJoinRequests")
                            ->items()[0];
    EXPECT_EQ(listed.Find("playerId")->AsString(), applicant.id);
    for (const char* key : {"playerName", "playerLevel", "vipLevel", "heroId", "heroPower"})
        EXPECT_TRUE(listed.Find(key)) << "the officers see the applicant's " << key;
    // Eight days pass, one more than an application lasts.
    server->AddSeconds(8 * 86400);
    // The accept is posted before the list is read again, so the refusal cannot be owed to the
    // listing having cleared expired applications away.
    EXPECT_EQ(Code(Post("addplayertoalliance", {{"token", leader.token},
                                                {"playerId", applicant.id},
                                                {"allianceId", alliance},
                                                {"isJoinRequest", "True"}})),
              4112)
        << "an expired request admits nobody, listed or not";
    EXPECT_EQ(requests(), 0u) << "expired after seven days";
    // The application from eight days ago does not count towards this day, so all ten pass.
    // Applying again to the same alliance while an application is open is accepted and counted
    // too.
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(Code(Post("requestjoinalliance", {{"token", applicant.token}, {"allianceId", alliance}})), 1);
    EXPECT_EQ(Code(Post("requestjoinalliance", {{"token", applicant.token}, {"allianceId", alliance}})), 4114)
        << "ten a day";
    const auto sentToday = [&] {
        return Post("getplayerdata", {{"token", applicant.token}})
            .Find("playerData")
            ->Find("alliancePlayerData")
            ->Find("requestCount")
            ->AsInt();
    };
    EXPECT_EQ(sentToday(), 10) << "the game refuses an eleventh itself";
    // A full day on, the count reads 0 without a new application having been sent, so the old
    // day's count is not handed out as today's.
    server->AddSeconds(86400);
    EXPECT_EQ(sentToday(), 0) << "the next day's record lets the game apply again";
}

TEST_F(AllianceEndpointsTest, OthersSeeAMembersTeamPowerItsStrongestHeroesAndANameEvenWithoutOne) {
    const Player leader = Join("lea"), nameless = Join("nia");
    GiveHard(leader, 500);
    Json created = Create(leader, "Power List");
    alliance = created.Find("alliance")->Find("id")->AsString();
    // The stored powers are set to mislead: Kara's 99999 would make her the strongest, and Vex,
    // never unlocked, would add 999 if the lock were overlooked.
    server->Operate([&](GameDatabase& database) {
        // The powers the records cache decide nothing: the server reckons each hero from its level and items.
        Json heroes = Json::Parse(R"({"heroes":{"Nolan":{"power":100,"unlocked":true},"Gray":{"power":1,
            "level":9,"unlocked":true},"Mira":{"power":300,"unlocked":true},"Kara":{"power":99999,"unlocked":true},
            "Vex":{"power":999}}})");
        PlayerSections::Write(database, nameless.id, "heroes", heroes);
    });
    ASSERT_EQ(Code(Post("requestjoinalliance", {{"token", nameless.token}, {"allianceId", alliance}})), 1);
    const Json request = Post("getalliancejoinrequests", {{"token", leader.token}, {"allianceId", alliance}})
                             .Find("allianceJoinRequests")
                             ->items()[0];
    EXPECT_EQ(request.Find("playerName")->AsString(), "No Name");
    // The three heroes shown further down make 210 + 228 + 150 = 588. The 148 left over are
    // Kara's, the fourth unlocked hero.
    EXPECT_EQ(request.Find("heroPower")->AsInt(), 736) << "the locked hero adds nothing";
    ASSERT_EQ(
        Code(Post(
            "addplayertoalliance",
            {{"token", leader.token}, {"playerId", nameless.id}, {"allianceId", alliance}, {"isJoinRequest", "True"}})),
        1);
    const Json reply =
        Post("getallianceandmembers", {{"token", leader.token}, {"allianceId", alliance}, {"isLimited", "True"}});
    const Json& members = *reply.Find("allianceMembers");
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(reply.Find("alliance")->Find("powerLevel")->AsInt(),
              members[0].Find("totalPower")->AsInt() + members[1].Find("totalPower")->AsInt())
        << "the alliance is as strong as its members";
    for (const Json& member : members.items()) {
        // The list also holds the leader, whose heroes the test did not write, so only the second
        // member is compared with fixed numbers.
        if (member.Find("playerId")->AsString() != nameless.id) continue;
        EXPECT_EQ(member.Find("alliancePlayerData")->Find("playerName")->AsString(), "No Name");
        EXPECT_EQ(member.Find("totalPower")->AsInt(), 736);
        std::map<std::string, int64_t> shown;
        for (const Engine::JsonMember& hero : member.Find("heroes")->Find("heroes")->members())
            shown[hero.key] = hero.value.Find("power")->AsInt();
        // Comparing whole maps fails on a hero too many as well as on a wrong power. Kara, with
        // the least of the four, must be missing although her stored power is the highest.
        EXPECT_EQ(shown, (std::map<std::string, int64_t>{{"Gray", 210}, {"Mira", 228}, {"Nolan", 150}}))
            << "the three strongest";
    }
}

TEST_F(AllianceEndpointsTest, OnlyAPlayerAsStrongAsTheThresholdJoinsAtOnceAWeakerOneApplies) {
    const Player leader = Join("lea"), weak = Join("wes"), strong = Join("sto");
    GiveHard(leader, 500);
    // Founded with auto-join on and a threshold of 310, which is exactly the power the stronger
    // player will have.
    Json created = Create(leader, "Strong Gate", "200", "310");
    alliance = created.Find("alliance")->Find("id")->AsString();
    // The starting heroes count as the game counts them, also when their records were never marked unlocked. The
    // power a record caches (what a game posted) decides nothing: Gray's level does.
    const auto team = [&](const Player& player, int grayLevel, int grayPosted) {
        server->Operate([&](GameDatabase& database) {
            Json heroes = Json::Parse(R"({"heroes":{"Gray":{"unlockTime":5},"Nolan":{},"Mira":{"power":900}}})");
            // The record holds one less than the level passed in: level 1 is stored as 0 and level
            // 3 as 2.
            heroes["heroes"]["Gray"]["level"] = static_cast<int64_t>(grayLevel - 1);
            heroes["heroes"]["Gray"]["power"] = static_cast<int64_t>(grayPosted);
            PlayerSections::Write(database, player.id, "heroes", heroes);
        });
    };
    // The posted powers point the wrong way on purpose, 900000 for the weak player and 1 for the
    // strong one. A server that believed them would let in the wrong one.
    team(weak, 1, 900000);
    team(strong, 3, 1);
    EXPECT_EQ(Code(Post("joinalliance", {{"token", weak.token}, {"allianceId", alliance}})), 4105);
    ASSERT_EQ(Code(Post("requestjoinalliance", {{"token", weak.token}, {"allianceId", alliance}})), 1);
    ASSERT_EQ(Code(Post("joinalliance", {{"token", strong.token}, {"allianceId", alliance}})), 1);
    const Json reply = Post("getallianceandmembers", {{"token", leader.token}, {"allianceId", alliance}});
    std::set<std::string> members;
    for (const Json& member : reply.Find("allianceMembers")->items()) {
        members.insert(member.Find("playerId")->AsString());
        // The strong player's 310 equals the threshold, so reaching it is enough and it need not
        // be passed.
        if (member.Find("playerId")->AsString() == strong.id) EXPECT_EQ(member.Find("totalPower")->AsInt(), 310);
    }
    // The weak player's application was accepted as such, but it makes no member until someone
    // admits it.
    EXPECT_EQ(members, (std::set<std::string>{leader.id, strong.id}));
}

TEST_F(AllianceEndpointsTest, TheFirstRenameIsFreeAndALevelsRewardsArePaidOnceToWhoWasThere) {
    const Player leader = Join("lea"), late = Join("lou");
    GiveHard(leader, 500);
    Json created = Create(leader, "First Name");
    alliance = created.Find("alliance")->Find("id")->AsString();
    // The posted oldName is "x" throughout, which is never the alliance's name, and renames still
    // go through; the outcome turns on the price and the balance.
    const auto rename = [&](const std::string& name, const std::string& price) {
        return Code(Post("changealliancename", {{"token", leader.token},
                                                {"hardPrice", price},
                                                {"newName", name},
                                                {"oldName", "x"},
                                                {"newTag", "TAGS"},
                                                {"oldTag", "TAGS"}}));
    };
    // The founding left 500 - 200 = 300, so the player could pay. The request is refused because
    // the price sent must match the server's, and this time that is 0.
    EXPECT_EQ(rename("Second Name", "300"), 4000) << "the first is free";
    EXPECT_EQ(rename("Second Name", "0"), 1);
    EXPECT_EQ(Hard(leader), 300);
    EXPECT_EQ(rename("Third Name", "0"), 4000);
    // The second rename costs 300, which empties the purse; that is why the same price is refused
    // right after.
    EXPECT_EQ(rename("Third Name", "300"), 1);
    EXPECT_EQ(Hard(leader), 0);
    EXPECT_EQ(rename("Fourth Name", "300"), 4000) << "too poor now";

    const auto claim = [&](const Player& player, int level) {
        return Code(
            Post("claimalliancelevelrewards",
                 {{"token", player.token}, {"allianceId", alliance}, {"allianceLevel", std::to_string(level)}}));
    };
    EXPECT_EQ(claim(leader, 2), 4105) << "not reached";
    EXPECT_EQ(Code(Post("debugaddalliancexp", {{"token", leader.token}, {"allianceId", alliance}, {"xp", "5000"}})),
              4004)
        << "a developer's grant needs the developer settings";
    // Since the developer's grant is refused, the level is reached by writing the alliance's body:
    // the experience, and under "lvls" the time at which level 2 was reached.
    server->Operate([&](GameDatabase& database) {
        Json body = Json::Parse(*database.Single("SELECT body FROM alliances WHERE id = ?", {alliance}));
        body["xp"] = 5000;
        body["lvls"]["2"] = server->now();
        database.Execute("UPDATE alliances SET body = ? WHERE id = ?", {body.Dump(), alliance});
    });
    // The gap puts the next player's join clearly after the time stored for level 2, which is what
    // rules out that player's claim below.
    server->AddSeconds(10);
    ASSERT_EQ(Code(Post("joinalliance", {{"token", late.token}, {"allianceId", alliance}})), 1);
    // Read only now, after the renames, so that the difference of 100 is the level's reward alone.
    const int64_t before = Hard(leader);
    EXPECT_EQ(claim(leader, 2), 1);
    EXPECT_EQ(Hard(leader), before + 100) << "the table's reward";
    EXPECT_EQ(claim(leader, 2), 4105) << "once";
    // The level is reached and this player has not claimed it, so the refusal comes from the join
    // date. Level 1 lies before the join as well.
    EXPECT_EQ(claim(late, 2), 4105) << "reached before the join";
    EXPECT_EQ(claim(late, 1), 4105);
}

TEST_F(AllianceEndpointsTest, TheFoundingFormIsCheckedAsTheSettingsAreLater) {
    const Player ann = Join("ann");
    GiveHard(ann, 1000);
    // Leaves open just the three checked fields. Each refused call has one of them wrong and the
    // others good, so the code can be put down to that one.
    const auto create = [&](const std::string& icon, const std::string& language, const std::string& message) {
        return Code(Post("createalliance", {{"token", ann.token},
                                            {"hardPrice", "200"},
                                            {"name", "Checked"},
                                            {"tag", "CHEK"},
                                            {"icon", icon},
                                            {"autoJoin", "True"},
                                            {"autoJoinThreshold", "0"},
                                            {"language", language},
                                            {"recruitMessage", message}}));
    };
    EXPECT_EQ(create("x<b>", "de", ""), 4105) << "an emblem is a number";
    EXPECT_EQ(create("3", "de'; --", ""), 4105) << "a country is a code";
    EXPECT_EQ(create("3", "de", std::string(251, 'a')), 4105) << "the message's length";
    EXPECT_EQ(Hard(ann), 1000) << "nothing is spent on a refusal";
    // The same form with nothing wrong in it succeeds, which shows that the fixed fields were not
    // what the earlier calls failed on.
    EXPECT_EQ(create("3", "de", "Welcome"), 1);
}

TEST_F(AllianceEndpointsTest, AStoreSlotsTokensAreSpentOnlyWithItsGoodsGranted) {
    const Player buyer = Join("bea");
    GiveHard(buyer, 500);
    alliance = Create(buyer, "Store Room").Find("alliance")->Find("id")->AsString();
    // Every slot sells 50 of its reward for 30 tokens, so the two slots differ only in whether the
    // reward can be granted.
    const auto slot = [](Kelvo::RewardType type, const std::string& param) {
        auto item = Engine::New<Kelvo::Alliances::AllianceStoreItemRaw>();
        item->item = Engine::New<Kelvo::DatabaseReward>();
        item->item->type = type;
        item->item->param = param;
        item->item->amount = 50;
        item->price = 30;
        return item;
    };
    // This has to come after the founding: the alliance record and the wallet are read without a
    // fallback, so both sections must already exist.
    server->Operate([&](GameDatabase& database) {
        Json record = *PlayerSections::Read(database, buyer.id, "alliancePlayerData");
        // Experience for a hero the player lacks cannot be granted.
        record["slots"] = Engine::JsonSerializer::Write(
            std::vector{slot(Kelvo::RewardType::HeroExperience, "Nobody"), slot(Kelvo::RewardType::Soft, "")});
        PlayerSections::Write(database, buyer.id, "alliancePlayerData", record);
        Json wallet = *PlayerSections::Read(database, buyer.id, "wallet");
        wallet["allianceTokens"] = 100;
        // Starting from nothing makes the amount read at the end the granted goods and nothing
        // else.
        wallet["soft"] = 0;
        PlayerSections::Write(database, buyer.id, "wallet", wallet);
    });
    const auto buy = [&](int index) {
        return SendCommand(buyer.token, "b" + std::to_string(index), "buyalliancestoreitem",
                           Fields({{"itemIndex", std::to_string(index)}, {"tokenCost", "30"}}));
    };
    const auto wallet = [&] {
        return *Post("getplayerdata", {{"token", buyer.token}}).Find("playerData")->Find("wallet");
    };
    // The buyer has 100 tokens and names the right cost, so only the goods stand in the way of
    // this purchase.
    EXPECT_NE(buy(0), 1);
    EXPECT_EQ(wallet().Find("allianceTokens")->AsInt(), 100) << "no goods, no tokens taken";
    EXPECT_EQ(buy(1), 1);
    // 100 - 30 = 70: one slot was paid for, though two purchases were tried.
    EXPECT_EQ(wallet().Find("allianceTokens")->AsInt(), 70);
    EXPECT_EQ(wallet().Find("soft")->AsInt(), 50);
}

TEST_F(AllianceEndpointsTest, RestocksCostTheTablesPricesInTurnAndTheLastOneOnceThePricesRunOut) {
    const Player buyer = Join("buyer");
    GiveHard(buyer, 1000);
    server->Operate([&](GameDatabase& database) {
        PlayerSections::Write(database, buyer.id, "vipData", Json::Parse(R"({"points":100000000})"));
    });
    const Json found = Post("searchalliance", {{"token", buyer.token}, {"allianceName", ""}, {"country", ""}});
    // Empty search terms list alliances that no test has founded; the first of them will do, as
    // any store serves here.
    alliance = (*found.Find("alliances"))[0].Find("id")->AsString();
    ASSERT_EQ(Code(Post("joinalliance", {{"token", buyer.token}, {"allianceId", alliance}})), 1);
    const auto restock = [&](const char* cost) {
        return Code(Post("restockalliancestore", {{"token", buyer.token}, {"cost", cost}}));
    };
    // The price of the second step is refused for the first. It also must not move the row on,
    // since the loop that follows begins at 20.
    EXPECT_NE(restock("40"), 1) << "the first restock is not the second's price";
    for (const char* cost : {"20", "40", "80", "80"}) EXPECT_EQ(restock(cost), 1) << cost;
    // The four accepted restocks cost 20 + 40 + 80 + 80 = 220, so 780 are left. The last 80 is
    // charged a second time because the table has no further price.
    EXPECT_EQ(Hard(buyer), 1000 - 220) << "each charged once, refusals nothing";
}

TEST_F(AllianceEndpointsTest, AutoKickRemovesOnlyThePlayersAwayForItsDays) {
    const Player leader = Join("lea"), away = Join("ava"), active = Join("act");
    GiveHard(leader, 500);
    alliance = Create(leader, "Kick Off").Find("alliance")->Find("id")->AsString();
    for (const Player& member : {away, active})
        ASSERT_EQ(Code(Post("joinalliance", {{"token", member.token}, {"allianceId", alliance}})), 1);
    // Only the token is posted, without an allianceId, so the alliance meant is the sender's own.
    const auto set = [&](const char* endpoint, const std::string& value, const std::string& old) {
        return Code(Post(endpoint, {{"token", leader.token}, {"newValue", value}, {"oldValue", old}}));
    };
    ASSERT_EQ(set("changeallianceautokickdays", "14", "14"), 1);
    // Looks at the list as the leader. With auto-kick on, this look is what removes the players
    // away too long, so calling it changes the alliance.
    const auto members = [&] {
        std::set<std::string> ids;
        const Json reply = Post("getallianceandmembers", {{"token", leader.token}, {"allianceId", alliance}});
        for (const Json& member : reply.Find("allianceMembers")->items())
            ids.insert(member.Find("playerId")->AsString());
        return ids;
    };
    server->AddSeconds(10 * 86400);
    // Loading the player data counts as being there. It happens on day 10 of 15, which leaves this
    // player five days away and the other one fifteen, on either side of the 14 days set.
    Post("getplayerdata", {{"token", active.token}});
    server->AddSeconds(5 * 86400);
    EXPECT_EQ(members().size(), 3u) << "auto-kick is off";
    ASSERT_EQ(set("changeallianceautokick", "True", "False"), 1);
    const Player outsider = Join("out");
    // These looks must come before the leader's: once members() has run, the absent player is gone
    // and nothing would show that a stranger or a plain member removes nobody.
    Post("getallianceandmembers", {{"token", outsider.token}, {"allianceId", alliance}});
    Post("getallianceandmembers", {{"token", active.token}, {"allianceId", alliance}});
    Post("getallianceandplayerdata", {{"token", active.token}});
    EXPECT_EQ(MemberRows(), 3u) << "neither a stranger's look nor a member's removes anyone";
    EXPECT_EQ(members(), (std::set<std::string>{leader.id, active.id})) << "fifteen days away; five days away";
    // One message of type 3 with the alliance's id as its data, the same that a kick by hand
    // sends.
    EXPECT_EQ(HiddenNews(away), (std::vector<std::pair<int64_t, std::string>>{{3, alliance}}))
        << "the removed player's game is told";
    EXPECT_TRUE(Post("getallianceandplayerdata", {{"token", away.token}}).Find("alliance")->IsNull());
}

TEST_F(AllianceEndpointsTest, AGeneratedAllianceOutlivesTheLonePlayersLeave) {
    const Player lone = Join("solo");
    const auto search = [&] {
        return Post("searchalliance", {{"token", lone.token}, {"allianceName", ""}, {"country", ""}})
            .Find("alliances")
            ->size();
    };
    // The number of alliances found before the join is the measure for the end. It must not be 0,
    // or there would be no alliance to join.
    const size_t before = search();
    ASSERT_GT(before, 0u);
    const Json found = Post("searchalliance", {{"token", lone.token}, {"allianceName", ""}, {"country", ""}});
    alliance = (*found.Find("alliances"))[0].Find("id")->AsString();
    ASSERT_EQ(Code(Post("joinalliance", {{"token", lone.token}, {"allianceId", alliance}})), 1);
    ASSERT_EQ(Code(Post("leavealliance", {{"token", lone.token}, {"allianceId", alliance}})), 1);
    // Were the alliance dissolved with the last real player's leave, the search would find one
    // fewer.
    EXPECT_EQ(search(), before) << "its generated members still hold it";
}

TEST_F(AllianceEndpointsTest, AGeneratedMembersProfileShowsItsNameLevelHeroesAndAlliance) {
    const Player lone = Join("solo");
    const Json found = Post("searchalliance", {{"token", lone.token}, {"allianceName", ""}, {"country", ""}});
    alliance = (*found.Find("alliances"))[0].Find("id")->AsString();
    const Json listed = Post("getallianceandmembers", {{"token", lone.token}, {"allianceId", alliance}});
    // Both names refer into the listing reply, so it has to stay alive until the profile has been
    // compared with them.
    const Json& member = (*listed.Find("allianceMembers"))[0];
    const Json& record = *member.Find("alliancePlayerData");

    const Json reply =
        Post("showotherplayerprofile", {{"token", lone.token}, {"otherPlayerId", member.Find("playerId")->AsString()}});
    // The code alone does not prove a profile, hence the check of the pointer next, before
    // anything is read through it.
    ASSERT_EQ(Code(reply), 1);
    const Json* profile = reply.Find("otherPlayerProfile");
    ASSERT_NE(profile, nullptr) << "a generated member is no deleted account";
    EXPECT_EQ(profile->Find("player")->Find("playerName")->AsString(), record.Find("playerName")->AsString());
    EXPECT_EQ(profile->Find("player")->Find("level")->AsInt(), record.Find("playerLevel")->AsInt());
    EXPECT_EQ(profile->Find("portraitData")->Find("selected")->AsString(), record.Find("iconHeroId")->AsString());
    const Json& heroes = *profile->Find("heroes")->Find("heroes");
    EXPECT_EQ(heroes.size(), 3u);
    int64_t power = 0;
    for (const auto& hero : heroes.members()) power += hero.value.Find("power")->AsInt();
    // List and profile come from two requests, so equal sums mean that both give this member the
    // same heroes.
    EXPECT_EQ(power, member.Find("totalPower")->AsInt()) << "the heroes add up to the power the list shows";
    EXPECT_EQ(profile->Find("alliancePlayerData")->Find("rank")->AsInt(), record.Find("rank")->AsInt());
    EXPECT_EQ(reply.Find("otherPlayerAlliance")->Find("id")->AsString(), alliance);
    // For an unknown id the reply has no profile field at all; Find gives a null pointer then, not
    // a JSON null.
    EXPECT_EQ(Post("showotherplayerprofile", {{"token", lone.token}, {"otherPlayerId", "g-nobody"}})
                  .Find("otherPlayerProfile"),
              nullptr);
}

TEST_F(AllianceEndpointsTest, AnAcceptedOrKickedPlayersGameIsToldThroughAHiddenInboxMessage) {
    const Player leader = Join("lea"), applicant = Join("abe");
    GiveHard(leader, 500);
    alliance = Create(leader, "Told Here").Find("alliance")->Find("id")->AsString();
    ASSERT_EQ(Code(Post("requestjoinalliance", {{"token", applicant.token}, {"allianceId", alliance}})), 1);
    // The application alone sends nothing; messages come only with the decision on it.
    EXPECT_TRUE(HiddenNews(applicant).empty());
    ASSERT_EQ(Code(Post("addplayertoalliance", {{"token", leader.token},
                                                {"playerId", applicant.id},
                                                {"allianceId", alliance},
                                                {"isJoinRequest", "True"}})),
              1);
    EXPECT_EQ(HiddenNews(applicant), (std::vector<std::pair<int64_t, std::string>>{{1, alliance}}));
    ASSERT_EQ(Kick(leader, applicant), 1);
    // The kick adds its message of type 3 behind the type 1 of the acceptance. The first one
    // stays, so a reader of the inbox meets both in the order in which they happened.
    EXPECT_EQ(HiddenNews(applicant), (std::vector<std::pair<int64_t, std::string>>{{1, alliance}, {3, alliance}}));
    EXPECT_TRUE(HiddenNews(leader).empty());
}

TEST_F(AllianceEndpointsTest, LevelRewardsClaimedInOneAllianceLeaveTheNextOnesToClaim) {
    const Player first = Join("fay"), second = Join("sam"), mover = Join("mo");
    GiveHard(first, 500);
    GiveHard(second, 500);
    const std::string one = Create(first, "First Home").Find("alliance")->Find("id")->AsString();
    const std::string two = Create(second, "Second Home").Find("alliance")->Find("id")->AsString();
    // Moves the clock before storing the time of level 2, so that the level counts as reached
    // after the join that came just before. Without the gap, the claim would hang on how a tie is
    // decided.
    const auto reachSecondLevel = [&](const std::string& id) {
        server->AddSeconds(10);
        server->Operate([&](GameDatabase& database) {
            Json body = Json::Parse(*database.Single("SELECT body FROM alliances WHERE id = ?", {id}));
            body["xp"] = 5000;
            body["lvls"]["2"] = server->now();
            database.Execute("UPDATE alliances SET body = ? WHERE id = ?", {body.Dump(), id});
        });
    };
    const auto claim = [&](const std::string& id) {
        return Code(
            Post("claimalliancelevelrewards", {{"token", mover.token}, {"allianceId", id}, {"allianceLevel", "2"}}));
    };
    ASSERT_EQ(Code(Post("joinalliance", {{"token", mover.token}, {"allianceId", one}})), 1);
    reachSecondLevel(one);
    ASSERT_EQ(claim(one), 1);
    ASSERT_EQ(Code(Post("leavealliance", {{"token", mover.token}, {"allianceId", one}})), 1);
    // Keeps the join to the second alliance apart in time from the leave of the first.
    server->AddSeconds(10);
    const Json joined = Post("joinalliance", {{"token", mover.token}, {"allianceId", two}});
    ASSERT_EQ(Code(joined), 1);
    // The field may be missing or empty; both tell the game that nothing is claimed yet.
    EXPECT_FALSE(joined.Find("playerData")->Find("claimedAllianceLevels") &&
                 joined.Find("playerData")->Find("claimedAllianceLevels")->size() > 0)
        << "the game reads no claim of the earlier alliance";
    reachSecondLevel(two);
    // The first alliance's reward is already in this balance, so the 100 expected next are the
    // second alliance's.
    const int64_t before = Hard(mover);
    EXPECT_EQ(claim(two), 1) << "the new alliance's second level is the player's to claim";
    EXPECT_EQ(Hard(mover), before + 100);
    // Claims start afresh with a new alliance, but inside it the same level is still paid once.
    EXPECT_EQ(claim(two), 4105);
}

TEST_F(AllianceEndpointsTest, DissolvingTakesTheMembersPowerFightPoolAsALeaveWould) {
    const Player leader = Join("lea"), member = Join("mem");
    GiveHard(leader, 500);
    alliance = Create(leader, "Short Lived").Find("alliance")->Find("id")->AsString();
    ASSERT_EQ(Code(Post("joinalliance", {{"token", member.token}, {"allianceId", alliance}})), 1);
    const auto pool = [&](const Player& player) {
        // Starts at -1, a value the test expects nowhere, so a section that was not read cannot
        // pass for an emptied pool.
        int64_t value = -1;
        server->Operate([&](GameDatabase& database) {
            value = PlayerSections::Read(database, player.id, "powerFightData")->Find("pool")->AsInt();
        });
        return value;
    };
    // The pools are filled after both are members and just before the dissolution, so the zeros
    // below come from the dissolution and not from joining.
    server->Operate([&](GameDatabase& database) {
        for (const Player* player : {&leader, &member})
            PlayerSections::Write(database, player->id, "powerFightData", Json::Parse(R"({"pool":700})"));
    });
    ASSERT_EQ(Code(Post("dissolutealliance", {{"token", leader.token}, {"allianceId", alliance}})), 1);
    EXPECT_EQ(MemberRows(), 0u);
    EXPECT_EQ(pool(member), 0) << "a member keeps no pool of the dissolved alliance";
    EXPECT_EQ(pool(leader), 0);
}

}  // namespace AllianceServerTests
