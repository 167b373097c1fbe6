/*
 * Runs a local server with its push channel and several game clients in one process, and checks
 * who may join, hear and write a channel, and how connecting and closing are reported. SignIn gets
 * a token over HTTP and builds a client, Open connects its socket, and Await turns frames until a
 * request is answered. An answer only says whether the server accepted the request; messages,
 * histories, commands and closes arrive as events on the client's own bus, where Watch collects
 * them in the Client for the test to compare.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "framework/server/ServerFixture.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "framework/server/socket/WebSocketEvents.h"
#include "framework/server/socket/WebSocketModule.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"
#include "local/server/alliances/AllianceRoster.h"
#include "local/server/players/PlayerSections.h"
#include "local/server/tls/ServerCertificate.h"
#include "local/server/tls/TlsGate.h"

namespace ChatSocketTests {
using namespace Tarnwick::Core;
using namespace Kelvo::Local;
using Engine::Json;
using Engine::New;
using Engine::Ref;

// The server is set up with this key and SignIn issues identity tokens with it, so the two must
// stay the same.
constexpr const char* kKey = "chat identity key";
/// The alliance every client of a test signs in to: its channel is one its members may use.
const std::string channel = "al00000000000c4a75";

/// One game client's push channel, with every event it published.
struct Client {
    Ref<Engine::GameObject> object;
    Ref<Tarnwick::Core::Core> core;
    Ref<WebSocketModule> socket;
    std::string playerId, token;
    // One event for each message heard after joining, the client's own included, while histories
    // gets one event for each join, even with no messages in it.
    std::vector<Ref<ChatMessageReceivedEvent<CoreChatMessage>>> live;
    std::vector<Ref<ChatHistoryReceivedEvent<CoreChatMessage>>> histories;
    std::vector<int32_t> commands;
    std::vector<uint16_t> closes;
    // Filled when the subscription made on connecting is answered; it stays empty for a client
    // without autoSubscribe.
    std::vector<bool> subscribed;
    std::vector<Engine::Disposable> subscriptions;
};

/// The local server with its push channel, and game clients that sign in over HTTP and then open it.
class ChatSocketTest : public ServerTests::ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        GameServerSettings settings;
        settings.identityKey = kKey;
        local = std::make_unique<GameServer>(settings);
        ASSERT_TRUE(local->Start());
        module->enviroment()->wsUrl = "ws://127.0.0.1:" + local->address().substr(local->address().rfind(':') + 1);
        // The alliance is stored without members; SignIn adds them one by one.
        local->Operate([](GameDatabase& database) {
            Json alliance = Json::Object();
            alliance["id"] = channel;
            alliance["name"] = "Chat Room";
            AllianceRoster(database).Store(alliance);
        });
    }
    void TearDown() override {
        // The sockets quit while the server still runs, then the clients go, then the server. The
        // base class comes last, because the clients were built with its module and manager.
        for (auto& client : clients) client->socket->OnQuit();
        clients.clear();
        local.reset();
        ServerTest::TearDown();
    }

    Json Post(const std::string& endpoint, const Engine::HttpFields& fields) {
        Engine::HttpClient http;
        std::optional<Engine::HttpResponse> result;
        http.Send(Engine::HttpRequest::PostForm(local->address() + "/0-1-0/" + endpoint, fields),
                  [&](const Engine::HttpResponse& response) { result = response; });
        // The response is handed over through Poll, so this thread must keep calling it; the
        // request looks synchronous to the test.
        while (!result) {
            http.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Json::Parse(result->body);
    }

    // Signs the account in and builds its client, but leaves the socket closed until Open. The
    // reference stays valid when more clients sign in, because the vector holds pointers and the
    // Client itself does not move.
    Client& SignIn(const std::string& account, bool autoSubscribe = true, bool member = true) {
        auto client = std::make_unique<Client>();
        Json signedIn =
            Post("registerorlogin", {{"password", "tenmokul"}, {"firebaseToken", IdentityToken::Issue(kKey, account)}});
        client->token = signedIn.Find("token")->AsString();
        client->playerId =
            Post("getplayerdata", {{"token", client->token}}).Find("playerData")->Find("playerId")->AsString();
        // The roster is changed before the client can connect, so a member may use the channel
        // from its first join. With member false the player is signed in but an outsider.
        if (member)
            local->Operate([&](GameDatabase& database) {
                AllianceRoster(database).AddMember(channel,
                                                   AllianceMember{client->playerId, AllianceRank::Member, 1, {}});
            });
        client->object = Engine::GameObject::Create("Chat " + account);
        client->core = client->object->AddComponent<Tarnwick::Core::Core>();
        client->socket = client->object->AddComponent<WebSocketModule>();
        client->socket->BaseModule::Construct(client->core);
        client->socket->Construct(module);
        // Set before any connect, since it decides whether opening the socket also subscribes to
        // the player's own topic.
        client->socket->autoSubscribe = autoSubscribe;
        client->socket->Init(*manager);
        Watch(*client);
        clients.push_back(std::move(client));
        return *clients.back();
    }

    static void Watch(Client& client) {
        auto& bus = *client.core->eventAggregator();
        // The handlers keep this raw pointer. It stays good when SignIn moves the unique_ptr into
        // the vector, as the Client stays where it is on the heap.
        Client* c = &client;
        client.subscriptions.push_back(bus.Subscribe<ChatMessageReceivedEvent<CoreChatMessage>>(
            [c](const Ref<ChatMessageReceivedEvent<CoreChatMessage>>& event) { c->live.push_back(event); }));
        client.subscriptions.push_back(bus.Subscribe<ChatHistoryReceivedEvent<CoreChatMessage>>(
            [c](const Ref<ChatHistoryReceivedEvent<CoreChatMessage>>& event) { c->histories.push_back(event); }));
        client.subscriptions.push_back(bus.Subscribe<ServerCommandReceivedEvent>(
            [c](const Ref<ServerCommandReceivedEvent>& event) { c->commands.push_back(event->command); }));
        client.subscriptions.push_back(bus.Subscribe<WebsocketClosedEvent>(
            [c](const Ref<WebsocketClosedEvent>& event) { c->closes.push_back(event->statusCode); }));
        client.subscriptions.push_back(bus.Subscribe<WebsocketSubscribedEvent>(
            [c](const Ref<WebsocketSubscribedEvent>& event) { c->subscribed.push_back(event->success); }));
    }

    /// Frames as the module manager runs them, until the condition holds.
    bool Run(const std::function<bool()>& condition) {
        return RunUntil([&] {
            // Closes and state changes are published from the module's update, so tests wait for
            // them with Run; for task results and chat messages RunUntil is enough.
            for (auto& client : clients) client->socket->DoUpdate();
            return condition();
        });
    }

    // Gives false if connecting is refused or takes too long. With autoSubscribe it also waits for
    // the first subscription event, so that a push right afterwards finds the client listening;
    // without it, it returns once connected.
    bool Open(Client& client) {
        auto opened = client.socket->ConnectAsync(client.playerId, client.token);
        if (!RunUntil([&] { return opened.IsDone(); })) return false;
        return opened.Result() && RunUntil([&] { return !client.subscribed.empty() || !client.socket->autoSubscribe; });
    }

    template <class T>
    T Await(Engine::Task<T> task) {
        // Running out of time fails the test here, apart from whatever the caller expects of the
        // result.
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    // The author and the time are deliberately wrong: the server has to replace both, and the
    // first test checks that it did.
    static Ref<CoreChatMessage> Say(const std::string& text) {
        auto message = New<CoreChatMessage>();
        message->author = "somebody else";
        message->timestamp = 1;
        // The data is optional and must exist before the text can be put into it.
        message->data.emplace();
        (*message->data)[std::string(CoreChatMessage::TEXT_DATA_KEY)] = text;
        return message;
    }

    std::unique_ptr<GameServer> local;
    std::vector<std::unique_ptr<Client>> clients;
};

TEST_F(ChatSocketTest, TwoClientsChatALateJoinerGetsTheHistoryAndAPushReachesTheMainLoop) {
    Client& ann = SignIn("ann");
    Client& bea = SignIn("bea");
    ASSERT_TRUE(Open(ann));
    ASSERT_TRUE(Open(bea));
    EXPECT_EQ(ann.subscribed, std::vector<bool>{true});
    // Asking from time 0 asks for the whole history, which is empty here because nobody has
    // written yet.
    EXPECT_TRUE(Await(ann.socket->JoinChannelAsync(channel, "0")));
    EXPECT_TRUE(Await(bea.socket->JoinChannelAsync(channel, "0")));
    ASSERT_TRUE(RunUntil([&] { return ann.histories.size() == 1 && bea.histories.size() == 1; }));
    EXPECT_TRUE(ann.histories[0]->messages.empty());

    EXPECT_TRUE(Await(ann.socket->SendChatMessageAsync(channel, Say("hello"))));
    ASSERT_TRUE(RunUntil([&] { return ann.live.size() == 1 && bea.live.size() == 1; }));
    const Ref<CoreChatMessage> heard = bea.live[0]->message;
    EXPECT_EQ(bea.live[0]->channelId, channel);
    EXPECT_EQ(*heard->author, ann.playerId) << "the server sets the author";
    EXPECT_GT(heard->timestamp, 1) << "and the time";
    EXPECT_EQ(heard->data->at("text"), "hello");
    EXPECT_TRUE(Await(bea.socket->SendChatMessageAsync(channel, Say("hi ann"))));
    // Ann's two are her own hello and Bea's answer: a sender hears its own message too.
    ASSERT_TRUE(RunUntil([&] { return ann.live.size() == 2; }));

    Client& cid = SignIn("cid");
    ASSERT_TRUE(Open(cid));
    // Cid claims to hold everything up to the time of hello. Of the two messages sent, only the
    // later one comes back, so a message with exactly the given time is left out.
    EXPECT_TRUE(Await(cid.socket->JoinChannelAsync(channel, std::to_string(heard->timestamp))));
    ASSERT_TRUE(RunUntil([&] { return cid.histories.size() == 1; }));
    ASSERT_EQ(cid.histories[0]->messages.size(), 1u) << "only what came after the newest message held";
    EXPECT_EQ(cid.histories[0]->messages[0]->data->at("text"), "hi ann");

    // The answer is the number of connections that the command was sent to.
    EXPECT_EQ(local->PushCommand(bea.playerId, ServerCommandReceivedEvent::GET_ALL_MESSAGES), 1);
    ASSERT_TRUE(RunUntil([&] { return !bea.commands.empty(); }));
    EXPECT_EQ(bea.commands, std::vector<int32_t>{ServerCommandReceivedEvent::GET_ALL_MESSAGES});
    EXPECT_TRUE(ann.commands.empty());

    EXPECT_TRUE(Await(ann.socket->LeaveChannelAsync(channel)));
    // The leave is read on Ann's connection, the next post on Bea's: give the first a head start.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(Await(bea.socket->SendChatMessageAsync(channel, Say("gone?"))));
    // Cid joined after the first two messages, so this is the first one heard live; it shows that
    // the post went out before Ann's count is compared.
    ASSERT_TRUE(RunUntil([&] { return cid.live.size() == 1; }));
    EXPECT_EQ(ann.live.size(), 2u) << "a left channel is no longer heard";
}

TEST_F(ChatSocketTest, NoLogLineOfTheClientOrTheServerHoldsTheSessionToken) {
    std::vector<std::string> lines;
    // The client and the server log in the same process, so one listener hears both. It starts
    // before SignIn to cover the sign-in over HTTP as well.
    const int id = Engine::Log::Listen([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Client& ann = SignIn("ann");
    ASSERT_TRUE(Open(ann));
    EXPECT_TRUE(Await(ann.socket->JoinChannelAsync(channel, "0")));
    EXPECT_TRUE(Await(ann.socket->SendChatMessageAsync(channel, Say("hello"))));
    ASSERT_TRUE(RunUntil([&] { return ann.live.size() == 1; }));
    ann.socket->Disconnect();
    ASSERT_TRUE(Run([&] { return !ann.closes.empty(); }));
    ASSERT_TRUE(Open(ann)) << "a second connect sends the token again";
    // The listener writes into a local vector, so it is taken off before the lines are read and
    // before the vector goes.
    Engine::Log::Unlisten(id);
    // An empty token would be found at position 0 of every line, so this stops the test with a
    // clearer failure.
    ASSERT_FALSE(ann.token.empty());
    EXPECT_FALSE(lines.empty()) << "the run is logged";
    for (const std::string& line : lines) EXPECT_EQ(line.find(ann.token), std::string::npos) << line;
}

TEST_F(ChatSocketTest, OverTlsThePushChannelOpensOnlyToTheCertificateOfItsPin) {
    const ServerCertificate certificate = ServerCertificate::Make();
    // The gate takes TLS connections and passes them to the server's plain port. Starting it on
    // port 0 lets the system choose a free port, which is read back for the address below.
    TlsGate gate(certificate, local->port());
    ASSERT_TRUE(gate.Start("127.0.0.1", 0));
    module->enviroment()->wsUrl = "wss://127.0.0.1:" + std::to_string(gate.port());
    for (const auto& [pin, opens] : {std::pair{certificate.pin(), true}, std::pair{std::string(64, '0'), false}}) {
        // The pin is set before SignIn builds the client, and each round has a certificate object
        // and an account of its own, so nothing carries over from the round before.
        module->enviroment()->certificate = New<ProjectCertificate>();
        module->enviroment()->certificate->sha256 = pin;
        Client& client = SignIn(opens ? "pinned" : "misled");
        EXPECT_EQ(Open(client), opens) << pin;
    }
}

TEST_F(ChatSocketTest, ABadTokenIsRefusedAndAnotherPlayersTopicIsNeitherHeardNorWritten) {
    Client& ann = SignIn("ann");
    Client& bea = SignIn("bea", false);
    // Open sends whatever token the client holds, so the real one is kept aside for the second
    // attempt.
    const std::string real = bea.token;
    bea.token = "not a token";
    EXPECT_FALSE(Open(bea));
    bea.token = real;
    ASSERT_TRUE(Open(bea));
    EXPECT_TRUE(bea.subscribed.empty()) << "without autoSubscribe nothing is sent";
    // An open connection that has not subscribed does not count as a listener, so the push reaches
    // none.
    EXPECT_EQ(local->PushCommand(bea.playerId, 1), 0);
    ASSERT_TRUE(Open(ann));

    // Ann asks for Bea's topic as if it were a channel, and posts to it: the server refuses both, as it refuses a
    // made-up channel and another alliance's.
    EXPECT_FALSE(Await(ann.socket->JoinChannelAsync(bea.playerId, "0")));
    EXPECT_FALSE(Await(ann.socket->JoinChannelAsync("global", "0")));
    EXPECT_FALSE(Await(ann.socket->SendChatMessageAsync("global", Say("anyone?"))));
    // Out has a valid session and an open socket, so the refusal can only come from not being a
    // member.
    Client& out = SignIn("out", true, false);
    ASSERT_TRUE(Open(out));
    EXPECT_FALSE(Await(out.socket->JoinChannelAsync(channel, "0")));
    EXPECT_TRUE(Await(bea.socket->SubscribeAsync()));
    // A connection's frames are read in order: once the history of a later join is back, her subscription stands.
    EXPECT_TRUE(Await(bea.socket->JoinChannelAsync(channel, "0")));
    ASSERT_TRUE(RunUntil([&] { return bea.histories.size() == 1; }));
    EXPECT_FALSE(Await(ann.socket->SendChatMessageAsync(bea.playerId, Say("7"))));
    EXPECT_EQ(local->PushCommand(bea.playerId, 1), 1) << "only Bea's own connection listens on her topic";
    RunUntil([&] { return !bea.commands.empty(); });
    // The extra frames give a second or misdirected command time to arrive before the lists are
    // compared.
    RunFrames(20);
    // Exactly one command: the push made before she subscribed was not kept for her, and Ann's
    // refused post of 7 did not turn into one.
    EXPECT_EQ(bea.commands, std::vector<int32_t>{1});
    EXPECT_TRUE(ann.commands.empty());
}

TEST_F(ChatSocketTest, OnlyAPlayerWhoseVipLevelGrantsItHearsAndWritesTheVipChannel) {
    // Neither player is in the alliance, so the points written below are what sets the two apart.
    Client& vip = SignIn("vip", true, false);
    Client& plain = SignIn("plain", true, false);
    local->Operate([&](GameDatabase& database) {
        // Written before either socket opens, so the level already holds when the first join is
        // judged.
        PlayerSections::Write(database, vip.playerId, "vipData", Json::Parse(R"({"points":100000000})"));
    });
    ASSERT_TRUE(Open(vip));
    ASSERT_TRUE(Open(plain));
    EXPECT_FALSE(Await(plain.socket->JoinChannelAsync("vip", "0")));
    EXPECT_FALSE(Await(plain.socket->SendChatMessageAsync("vip", Say("let me in"))));
    EXPECT_TRUE(Await(vip.socket->JoinChannelAsync("vip", "0")));
    EXPECT_TRUE(Await(vip.socket->SendChatMessageAsync("vip", Say("hello, vips"))));
    ASSERT_TRUE(RunUntil([&] { return vip.live.size() == 1; }));
    EXPECT_EQ(vip.live[0]->message->data->at("text"), "hello, vips");
    EXPECT_TRUE(plain.live.empty());
}

TEST_F(ChatSocketTest, DisconnectReportsNoStatusAndTheStateFollowsOnTheMainLoop) {
    Client& ann = SignIn("ann");
    std::vector<Engine::WebSocketState> states;
    // Subscribing reports the current state at once, so the list starts with Closed and back() has
    // something to read below.
    auto watching =
        ann.socket->connectionState().Subscribe([&](const Engine::WebSocketState& state) { states.push_back(state); });
    EXPECT_FALSE(Await(ann.socket->JoinChannelAsync(channel, "0"))) << "a closed socket sends nothing";
    ASSERT_TRUE(Open(ann));
    EXPECT_TRUE(ann.socket->isConnected());
    auto again = ann.socket->ConnectAsync(ann.playerId, ann.token);
    ASSERT_TRUE(again.IsDone()) << "an open socket answers at once";
    EXPECT_TRUE(again.Result());
    // The socket is connected before its state says so: the state follows in the module's update,
    // which is why Run is needed.
    Run([&] { return states.back() == Engine::WebSocketState::Open; });
    ann.socket->Disconnect();
    ASSERT_TRUE(Run([&] { return !ann.closes.empty(); }));
    // 1005 is the code that the WebSocket protocol reserves for a close that carried no status.
    EXPECT_EQ(ann.closes, std::vector<uint16_t>{1005});
    Run([&] { return states.back() == Engine::WebSocketState::Closed; });
    EXPECT_EQ(states.front(), Engine::WebSocketState::Closed);
    // Open is looked for anywhere in the list, so that states passed through on the way do not
    // matter.
    EXPECT_NE(std::find(states.begin(), states.end(), Engine::WebSocketState::Open), states.end());
    EXPECT_EQ(states.back(), Engine::WebSocketState::Closed);

    Engine::CancellationSource cancelled;
    // Cancelled before the call, so the task answers false without a frame. Cancelling ends the
    // caller's wait and not the connecting, and the socket still opens a little later.
    cancelled.Cancel();
    auto attempt = ann.socket->ConnectAsync(ann.playerId, ann.token, cancelled.Token());
    ASSERT_TRUE(attempt.IsDone());
    EXPECT_FALSE(attempt.Result());
    EXPECT_TRUE(RunUntil([&] { return ann.socket->isConnected(); })) << "the attempt goes on";
    // The handler writes into the local states, and TearDown closes the socket after they are
    // gone, so the watching has to end here.
    watching.Dispose();
}

}  // namespace ChatSocketTests
