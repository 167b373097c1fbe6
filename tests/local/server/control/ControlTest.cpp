/*
 * Drives a local game server through its control requests and checks their effect on the replies a
 * signed-in player gets. The fixture starts the server, signs a player in and keeps the token; a
 * test then posts a control verb and reads the result in its reply or in the next player data.
 * Posts block until they are answered or time out, so the steps of a test reach the server in the
 * order written. The tests cover forced failures, clock and delay, grants, sheet edits, won
 * missions, the record of heard requests and alliance applicants, along with the input that is
 * refused with status 400.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"

namespace ControlTests {
using namespace Kelvo::Local;
using Engine::Json;

// Given to the server as its identity key and used to issue the player's token, so both sides must
// keep using the same constant.
constexpr const char* kKey = "control identity key";

/// A local server with its control requests on, a signed-in player, and plain form posts to both.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(true); }
    // Destroys the old server before it builds the next, then signs in anew, because the token has
    // to come from the server that is now running. The flag decides whether the control requests
    // work; the sign-in goes through the game API and works either way.
    void Restart(bool control) {
        server.reset();
        GameServerSettings settings;
        settings.identityKey = kKey;
        settings.control = control;
        server = std::make_unique<GameServer>(settings);
        ASSERT_TRUE(server->Start());
        const Json signedIn =
            Json::Parse(Post("/0-1-0/registerorlogin",
                             {{"password", "tenmokul"}, {"firebaseToken", IdentityToken::Issue(kKey, "ann")}})
                            .body);
        token = signedIn.Find("token")->AsString();
    }
    // Makes the asynchronous client blocking: the loop polls until the callback has filled the
    // result. The callback writes to a local by reference, so this function must not return before
    // it has run.
    Engine::HttpResponse Post(const std::string& path, const Engine::HttpFields& fields) {
        Engine::HttpClient client;
        std::optional<Engine::HttpResponse> result;
        Engine::HttpRequest request = Engine::HttpRequest::PostForm(server->address() + path, fields);
        // Ends the wait for a request that gets no answer, as under "down" and "lose"; the
        // callback then receives a response whose replied() is false. It must stay well above the
        // 300 ms delay used below.
        request.timeoutSeconds = 2;
        client.Send(request, [&](const Engine::HttpResponse& response) { result = response; });
        while (!result) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *result;
    }
    // Control requests carry no player token; the verb is simply the last part of the path.
    Engine::HttpResponse Control(const std::string& verb, const Engine::HttpFields& fields = {}) {
        return Post("/control/" + verb, fields);
    }
    // The usual probe of these tests: an ordinary game request whose reply shows whether a control
    // request took effect.
    Engine::HttpResponse PlayerData() { return Post("/0-1-0/getplayerdata", {{"token", token}}); }
    // Needs a JSON body with an "id". It looks neither at the HTTP status nor for a missing field,
    // so replies that are lost or broken are checked by other means.
    static int64_t Code(const Engine::HttpResponse& response) { return Json::Parse(response.body).Find("id")->AsInt(); }

    std::unique_ptr<GameServer> server;
    std::string token;
};

// Runs each fault through the same cycle: set it, look at one player-data reply, clear it, and see
// the normal code 1 again.
TEST_F(ControlTest, EachForcedFailureShowsInTheNextRepliesAndClearEndsThem) {
    struct Case {
        std::string verb;
        Engine::HttpFields fields;
        // A function per case, since the faults show in different places: the code in the body,
        // the HTTP status, a body that does not parse, or no reply.
        std::function<void(const Engine::HttpResponse&)> check;
    };
    const Case cases[] = {
        {"fail",
         {{"endpoint", "getplayerdata"}, {"code", "9999"}},
         [](const Engine::HttpResponse& reply) {
             EXPECT_EQ(Code(reply), 9999);
             EXPECT_TRUE(Json::Parse(reply.body).Contains("bfs"));
         }},
        {"fail",
         {{"endpoint", "*"}, {"code", "3000"}},
         [](const Engine::HttpResponse& reply) { EXPECT_EQ(Code(reply), 3000); }},
        {"status",
         {{"endpoint", "getplayerdata"}, {"status", "503"}},
         [](const Engine::HttpResponse& reply) { EXPECT_EQ(reply.status, 503); }},
        {"broken",
         {{"endpoint", "getplayerdata"}},
         [](const Engine::HttpResponse& reply) { EXPECT_THROW(Json::Parse(reply.body), Engine::JsonError); }},
        {"lose",
         {{"endpoint", "getplayerdata"}},
         [](const Engine::HttpResponse& reply) { EXPECT_FALSE(reply.replied()); }},
        {"down", {}, [](const Engine::HttpResponse& reply) { EXPECT_FALSE(reply.replied()); }},
        {"ban", {}, [](const Engine::HttpResponse& reply) { EXPECT_EQ(Code(reply), 4079); }},
        {"maintenance",
         {{"url", "https://status.kelvo.invalid"}},
         [](const Engine::HttpResponse& reply) {
             const Json json = Json::Parse(reply.body);
             EXPECT_EQ(json.Find("id")->AsInt(), 4156);
             EXPECT_EQ(json.Find("d")->Find("url")->AsString(), "https://status.kelvo.invalid");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verb);
        ASSERT_EQ(Control(c.verb, c.fields).status, 200);
        c.check(PlayerData());
        // Must be answered even while "down" or the "*" fault is on: control requests are exempt
        // from the faults they set, or nothing could end them.
        ASSERT_EQ(Control("clear").status, 200);
        // Proves that the fault is gone and lets the next case start from a healthy server.
        EXPECT_EQ(Code(PlayerData()), 1);
    }
}

TEST_F(ControlTest, ItMovesTheClockDelaysAndPushesAndIsOffUnlessTheSettingIsOn) {
    const int64_t before = server->now();
    const Json moved = Json::Parse(Control("clock", {{"seconds", "86400"}}).body);
    // One day is 86400 s. The comparison is "at least", because real seconds may also pass between
    // the two readings.
    EXPECT_GE(moved.Find("now")->AsInt(), before + 86400);
    EXPECT_EQ(Json::Parse(Control("push", {{"command", "1"}}).body).Find("heard")->AsInt(), 0)
        << "the player has no push channel open";

    ASSERT_EQ(Control("delay", {{"endpoint", "getplayerdata"}, {"ms", "300"}}).status, 200);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Code(PlayerData()), 1);
    // A lower bound alone, since the request itself takes time on top of the delay.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));

    // Three kinds of refusal: a verb that does not exist, a code that is not a number, and a
    // number that is no acceptable HTTP status.
    EXPECT_EQ(Control("nonsense").status, 400);
    EXPECT_EQ(Control("fail", {{"endpoint", "x"}, {"code", "many"}}).status, 400);
    EXPECT_EQ(Control("status", {{"endpoint", "x"}, {"status", "7"}}).status, 400);

    Restart(false);
    // With the setting off the reply is still JSON, or Parse would throw, but it lacks the "ok".
    // The next line shows that the server did not go down.
    EXPECT_FALSE(Json::Parse(Control("down").body).Contains("ok"));
    EXPECT_EQ(Code(PlayerData()), 1);
}

TEST_F(ControlTest, AGrantAddsToAStoredCountThatTheNextPlayerDataCarries) {
    // The path is dotted and leads to the count inside the named section; the amount is sent as
    // text, so bad numbers can be tried too.
    auto grant = [](const std::string& amount) {
        return Engine::HttpFields{{"section", "nanoBots"}, {"path", "nanoBots.nanobot2"}, {"amount", amount}};
    };
    // The reply tells the new total and not the amount granted: 0 + 2 = 2, then 2 + 3 = 5.
    EXPECT_EQ(Json::Parse(Control("give", grant("2")).body).Find("total")->AsInt(), 2);
    EXPECT_EQ(Json::Parse(Control("give", grant("3")).body).Find("total")->AsInt(), 5);
    // Searches the raw body, so it shows that the stored 5 reaches the player and not just the
    // reply to the grant.
    EXPECT_NE(PlayerData().body.find(R"("nanobot2":5)"), std::string::npos);

    // Zero, a negative amount, a word and an amount that is too large: a plain grant has to add a
    // positive number within a limit.
    for (const char* amount : {"0", "-4", "many", "2000000"})
        EXPECT_EQ(Control("give", grant(amount)).status, 400) << amount;
    EXPECT_EQ(Control("give", {{"section", "nanoBots"}, {"amount", "1"}}).status, 400) << "no path";

    // "set" puts the count at the amount, down to 0.
    auto set = [&grant](const std::string& amount) {
        // Starts from the same fields as a grant and adds the flag, so the two requests differ in
        // nothing else.
        auto fields = grant(amount);
        fields.push_back({"set", "1"});
        return fields;
    };
    // The count stands at 5 here, so a total of 1 shows that the amount replaces it; adding would
    // give 6.
    EXPECT_EQ(Json::Parse(Control("give", set("1")).body).Find("total")->AsInt(), 1);
    // Zero is accepted with the flag although a plain grant of 0 is refused above.
    EXPECT_EQ(Json::Parse(Control("give", set("0")).body).Find("total")->AsInt(), 0);
    EXPECT_EQ(Control("give", set("-1")).status, 400);
}

TEST_F(ControlTest, AGrantNamesAnItemOfAStoredListByItsPositionAndRefusesOneTheListLacks) {
    // The grants below walk into a stored list, so the player's data is asked for first; the reply
    // itself is not needed.
    PlayerData();
    auto grant = [](const char* path) {
        return Engine::HttpFields{{"section", "darkZone"}, {"path", path}, {"amount", "1"}};
    };
    // Numbers in the path pick list items by position and names pick fields, so this goes from a
    // stage to one of its missions and on to a count in it. The total of 1 shows that the count
    // started from 0.
    const auto done = Control("give", grant("stages.1.missions.2.eT"));
    ASSERT_EQ(done.status, 200) << done.body;
    EXPECT_EQ(Json::Parse(done.body).Find("total")->AsInt(), 1);
    // A position past the end, a word, a negative number, and "1x", which a lenient number parser
    // would read as 1.
    for (const char* path : {"stages.999.missions", "stages.first", "stages.-1", "stages.1x"})
        EXPECT_EQ(Control("give", grant(path)).status, 400) << path;
}

TEST_F(ControlTest, ASheetEditSetsOneCellOfTheServersSheetAndRefusesWhatTheSheetLacks) {
    // The value is the same in every edit, so the cases differ only in the place they name.
    auto edit = [](const char* name, const char* row, const char* column) {
        return Engine::HttpFields{{"name", name}, {"row", row}, {"column", column}, {"value", "7"}};
    };
    EXPECT_EQ(Control("sheet", edit("GameModesUnlockConfig", "VersusUnlockCampaignMission", "Value")).status, 200);
    // The refusals change one name of the accepted edit at a time, first the row and then the
    // sheet, so the cause of each 400 is plain.
    EXPECT_EQ(Control("sheet", edit("GameModesUnlockConfig", "NoSuchRow", "Value")).status, 400);
    EXPECT_EQ(Control("sheet", edit("NoSuchSheet", "VersusUnlockCampaignMission", "Value")).status, 400);
    EXPECT_EQ(Control("sheet", {{"name", "GameModesUnlockConfig"}}).status, 400) << "no row, column or value";
}

TEST_F(ControlTest, AMarkOfWonMissionsGivesEachOfThemThreeStarsInTheNextPlayerData) {
    // Both ends belong to the range: 2 to 4 marks missions 2, 3 and 4, while 1 and 5 must stay out
    // of the reply.
    EXPECT_EQ(Control("win", {{"from", "2"}, {"to", "4"}}).status, 200);
    const Json reply = Json::Parse(PlayerData().body);
    const Json* data = reply.Find("playerData");
    ASSERT_TRUE(data) << reply.Dump();
    const Json* missions = data->Find("missions");
    ASSERT_TRUE(missions && missions->Find("missions"));
    // The won missions sit in an object of the same name nested inside "missions", keyed by
    // mission number as text.
    const Json& won = *missions->Find("missions");
    EXPECT_EQ(won.Find("1"), nullptr);
    for (const char* id : {"2", "3", "4"}) {
        ASSERT_TRUE(won.Find(id)) << id;
        // Compares the dumped text, so the list must hold exactly three ones.
        EXPECT_EQ(won.Find(id)->Find("n")->Dump(), "[1,1,1]") << id;
    }
    EXPECT_EQ(won.Find("5"), nullptr);

    // A start below the first mission, a reversed range, an end that is too high, and a word. The
    // first pair is spelled out so that the element type can be deduced; the other braces convert
    // to it.
    for (const auto& [from, to] : {std::pair{"0", "3"}, {"4", "2"}, {"1", "20000"}, {"one", "2"}})
        EXPECT_EQ(Control("win", {{"from", from}, {"to", to}}).status, 400) << from << "-" << to;
}

TEST_F(ControlTest, AMarkOfWonMissionsWithTheirRewardsGrantsEachFirstWinOnce) {
    // Asks the server anew at every call, so it reads the stored balance. A wallet or "soft" entry
    // that is absent counts as 0, which lets a new player be compared like any other.
    const auto soft = [this] {
        const Json reply = Json::Parse(PlayerData().body);
        const Json* wallet = reply.Find("playerData")->Find("wallet");
        return wallet && wallet->Find("soft") ? wallet->Find("soft")->AsInt() : 0;
    };
    const int64_t before = soft();
    EXPECT_EQ(Control("win", {{"from", "1"}, {"to", "3"}}).status, 200);
    EXPECT_EQ(soft(), before) << "a plain mark grants nothing";
    // The range takes in missions 1 to 3 again, which the plain mark has already made won, so they
    // are no first wins here.
    EXPECT_EQ(Control("win", {{"from", "1"}, {"to", "6"}, {"rewards", "1"}}).status, 200);
    const int64_t rewarded = soft();
    EXPECT_GT(rewarded, before) << "missions 4 to 6 were won for the first time, and their gold came with them";
    // Repeats just the three missions that paid out, so any change in the balance would be a
    // second grant.
    EXPECT_EQ(Control("win", {{"from", "4"}, {"to", "6"}, {"rewards", "1"}}).status, 200);
    EXPECT_EQ(soft(), rewarded) << "a mission already won grants nothing again";
}

TEST_F(ControlTest, ItTellsWhichRequestsItHeardSinceTheLastForget) {
    // The fixture's sign-in, then two player-data requests; a control request is not heard itself.
    Post("/0-1-0/getplayerdata", {{"token", token}, {"loadEvents", "0"}});
    // The two player-data requests differ in the value of loadEvents, which lets the cases below
    // tell them apart and check their order.
    Post("/0-1-0/getplayerdata", {{"token", token}, {"loadEvents", "1"}});
    struct Case {
        std::string how, endpoints;
        int status;
    };
    // The endpoints are a space-separated list in which a name=value part narrows the endpoint
    // before it. So "once getplayerdata" is refused, as two were heard, while "once getplayerdata
    // loadEvents=1" matches a single one. A name=value part with no endpoint before it is refused.
    const Case cases[] = {
        {"order", "registerorlogin getplayerdata getplayerdata", 200},
        {"order", "getplayerdata registerorlogin", 400},
        {"once", "registerorlogin", 200},
        {"once", "getplayerdata", 400},
        {"no", "login", 200},
        {"no", "login getplayerdata", 400},
        {"nothing", "", 400},
        {"order", "", 400},
        {"sometimes", "login", 400},
        // A field named after an endpoint must have been posted to it with that value.
        {"once", "getplayerdata loadEvents=1", 200},
        {"order", "getplayerdata loadEvents=0 getplayerdata loadEvents=1", 200},
        {"order", "getplayerdata loadEvents=1 getplayerdata loadEvents=0", 400},
        {"no", "getplayerdata loadEvents=2", 200},
        {"no", "registerorlogin loadEvents=1", 200},
        {"once", "getplayerdata loadEvents", 400},
        {"once", "loadEvents=1", 400},
    };
    // Asking does not use up the record: all cases are judged against the same three requests,
    // with no "forget" between them.
    for (const Case& c : cases)
        EXPECT_EQ(Control("heard", {{"how", c.how}, {"endpoints", c.endpoints}}).status, c.status)
            << c.how << " " << c.endpoints;
    const Json refused = Json::Parse(Control("heard", {{"how", "once"}, {"endpoints", "getplayerdata"}}).body);
    EXPECT_NE(refused.Find("error")->AsString().find("heard 2 times"), std::string::npos);
    // The value "wrong" was never posted, so this is refused. The real token was posted with the
    // heard requests, which makes it the text to look for in the error.
    const Json missed = Json::Parse(Control("heard", {{"endpoints", "getplayerdata token=wrong"}}).body);
    EXPECT_EQ(missed.Find("error")->AsString().find(token), std::string::npos) << "a refusal shows no field heard";

    EXPECT_EQ(Control("forget").status, 200);
    // "nothing" was refused in the table above and passes now, so "forget" has emptied the record.
    // The "forget" request itself does not count as heard either.
    EXPECT_EQ(Control("heard", {{"how", "nothing"}}).status, 200);
    PlayerData();
    // One request since the "forget": the question that was refused with two heard now passes.
    EXPECT_EQ(Control("heard", {{"how", "once"}, {"endpoints", "getplayerdata"}}).status, 200);
}

// An operator's applicant asks to join the player's alliance: its officers list the request with the applicant's
// name, level and a believable power, and may take it in.
TEST_F(ControlTest, AnApplicantAsksToJoinThePlayersAllianceAndCanBeTakenIn) {
    PlayerData();
    EXPECT_EQ(Control("applicant", {{"name", "Mara Quill"}}).status, 400) << "the player is in no alliance";
    // Creating the alliance below costs 200 of this currency, so the grant of 500 covers it.
    ASSERT_EQ(Control("give", {{"section", "wallet"}, {"path", "hard"}, {"amount", "500"}}).status, 200);
    const Json created = Json::Parse(Post("/0-1-0/createalliance", {{"token", token},
                                                                    {"hardPrice", "200"},
                                                                    {"name", "Ash Guard"},
                                                                    {"tag", "ASHG"},
                                                                    {"icon", "2"},
                                                                    {"autoJoin", "False"},
                                                                    {"autoJoinThreshold", "0"},
                                                                    {"language", "us"}})
                                         .body);
    ASSERT_EQ(created.Find("id")->AsInt(), 1) << created.Dump();
    const std::string alliance = created.Find("alliance")->Find("id")->AsString();
    // Levels 0 and 1001 fall outside the accepted range and "many" is no number. The player is in
    // an alliance by now, so the level is what gets these refused.
    for (const char* level : {"0", "many", "1001"})
        EXPECT_EQ(Control("applicant", {{"name", "Mara Quill"}, {"level", level}}).status, 400) << level;
    EXPECT_EQ(Control("applicant", {{"name", ""}}).status, 400);

    const Json asked = Json::Parse(Control("applicant", {{"name", "Mara Quill"}, {"level", "12"}}).body);
    // The reply names the new applicant's id, which is needed to find the request in the list and
    // to take the applicant in.
    const std::string applicant = asked.Find("applicant")->AsString();
    const Json listed =
        Json::Parse(Post("/0-1-0/getalliancejoinrequests", {{"token", token}, {"allianceId", alliance}}).body);
    // A reference into the parsed reply, which must stay alive for as long as the list is read.
    const Json& requests = *listed.Find("allianceJoinRequests");
    // Exactly one: the five refused attempts above (no alliance, three bad levels, an empty name)
    // left no request behind.
    ASSERT_EQ(requests.size(), 1u) << listed.Dump();
    EXPECT_EQ(requests[0].Find("playerId")->AsString(), applicant);
    EXPECT_EQ(requests[0].Find("playerName")->AsString(), "Mara Quill");
    // The operator gives the level as a player sees it and the list holds it one lower: 12 becomes
    // 11.
    EXPECT_EQ(requests[0].Find("playerLevel")->AsInt(), 11) << "levels are counted from 0";
    EXPECT_GT(requests[0].Find("heroPower")->AsInt(), 0);
    // Goes through the ordinary game request with the player's own token, so the applicant has to
    // be someone the game API accepts as a member, not just a line in the list.
    EXPECT_EQ(
        Code(Post("/0-1-0/addplayertoalliance", {{"token", token}, {"allianceId", alliance}, {"playerId", applicant}})),
        1);
}

}  // namespace ControlTests
