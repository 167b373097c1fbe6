/*
 * Runs the local game server over real HTTP and checks sign-in, session tokens, batches, repeated
 * requests, stored replies, outages, log uploads, keys and dates. In a JSON reply `id` is the
 * result code and `bfs` holds a result for each batch id. Restart builds a new server on the same
 * database file, which tells state kept on disk from state in memory; a test that opens the file
 * itself resets the server first. The batch tests share one process-wide counter, which they set
 * to zero before they count.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include <unistd.h>

#include "LocalServerFixture.h"
#include "engine/app/AppOptions.h"
#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Calendar.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/TestFolder.h"
#include "engine/platform/WholeFile.h"
#include "framework/server/ServerFixture.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"
#include "local/server/store/GameDatabase.h"

namespace LocalServerTests {
using namespace Kelvo::Local;
using Engine::Json;

// Counts how often probecommand was applied. It outlives servers and tests, so a restart doesn't
// clear it and a command applied again afterwards would show.
std::atomic<int> g_QuickWins{0};
// The lambda runs during static initialization, so the command is registered before a test starts
// a server. The bool exists only to trigger it.
const bool g_QuickWinCommand = [] {
    ServerEndpoints::AddCommand("probecommand", [](EndpointCall&, const Json&) {
        ++g_QuickWins;
        return ResultCode::Success;
    });
    return true;
}();

class GameServerTest : public LocalServerFixture {
protected:
    // The first command is one the server doesn't know and the rest are probecommand, so a batch
    // of n raises g_QuickWins by n - 1: three commands give 2. It hides the fixture's function of
    // the same name, hence the qualified call below.
    static std::string Batch(const std::string& id, int commands) {
        std::vector<std::pair<std::string, Json>> batch;
        for (int i = 0; i < commands; ++i)
            batch.emplace_back(i == 0 ? "nosuchcommand" : "probecommand", Json::Object());
        return LocalServerFixture::Batch(id, batch);
    }
};

TEST_F(GameServerTest, SignInChecksThePassAndTheIdentityAndKeepsOnlyDigestsOfTokens) {
    struct Case {
        std::string password, identity;
        int64_t code;
    };
    // The three refusals are a wrong password with a valid identity token, a token signed with
    // another key, and a bare account name that is no token. The password gives 4000, both
    // identity faults 3000.
    for (const Case& c :
         {Case{"wrong", IdentityToken::Issue(kKey, "ann"), 4000},
          Case{"tenmokul", IdentityToken::Issue("another key", "ann"), 3000}, Case{"tenmokul", "ann", 3000}}) {
        Json reply = Post("registerorlogin", {{"password", c.password}, {"firebaseToken", c.identity}});
        EXPECT_EQ(reply.Find("id")->AsInt(), c.code) << reply.Dump();
        EXPECT_FALSE(reply.Contains("token"));
    }
    // "login" doesn't create a player, so it must come before SignIn, which does. It also shows
    // that the refused attempts above registered nobody.
    EXPECT_EQ(Post("login", {{"firebaseToken", IdentityToken::Issue(kKey, "ann")}}).Find("id")->AsInt(), 4093);
    const std::string token = SignIn("ann");
    ASSERT_FALSE(token.empty());
    // Closes the server so that the file is read after the server has finished with it.
    server.reset();
    const std::string stored = Engine::WholeFile::Read(file).value_or("");
    EXPECT_EQ(stored.find(token), std::string::npos);
}

TEST_F(GameServerTest, TheSamePlayerReturnsAfterARestartAndANewerLoginReplacesTheOld) {
    const std::string first = SignIn("bea");
    Json data = Post("getplayerdata", {{"token", first}, {"clientVersion", "0.1.0"}});
    ASSERT_EQ(data.Find("id")->AsInt(), 1) << data.Dump();
    const std::string player = data.Find("playerData")->Find("playerId")->AsString();
    EXPECT_EQ(data.Find("sheets")->kind(), Engine::JsonKind::Array) << "a list of sheets, never absent";
    EXPECT_GT(data.Find("configuration")->Find("timestamp")->AsInt(), 0);
    EXPECT_EQ(data.Find("configuration")->Find("clientVersion")->AsString(), "0.1.0");
    // From here the player id can only come from the database file.
    Restart();
    const std::string second = SignIn("bea");
    Json again = Post("getplayerdata", {{"token", second}});
    EXPECT_EQ(again.Find("playerData")->Find("playerId")->AsString(), player);
    // A token replaced by a newer login gets a code of its own, 1020, while one that was never
    // issued gets 3000 below.
    Json replaced = Post("getplayerdata", {{"token", first}});
    EXPECT_EQ(replaced.Find("id")->AsInt(), 1020);
    EXPECT_TRUE(replaced.Contains("bfs")) << "an error reply still accounts for the batches";
    EXPECT_EQ(Post("getplayerdata", {{"token", "nonsense"}}).Find("id")->AsInt(), 3000);
}

TEST_F(GameServerTest, RoutesOldVersionsAndUnknownEndpointsToErrors) {
    // Uses PostRaw because Post puts the current version, /0-1-0/, in front of the endpoint.
    EXPECT_EQ(Json::Parse(PostRaw("/0-0-9/getplayerdata", {}).body).Find("id")->AsInt(), 3001);
    Json unknown = Post("nosuchendpoint", {});
    EXPECT_EQ(unknown.Find("id")->AsInt(), 4004);
    EXPECT_EQ(unknown.Find("bfs")->size(), 0u);
}

TEST_F(GameServerTest, ARefusedRequestStillAppliesTheBatchesItCarries) {
    const std::string token = SignIn("closed");
    // The batch below holds one unknown command and one probecommand, so applying it once gives 1.
    g_QuickWins = 0;
    // No alien gift was opened, so there is nothing to claim.
    Json reply = Post("claimaliengift", {{"token", token}, {"watchedAd", "False"}, {"buffer0", Batch("c-1", 2)}});
    EXPECT_EQ(reply.Find("id")->AsInt(), 4000) << "no success";
    EXPECT_TRUE(reply.Find("bfs")->Contains("c-1"));
    EXPECT_EQ(g_QuickWins, 1) << "the batch is still applied";
}

TEST_F(GameServerTest, EachBatchIsAppliedOnceAcrossRepeatsAndRestarts) {
    const std::string token = SignIn("cid");
    g_QuickWins = 0;
    // The buffers are posted out of order and b-1 twice. b-2 adds 1 and b-1 adds 2, which makes 3;
    // applying the repeat as well would give 5.
    Json reply = Post(
        "processbuffer",
        {{"token", token}, {"buffer1", Batch("b-2", 2)}, {"buffer0", Batch("b-1", 3)}, {"buffer2", Batch("b-1", 3)}});
    ASSERT_EQ(reply.Find("id")->AsInt(), 1) << reply.Dump();
    EXPECT_EQ(g_QuickWins, 3) << "the unknown command is skipped, the repeated batch not applied again";
    EXPECT_TRUE(reply.Find("bfs")->Contains("b-1"));
    EXPECT_TRUE(reply.Find("bfs")->Contains("b-2"));
    EXPECT_EQ(reply.Find("bfs")->Find("b-2")->Find("id")->AsInt(), 4004) << "its unknown command was not applied";
    EXPECT_TRUE(reply.Find("reDownloadConfigs")->AsBool()) << "a client that posts no configuration holds none";
    Restart();
    // The applied batch ids are kept in the database: the new server still reports b-2, but the
    // counter stays at 3.
    Json repeated = Post("processbuffer", {{"token", token}, {"buffer0", Batch("b-2", 2)}});
    EXPECT_TRUE(repeated.Find("bfs")->Contains("b-2"));
    EXPECT_EQ(g_QuickWins, 3);
}

TEST_F(GameServerTest, ARepeatedRequestIdGetsTheStoredReplyAndALostReplyChargesOnce) {
    const std::string token = SignIn("dan");
    g_QuickWins = 0;
    // The request is still handled, but its reply doesn't reach the client, which PostRaw shows as
    // status 0.
    server->LoseReply("processbuffer");
    const Engine::HttpFields form{{"token", token}, {"uid", "u-1"}, {"buffer0", Batch("c-1", 2)}};
    EXPECT_EQ(PostRaw("/0-1-0/processbuffer", form).status, 0);
    // Sends the very same form, uid included, as a client does when it can't tell whether its
    // request arrived. Applying the batch again would bring the counter to 2.
    Json again = Post("processbuffer", form);
    EXPECT_EQ(again.Find("id")->AsInt(), 1);
    EXPECT_TRUE(again.Find("bfs")->Contains("c-1"));
    EXPECT_EQ(g_QuickWins, 1);
}

TEST_F(GameServerTest, ALaterRequestThatDrawsAKeptRequestIdIsAnsweredAfresh) {
    // A request id is a time and a small random number, so a start of the game can draw the id of a request of an
    // earlier start: only the same form sent again is answered from the store.
    const std::string token = SignIn("ida");
    g_QuickWins = 0;
    Post("processbuffer", {{"token", token}, {"uid", "0.7-82447"}, {"buffer0", Batch("d-1", 2)}});
    // Ten minutes is well within a stored reply's lifetime, so it is the changed form, not age,
    // that gets a fresh answer. The counter then goes from 1 to 1 + 2 = 3.
    server->AddSeconds(600);
    Json later = Post("processbuffer", {{"token", token}, {"uid", "0.7-82447"}, {"buffer0", Batch("d-2", 3)}});
    EXPECT_TRUE(later.Find("bfs")->Contains("d-2")) << later.Dump();
    EXPECT_FALSE(later.Find("bfs")->Contains("d-1")) << "not the earlier request's reply";
    EXPECT_EQ(g_QuickWins, 3) << "both batches applied";
}

TEST_F(GameServerTest, AStoredReplyServesItsRepeatsForADayAndIsThenForgotten) {
    const std::string token = SignIn("dot");
    const Engine::HttpFields form{{"token", token}, {"uid", "u-7"}};
    // Reads the server's time out of the reply: an equal time means the stored reply came back, a
    // later one that the request was answered anew.
    auto timeOf = [&](const Engine::HttpFields& post) {
        return Post("getplayerdata", post).Find("playerData")->Find("time")->Find("timestamp")->AsInt();
    };
    const int64_t first = timeOf(form);
    Restart();
    // Moves the clock of the new server, so a fresh answer would carry a visibly later time than
    // the stored one.
    server->AddSeconds(3600);
    EXPECT_EQ(timeOf(form), first) << "a repeat within its lifetime is answered from the store, across a restart";
    server->AddSeconds(2 * 24 * 3600);
    timeOf({{"token", token}, {"uid", "u-8"}});
    EXPECT_GT(timeOf(form), first) << "a day later the old reply is gone, so the request is answered afresh";
}

TEST_F(GameServerTest, AKeptReplyIsStoredPackedAndARepeatGetsItWholeAsAReplyKeptPlainBefore) {
    const std::string token = SignIn("pia");
    const Engine::HttpFields form{{"token", token}, {"uid", "u-9"}};
    const auto first = PostRaw("/0-1-0/getplayerdata", form);
    ASSERT_EQ(first.status, 200);
    server.reset();
    {
        GameDatabase database(file);
        // The cast makes SQLite count bytes; length() on a text value counts characters and stops
        // at a NUL, which packed data may contain.
        const auto kept = database.Single("SELECT length(CAST(body AS BLOB)) FROM replies WHERE uid = 'u-9'");
        ASSERT_TRUE(kept);
        // A stored body of 1,000 bytes passes only if the reply was longer than 4,000.
        EXPECT_LT(std::stoul(*kept) * 4, first.body.size()) << "a player's data, packed, in a quarter of its size";
    }
    Restart();
    EXPECT_EQ(PostRaw("/0-1-0/getplayerdata", form).body, first.body) << "the repeat gets the reply, byte for byte";
    server.reset();
    {
        GameDatabase database(file);
        // Puts plain JSON in place of the packed body under the same request, so the server has to
        // tell the two forms apart when it reads the row.
        database.Execute("UPDATE replies SET body = '{\"id\":1,\"plain\":true}' WHERE uid = 'u-9'");
    }
    Restart();
    EXPECT_TRUE(Post("getplayerdata", form).Contains("plain")) << "a reply kept before packing is served as it is";
}

TEST_F(GameServerTest, ADatabaseFromBeforeReplyTimesIsCarriedOver) {
    server.reset();
    // SetUp has already made a current database here; it must go, or the CREATE TABLE below would
    // meet the existing table.
    Clean();
    {
        GameDatabase old(file);
        // The older table is keyed by request id and endpoint alone, with no column for a time or
        // a player.
        old.Execute("CREATE TABLE replies (uid TEXT, endpoint TEXT, body TEXT, PRIMARY KEY (uid, endpoint))");
        old.Execute("INSERT INTO replies VALUES ('u-1', 'getplayerdata', '{}')");
    }
    Restart();
    const std::string token = SignIn("old");
    EXPECT_EQ(Post("getplayerdata", {{"token", token}, {"uid", "u-2"}}).Find("id")->AsInt(), 1);
    // The old row's body is an empty object without an `id`, so a code of 1 shows that the request
    // was answered afresh.
    EXPECT_EQ(Post("getplayerdata", {{"token", token}, {"uid", "u-1"}}).Find("id")->AsInt(), 1)
        << "the old reply, kept for no player in particular, is gone";
}

TEST_F(GameServerTest, ForcedFailuresAndOutages) {
    const std::string token = SignIn("eve");
    server->Fail("getplayerdata", 9999);
    Json forced = Post("getplayerdata", {{"token", token}});
    EXPECT_EQ(forced.Find("id")->AsInt(), 9999);
    EXPECT_TRUE(forced.Contains("bfs"));
    server->Fail("getplayerdata", 1);
    EXPECT_EQ(Post("getplayerdata", {{"token", token}}).Find("id")->AsInt(), 1);
    // An outage gives no reply at all, unlike a forced failure, which is a normal reply with an
    // error code. The session outlasts it: the same token works again after Up without a new
    // sign-in.
    server->Down();
    EXPECT_EQ(PostRaw("/0-1-0/getplayerdata", {{"token", token}}).status, 0);
    server->Up();
    EXPECT_EQ(Post("getplayerdata", {{"token", token}}).Find("id")->AsInt(), 1);
}

/// The real client against the real local server.
class ClientAndServerTest : public ServerTests::ServerTest {
protected:
    // The server must be started before its address is handed to the client. The header is a
    // callback that reads the `token` field, so the token a test stores after signing in goes out
    // with later requests.
    void SetUp() override {
        ServerTest::SetUp();
        GameServerSettings settings;
        settings.identityKey = LocalServerFixture::kKey;
        local = std::make_unique<GameServer>(settings);
        ASSERT_TRUE(local->Start());
        UseRealServer(local->address());
        module->headers.push_back([this] { return std::make_optional(std::make_pair(std::string("token"), token)); });
    }
    void TearDown() override {
        local.reset();
        ServerTest::TearDown();
    }
    std::unique_ptr<GameServer> local;
    std::string token;
};

TEST_F(ClientAndServerTest, BufferedCommandsArriveOnceThroughALostReplyAndAFocusLoss) {
    using namespace ServerTests;
    auto signIn = New<ProbeAction>("registerorlogin", false);
    signIn->postData["password"] = "tenmokul";
    signIn->postData["firebaseToken"] = IdentityToken::Issue(LocalServerFixture::kKey, "fay");
    Send(signIn.As<ServerAction>());
    ASSERT_TRUE(RunUntil([&] { return tasks[0].IsDone(); }));
    ASSERT_TRUE(signIn->isSuccess());
    token = signIn->serverResult()->token;
    EXPECT_EQ(CountLines(token), 0u) << "the session token never reaches the log";

    g_QuickWins = 0;
    module->BufferAction(New<ProbeCommand>("1"));
    // Losing focus between the two commands leaves one buffered before it and one after; both must
    // still arrive, and only once.
    module->OnApplicationFocus(false);
    module->BufferAction(New<ProbeCommand>("2"));
    local->LoseReply("getplayerdata");
    auto errors = Watch<ServerNetworkError>();
    auto data = New<ProbeAction>("getplayerdata");
    Send(data.As<ServerAction>());
    // The first attempt's reply is lost; the second attempt finds every batch applied already.
    ASSERT_TRUE(RunUntil([&] { return tasks[1].IsDone(); }, 4000, 0.01f));
    // The retry is silent: a single lost reply must not raise a network error to the game.
    EXPECT_TRUE(errors->empty());
    EXPECT_TRUE(data->isSuccess());
    // One for each buffered command; 4 would mean that the second attempt applied them again.
    EXPECT_EQ(g_QuickWins, 2);
    EXPECT_TRUE(buffer->savedBuffers().empty());
}

}  // namespace LocalServerTests

namespace LocalServerTests {

TEST_F(GameServerTest, ALogUploadIsStoredUnderAnIdOfItsOwnAndItsSizeIsLimited) {
    // The path and the fileName header both carry parent-folder parts (%2F is an encoded slash).
    // The reply shows that the log is known by a 16-character id instead of either name.
    Engine::HttpRequest upload = Engine::HttpRequest::PostRaw(server->address() + "/0-1-0/sendfilelogs/..%2F..%2Fetc",
                                                              "[{\"line\":1}]", "application/octet-stream");
    upload.headers.emplace_back("fileName", "../../passwd");
    Engine::HttpClient client;
    std::optional<Engine::HttpResponse> result;
    client.Send(upload, [&](const Engine::HttpResponse& response) { result = response; });
    while (!result) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Json reply = Json::Parse(result->body);
    EXPECT_EQ(reply.Find("id")->AsInt(), 1);
    EXPECT_EQ(reply.Find("logId")->AsString().size(), 16u);
    // The field alone is 3 * 1024 * 1024 = 3,145,728 bytes, over the upload limit, and the refusal
    // is an ordinary reply with code 4000.
    EXPECT_EQ(Json::Parse(PostRaw("/0-1-0/sendfilelogs/7", {{"x", std::string(3 * 1024 * 1024, 'a')}}).body)
                  .Find("id")
                  ->AsInt(),
              4000);
}

}  // namespace LocalServerTests

namespace LocalServerTests {

// The game's own server makes its signing keys once for a data folder, keeps them from other users, and gives way
// to the settings when they are set.
TEST(GameServerKeysTest, AreMadeOnceForADataFolderUnlessSet) {
    Engine::Testing::TestFolder data{"server-keys"};
    const std::filesystem::path previousData = Engine::DataFolder::Path();
    // Each call is a full start and stop on the same folder: the settings are returned by value
    // and the server is destroyed as the lambda ends.
    const auto start = [&] {
        Engine::AppOptions options;
        options.dataDir = data.path().string();
        auto server = GameServer::StartForGame(options);
        return server->settings();
    };
    const GameServerSettings first = start();
    const GameServerSettings second = start();
    EXPECT_EQ(first.storeKey.size(), 64u);
    EXPECT_NE(first.storeKey, first.identityKey);
    EXPECT_EQ(second.storeKey, first.storeKey);
    EXPECT_EQ(second.identityKey, first.identityKey);
    const auto perms = std::filesystem::status(data.path() / "server" / "store.key").permissions();
    // Masks the group bits: mode 0600 leaves none, while 0640 would leave 0040 and fail.
    EXPECT_EQ(perms & std::filesystem::perms::group_all, std::filesystem::perms::none);
    // The key file from the earlier starts is still there, so this shows that the setting wins
    // over it. It is unset afterwards because the environment is shared by the whole test process.
    setenv("KELVO_STORE_KEY", "store setting", 1);
    EXPECT_EQ(start().storeKey, "store setting");
    unsetenv("KELVO_STORE_KEY");
    Engine::DataFolder::Set(previousData);
}

// A driver's run keeps the server's dates on its calendar, moved by the `server clock` steps; a run in the data
// folder of an earlier one goes on after its last record instead of going back to the first day.
TEST(GameServerKeysTest, ADriversServerKeepsItsDatesOnTheRunsCalendar) {
    Engine::Testing::TestFolder data{"server-calendar"};
    const std::filesystem::path previousData = Engine::DataFolder::Path();
    Engine::AppOptions options;
    options.dataDir = data.path().string();
    // kFirstDay is in milliseconds, while now() counts seconds.
    constexpr int64_t kFirstSecond = Engine::RunCalendar::kFirstDay / 1000;
    {
        auto run = std::make_shared<Engine::RunCalendar>();
        auto server = GameServer::StartForGame(options, run);
        EXPECT_EQ(server->now(), kFirstSecond);
        run->SetElapsed(90.5);
        server->AddSeconds(86400);
        // The server's time is the run's elapsed time plus the seconds added. Whole seconds drop
        // the half, 90 + 86,400 = 86,490, while the milliseconds below keep it: 86,490,500.
        EXPECT_EQ(server->now(), kFirstSecond + 90 + 86400);
        EXPECT_EQ(server->nowMilliseconds(), Engine::RunCalendar::kFirstDay + 90'500 + 86'400'000);
        // This player's creation time becomes the last record in the folder, which the second
        // start has to continue from.
        server->Operate([&](GameDatabase& database) {
            database.Execute("INSERT INTO players (id, identity, created) VALUES ('100001', 'ann', ?)",
                             {std::to_string(server->now())});
        });
    }
    options.serverUrl.clear();
    auto run = std::make_shared<Engine::RunCalendar>();
    auto server = GameServer::StartForGame(options, run);
    // The new calendar starts with nothing elapsed, so without the record this would be
    // kFirstSecond. Instead it is one second after the record, 86,490 + 1 = 86,491 seconds in.
    EXPECT_EQ(server->now(), kFirstSecond + 90 + 86400 + 1);
    // The run's calendar is moved along with the server, so the two agree on the date.
    EXPECT_EQ(run->nowSeconds(), server->now());
    server.reset();
    Engine::DataFolder::Set(previousData);
}

}  // namespace LocalServerTests
