#include <string>
#include <utility>
#include <vector>

#include "../LocalServerFixture.h"
#include "local/server/config/SheetStore.h"
#include "local/server/players/FirstHero.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/versus/VersusDay.h"

namespace Kelvo::Local {
namespace {

using Engine::Json;

/// A player with the first hero and two more at level 1, whose records cache a power of 100, and one of a million
/// for Vex, as a modified game would post them: the server reckons the powers itself. On the content's versus
/// tables: 10 dog tags a
/// day, 30 tokens a win and 10 a loss with the best team, a pool of 100 tokens an hour at VIP level 0, and 30
/// trophies a ranked win or 12 fewer for a loss in the first bracket.
class VersusEndpointsTest : public LocalServerFixture {
protected:
    void SetUp() override {
        LocalServerFixture::SetUp();
        token = SignIn("versus");
        playerId = Data().Find("playerData")->Find("playerId")->AsString();
        GameDatabase database(file);
        Json heroes = *PlayerSections::Read(database, playerId, "heroes");
        const Json first = heroes["heroes"][kFirstHero];
        for (const char* id : {"Kara", "Vex"}) heroes["heroes"][id] = first;
        for (const char* id : {kFirstHero, "Kara"}) heroes["heroes"][id]["power"] = 100;
        heroes["heroes"]["Vex"]["power"] = 1000000;
        PlayerSections::Write(database, playerId, "heroes", heroes);
    }
    Json Data() { return Post("getplayerdata", {{"token", token}}); }
    int64_t Create(const std::string& heroIds, bool ranked = false) {
        return Post("createversusgame",
                    {{"token", token}, {"heroIds", heroIds}, {"isRanked", ranked ? "True" : "False"}})
            .Find("id")
            ->AsInt();
    }
    Json End(bool won, bool ranked = false, const std::string& uid = "") {
        Engine::HttpFields fields{{"token", token},
                                  {"isWin", won ? "1" : "0"},
                                  {"isBot", "1"},
                                  {"isForfeit", "0"},
                                  {"isRanked", ranked ? "1" : "0"}};
        if (!uid.empty()) fields.emplace_back("uid", uid);
        return Post("endversusgame", fields);
    }
    int64_t UsedDogTags(const std::string& hero) {
        return Data().Find("playerData")->Find("heroes")->Find("heroes")->Find(hero)->Find("usDt")->AsInt();
    }
    int64_t Tokens() { return Data().Find("playerData")->Find("wallet")->Find("versusTokens")->AsInt(); }
    static int64_t Paid(const Json& reply) {
        const Json* rewards = reply.Find("rewards");
        return rewards && rewards->size() > 0 ? (*rewards)[0].Find("amount")->AsInt() : 0;
    }

    std::string token;
    std::string playerId;
    const std::string team = R"(["Gray","Kara","Vex"])";
};

TEST_F(VersusEndpointsTest, AMatchSpendsADogTagOfEachHeroAndEndsOnce) {
    const std::vector<std::pair<std::string, const char*>> refused{
        {R"([])", "no hero"},
        {R"(["Gray","Gray"])", "the same hero twice"},
        {R"(["Gray","Kara","Vex","Sol"])", "four heroes"},
        {R"(["Gray","Sol"])", "a hero the player lacks"},
        {"Gray", "not a list"},
    };
    for (const auto& [heroIds, why] : refused) EXPECT_EQ(Create(heroIds), ResultCode::BadRequest) << why;
    EXPECT_EQ(UsedDogTags("Gray"), 0) << "a refused team spends nothing";
    EXPECT_EQ(End(true).Find("id")->AsInt(), ResultCode::BadRequest) << "no match was started";

    ASSERT_EQ(Create(team), ResultCode::Success);
    for (const char* hero : {"Gray", "Kara", "Vex"}) EXPECT_EQ(UsedDogTags(hero), 1) << hero;
    const Json first = End(true, false, "end-1");
    EXPECT_EQ(first.Find("id")->AsInt(), ResultCode::Success);
    EXPECT_EQ(Paid(first), 30);
    EXPECT_TRUE(first.Find("versusData")->Find("played")->AsBool());
    EXPECT_EQ(Paid(End(true, false, "end-1")), 30) << "a retry gets the stored reply";
    EXPECT_EQ(Tokens(), 30) << "and is paid once";
    EXPECT_EQ(End(true).Find("id")->AsInt(), ResultCode::BadRequest) << "the match has ended";
}

// Nolan plays from the first start by the heroes' table, so his record carries no unlock of its own; Sable's table
// locks her, and a record alike does not open her.
TEST_F(VersusEndpointsTest, AHeroTheTableUnlocksFromTheStartMayPlay) {
    GameDatabase database(file);
    Json heroes = *PlayerSections::Read(database, playerId, "heroes");
    const Json first = heroes["heroes"][kFirstHero];
    for (const char* id : {"Nolan", "Sable"}) {
        heroes["heroes"][id] = first;
        heroes["heroes"][id]["unlck"] = 0;
        heroes["heroes"][id]["unlocked"] = false;
    }
    PlayerSections::Write(database, playerId, "heroes", heroes);
    EXPECT_EQ(Create(R"(["Sable","Kara","Vex"])"), ResultCode::BadRequest);
    EXPECT_EQ(UsedDogTags("Kara"), 0) << "a refused team spends nothing";
    ASSERT_EQ(Create(R"(["Nolan","Kara","Vex"])"), ResultCode::Success);
    EXPECT_EQ(UsedDogTags("Nolan"), 1);
}

TEST_F(VersusEndpointsTest, DogTagsRunOutAndComeBackAtVersusMidnight) {
    for (int match = 0; match < 10; ++match) ASSERT_EQ(Create(R"(["Kara"])"), ResultCode::Success) << match;
    EXPECT_EQ(Create(R"(["Kara"])"), ResultCode::BadRequest) << "ten dog tags a day";
    EXPECT_EQ(Create(R"(["Gray"])"), ResultCode::Success) << "another hero still has its own";
    const Json definition = *Data().Find("versusDefinition");
    server->AddSeconds(definition.Find("midnight")->AsInt() - server->now());
    EXPECT_EQ(UsedDogTags("Kara"), 0);
    EXPECT_EQ(Create(R"(["Kara"])"), ResultCode::Success);
}

TEST_F(VersusEndpointsTest, TokensFollowTheTeamsPowerWithinThePool) {
    struct Case {
        std::string heroIds;
        bool won;
        int64_t paid;
        const char* why;
    };
    const std::vector<Case> cases{
        {team, true, 30, "the best team pays the whole win"},
        {team, false, 10, "and the whole loss"},
        {R"(["Gray"])", true, 10, "a third of the best team pays its third of 30, here the least win"},
        {R"(["Gray","Kara"])", true, 17, "their share of the best team's power, by the server's reckoning"},
        {team, true, 30, "the pool of 100 holds 30 more"},
        {team, true, 3, "and then what is left of it"},
    };
    for (const Case& match : cases) {
        ASSERT_EQ(Create(match.heroIds), ResultCode::Success) << match.why;
        EXPECT_EQ(Paid(End(match.won)), match.paid) << match.why;
    }
    EXPECT_EQ(Tokens(), 100);
    server->AddSeconds(3600);
    ASSERT_EQ(Create(team), ResultCode::Success);
    EXPECT_EQ(Paid(End(true)), 30) << "the pool refills after its hour";
}

// Whether a match is ranked is told when it starts: the end's own word, given once the result is known, cannot
// take a loss out of the ranking or put a win into it.
TEST_F(VersusEndpointsTest, TrophiesFollowWhetherTheMatchStartedRanked) {
    struct Case {
        bool startedRanked;
        bool endSaysRanked;
        bool won;
        int64_t trophies;
        const char* why;
    };
    const std::vector<Case> cases{
        {true, true, false, 0, "never below none"},
        {true, true, true, 30, "a ranked win"},
        {true, false, false, 18, "a ranked loss, though the end says unranked"},
        {false, true, true, 18, "an unranked win, though the end says ranked"},
    };
    for (const Case& match : cases) {
        ASSERT_EQ(Create(team, match.startedRanked), ResultCode::Success) << match.why;
        EXPECT_EQ(End(match.won, match.endSaysRanked).Find("versusData")->Find("trophies")->AsInt(), match.trophies)
            << match.why;
    }
}

// A player who beats the bots meets quicker ones (a lower handicap), one who loses slower ones, within the
// table's 70 to 130 percent in steps of 5; the search for a person stops only for a player the bots beat often.
TEST_F(VersusEndpointsTest, BotWinsQuickenTheNextBotAndLossesSlowItWithinTheBounds) {
    int played = 0;
    const auto play = [&](bool won) {
        // Ten dog tags a day: the next day brings ten more.
        if (played++ % 10 == 9)
            server->AddSeconds(Data().Find("versusDefinition")->Find("midnight")->AsInt() - server->now());
        EXPECT_EQ(Create(team), ResultCode::Success);
        return End(won).Find("versusData")->Find("handicap")->AsInt();
    };
    EXPECT_EQ(Data().Find("playerData")->Find("versusData")->Find("handicap")->AsInt(), 100);
    EXPECT_EQ(play(true), 95);
    EXPECT_EQ(play(false), 100);
    int64_t handicap = 0;
    for (int match = 0; match < 8; ++match) handicap = play(true);
    EXPECT_EQ(handicap, 70) << "no quicker than the least";
    for (int match = 0; match < 14; ++match) handicap = play(false);
    EXPECT_EQ(handicap, 130) << "no slower than the most";
}

TEST_F(VersusEndpointsTest, TheVersusDayIsSentWithThePlayerDataAndOnItsOwn) {
    const Json data = Data();
    const Json* definition = data.Find("versusDefinition");
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition->Find("midnight")->AsInt() % 86400, 0);
    EXPECT_GT(definition->Find("midnight")->AsInt(), server->now());
    EXPECT_EQ(definition->Find("boostedElements")->size(), 2u);
    EXPECT_FALSE(definition->Find("environment")->AsString().empty());
    EXPECT_FALSE(definition->Find("brackets")->size() == 0);
    const Json reply = Post("getversusdata", {{"token", token}});
    EXPECT_EQ(reply.Find("id")->AsInt(), ResultCode::Success);
    EXPECT_EQ(reply.Find("versus")->Dump(), definition->Dump());
    EXPECT_EQ(reply.Find("versusPlayerData")->Find("handicap")->AsInt(), 100);
}

// The season's board holds its generated rivals and every player with trophies, ranked by them; a ranked win puts
// the player on it.
TEST_F(VersusEndpointsTest, TheLeaderboardRanksThePlayerAmongTheSeasonsRivalsByTrophies) {
    const auto board = [&] { return Post("getversusleaderboard", {{"token", token}, {"bracket", "0"}}); };
    // Three days into a season, whatever day the test runs: the rivals' trophies grow with the season.
    constexpr int64_t kSeason = VersusDay::kSeasonDays * VersusDay::kDay;
    server->AddSeconds(kSeason - server->now() % kSeason + 3 * VersusDay::kDay);
    const Json before = board();
    ASSERT_EQ(before.Find("id")->AsInt(), ResultCode::Success);
    EXPECT_EQ(before.Find("position")->AsInt(), 0) << "no trophies, no place";
    EXPECT_GT(before.Find("size")->AsInt(), 0) << "rivals fill the board";
    ASSERT_EQ(Create(team, true), ResultCode::Success);
    End(true);
    const Json after = board();
    EXPECT_EQ(after.Find("size")->AsInt(), before.Find("size")->AsInt() + 1);
    const int64_t place = after.Find("position")->AsInt();
    ASSERT_GT(place, 0);
    const Json& row = (*after.Find("leaderboard"))[static_cast<size_t>(place - 1)];
    EXPECT_EQ(row.Find("id")->AsString(), playerId);
    EXPECT_EQ(row.Find("s")->AsInt(), 30);
    for (size_t i = 1; i < after.Find("leaderboard")->size(); ++i)
        EXPECT_GE((*after.Find("leaderboard"))[i - 1].Find("s")->AsInt(),
                  (*after.Find("leaderboard"))[i].Find("s")->AsInt());
    for (const char* bracket : {"1", "-1", "x", ""})
        EXPECT_EQ(Post("getversusleaderboard", {{"token", token}, {"bracket", bracket}}).Find("id")->AsInt(),
                  ResultCode::BadRequest)
            << bracket;
}

// At the season's end each player's trophies stand as they are: the rank reached on that final board is paid
// once, at the player's first request of the next season, and the new season starts from none.
TEST_F(VersusEndpointsTest, ASeasonsEndPaysItsRankOnceAndStartsTheTrophiesOver) {
    const std::string rival = SignIn("versus-rival");
    const std::string away = SignIn("versus-away");
    const auto setTrophies = [&](const std::string& who, int trophies) {
        GameDatabase database(file);
        const std::string id = Post("getplayerdata", {{"token", who}}).Find("playerData")->Find("playerId")->AsString();
        Json record = *PlayerSections::Read(database, id, "versusData");
        record["trophies"] = trophies;
        PlayerSections::Write(database, id, "versusData", record);
    };
    setTrophies(token, 5000);
    setTrophies(away, 4321);
    const auto wallet = [&](const std::string& who) {
        return *Post("getplayerdata", {{"token", who}}).Find("playerData")->Find("wallet");
    };
    wallet(away);
    const Json before = wallet(token);
    const Json rivalBefore = wallet(rival);
    const int64_t end = Data().Find("versusDefinition")->Find("versusLeaderboardEnd")->AsInt();
    // The server's clock runs on while the requests go: a busy machine may take seconds between the move and
    // the request, which must still fall in the season.
    constexpr int64_t kLeeway = 30;
    server->AddSeconds(end - kLeeway - server->now());
    EXPECT_EQ(wallet(token).Find("hard")->AsInt(), before.Find("hard")->AsInt()) << "the season still runs";

    server->AddSeconds(kLeeway + 1);
    const Json paid = wallet(token);
    EXPECT_EQ(paid.Find("hard")->AsInt(), before.Find("hard")->AsInt() + 300) << "the first place's gold";
    EXPECT_EQ(paid.Find("soft")->AsInt(), before.Find("soft")->AsInt() + 20000);
    EXPECT_EQ(Data().Find("playerData")->Find("versusData")->Find("trophies")->AsInt(), 0);
    EXPECT_EQ(wallet(token).Find("hard")->AsInt(), paid.Find("hard")->AsInt()) << "paid once";
    EXPECT_EQ(wallet(rival).Find("soft")->AsInt(), rivalBefore.Find("soft")->AsInt())
        << "a player without trophies has no place to be paid for";

    ASSERT_EQ(Create(team, true), ResultCode::Success);
    EXPECT_EQ(End(true).Find("versusData")->Find("trophies")->AsInt(), 30) << "the new season counts from none";
    const Json board = Post("getversusleaderboard", {{"token", token}, {"bracket", "0"}});
    const int64_t place = board.Find("position")->AsInt();
    ASSERT_GT(place, 0);
    EXPECT_EQ((*board.Find("leaderboard"))[static_cast<size_t>(place - 1)].Find("s")->AsInt(), 30);
    for (const Json& row : board.Find("leaderboard")->items())
        EXPECT_NE(row.Find("s")->AsInt(), 4321) << "a player away since the last season holds none of its trophies";
}

// The store's ad restocks a day are the versus constants' number rounded half to even, as the game counts them
// when it offers the ad.
TEST_F(VersusEndpointsTest, AdRestocksADayAreTheConstantRoundedHalfToEven) {
    for (const auto& [perDay, allowed] : std::vector<std::pair<std::string, int>>{{"3.5", 4}, {"2.5", 2}}) {
        server.reset();
        {
            GameDatabase database(file);
            SheetStore(database).EditCell("PlayerVsPlayerConstants", "AdsPerDay", "floatValue", perDay);
        }
        Restart();
        token = SignIn("ads" + perDay);
        int granted = 0;
        for (int i = 0; i < 6; ++i)
            if (!Post("restockversusstorewithad", {{"token", token}}).Find("error")) ++granted;
        EXPECT_EQ(granted, allowed) << perDay << " a day";
    }
}

}  // namespace
}  // namespace Kelvo::Local
