/*
 * Runs WebSocketModule against a real WebSocket server on loopback and checks the frames in both
 * directions. ScriptedPeer accepts one connection on its own thread, stores what the client sends
 * under a mutex, and writes its script when the second frame arrives. The tests drive the module
 * on their own thread with RunUntil or RunFrames and watch the events it raises. The first test
 * follows a connection from handshake through join and send to a refused join; the second cancels
 * a connection attempt after its module has been destroyed.
 */
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <mutex>
#include <thread>

#include <sys/socket.h>

#include "framework/server/ServerFixture.h"
#include "framework/server/socket/WebSocketEvents.h"
#include "framework/server/socket/WebSocketModule.h"

namespace WebSocketModuleTests {
using namespace Tarnwick::Core;
using Engine::New;
using Engine::Ref;
using namespace std::string_literals;
namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

/// A push-channel peer on a loopback port that records the client's frames and, once the client has subscribed
/// to its own topic, sends a script of frames back. It answers each frame that asks for a receipt, and refuses
/// those that name a "closed" destination; a channel's subscription gets an empty history before its receipt.
class ScriptedPeer {
public:
    // The thread starts in the constructor body, when the members it uses have all been
    // initialised, although m_Thread is declared last.
    explicit ScriptedPeer(std::vector<std::string> script) : m_Script(std::move(script)) {
        m_Thread = std::thread([this] { Serve(); });
    }
    ~ScriptedPeer() {
        // Wakes a wait for the client that a failed test left behind.
        ::shutdown(m_Acceptor.native_handle(), SHUT_RDWR);
        // Makes a blocked read in Serve fail, so its loop ends by exception. Without this the join
        // below could wait forever on a client that is still connected.
        if (m_Connection >= 0) ::shutdown(m_Connection, SHUT_RDWR);
        m_Thread.join();
    }
    std::string url() const { return "ws://127.0.0.1:" + std::to_string(m_Acceptor.local_endpoint().port()); }
    std::vector<std::string> frames() const {
        std::lock_guard lock(m_Mutex);
        return m_Frames;
    }
    std::string target() const {
        std::lock_guard lock(m_Mutex);
        return m_Target;
    }

private:
    void Serve() {
        try {
            tcp::socket socket = m_Acceptor.accept();
            // The descriptor number is taken before the socket moves into the stream; the move
            // keeps the same descriptor, so the destructor can still shut it down.
            m_Connection = socket.native_handle();
            beast::flat_buffer buffer;
            beast::http::request<beast::http::string_body> request;
            // The upgrade request is read by hand and then passed to accept, which keeps its
            // target available for the test to check.
            beast::http::read(socket, buffer, request);
            beast::websocket::stream<tcp::socket> ws(std::move(socket));
            ws.accept(request);
            ws.text(true);
            // Forgotten before the socket closes, so that the destructor never shuts a reused descriptor.
            struct Forget {
                std::atomic<int>& connection;
                ~Forget() { connection = -1; }
            } forget{m_Connection};
            {
                std::lock_guard lock(m_Mutex);
                m_Target = std::string(request.target());
            }
            for (;;) {
                beast::flat_buffer message;
                ws.read(message);
                // The lock is held until the frame has been answered, so a test that sees n frames
                // through frames() knows the peer has finished replying to the nth.
                std::lock_guard lock(m_Mutex);
                m_Frames.push_back(beast::buffers_to_string(message.data()));
                // The first frame is CONNECT and the second the subscription to the player's own
                // topic. The script goes out before that subscription's receipt, so scripted
                // frames reach the client while it is still waiting for the receipt.
                if (m_Frames.size() == 2)
                    for (const std::string& frame : m_Script) ws.write(asio::buffer(frame));
                Answer(ws, m_Frames.back());
            }
        } catch (const std::exception&) {
            // The client closed.
        }
    }

    static void Answer(beast::websocket::stream<tcp::socket>& ws, const std::string& frame) {
        const size_t at = frame.find("\nreceipt:");
        if (at == std::string::npos) return;
        // The marker "\nreceipt:" is 9 characters long, so the value starts at `at + 9` and runs
        // to the next line break: "\nreceipt:3\n" gives "3".
        const std::string receipt = frame.substr(at + 9, frame.find('\n', at + 1) - at - 9);
        const size_t live = frame.find("\ndestination:/topic/");
        if (frame.find("closed") != std::string::npos) {
            ws.write(asio::buffer("ERROR\nreceipt-id:" + receipt + "\nmessage:not a listener\n\n\0"s));
            return;
        }
        // A subscription to "/user/topic/..." does not match `live`, and the player's own topic
        // carries no lastMessageId, so neither gets a history. The channel's live subscription has
        // both marks and gets one.
        if (live != std::string::npos && frame.find("lastMessageId") != std::string::npos) {
            // The marker "\ndestination:/topic/" is 20 characters long; what follows up to the
            // line break is the channel, such as "global".
            const std::string channel = frame.substr(live + 20, frame.find('\n', live + 1) - live - 20);
            ws.write(asio::buffer("MESSAGE\ndestination:/user/topic/" + channel + "\n\n[]\0"s));
        }
        // The `s` suffix keeps the closing NUL in the string; as a plain literal the text would
        // end before it and the frame would lack its terminator.
        ws.write(asio::buffer("RECEIPT\nreceipt-id:" + receipt + "\n\n\0"s));
    }

    asio::io_context m_Io;
    // Port 0 lets the system pick a free port. The acceptor listens from construction, so url() is
    // valid before the thread reaches accept.
    tcp::acceptor m_Acceptor{m_Io, {asio::ip::address_v4::loopback(), 0}};
    std::vector<std::string> m_Script;
    // Guards m_Frames and m_Target, which the peer's thread writes and the test reads.
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Frames;
    std::string m_Target;
    // The descriptor of the open connection, or -1 when there is none to shut down.
    std::atomic<int> m_Connection{-1};
    std::thread m_Thread;
};

std::string Message(const std::string& destination, const std::string& body, const std::string& command = "MESSAGE") {
    return command + "\ndestination:" + destination + "\n\n" + body + '\0';
}

class WebSocketModuleTest : public ServerTests::ServerTest {};

TEST_F(WebSocketModuleTest, ItSendsTheFramesInOrderAndRoutesWhatArrivesByDestination) {
    // Several entries must raise no event: "soon" is no number, the ERROR names no receipt, the
    // lower-case "message" is no known command, and "/topic" and "/user/topic" name no channel. "
    // +7 " still counts as 7. The valid chat message comes last, so its arrival shows that the
    // frames before it have been received.
    ScriptedPeer peer({
        Message("/topic/ab12", "1"),
        Message("/topic/AB12", " +7 "),
        Message("/topic/Ab12", "soon"),
        "ERROR\nmessage:nothing\n\n\0"s,
        Message("/topic/global", R"({"timestamp":9})", "message"),
        Message("/topic", "1"),
        Message("/user/topic", "[]"),
        Message("/user/topic/global", "[]"),
        Message("/topic/global", R"({"author":"x","data":{"text":"hi"},"timestamp":3})"),
    });
    module->enviroment()->wsUrl = peer.url();
    module->clientVersion()->version = "1.0.7";
    auto socket = object->AddComponent<WebSocketModule>();
    socket->BaseModule::Construct(core);
    socket->Construct(module);
    socket->Init(*manager);
    auto commands = Watch<ServerCommandReceivedEvent>();
    auto live = Watch<ChatMessageReceivedEvent<CoreChatMessage>>();
    auto histories = Watch<ChatHistoryReceivedEvent<CoreChatMessage>>();

    auto opened = socket->ConnectAsync("Ab12", "secret");
    ASSERT_TRUE(RunUntil([&] { return opened.IsDone() && !live->empty(); }));
    EXPECT_TRUE(opened.Result());
    EXPECT_EQ(peer.target(), "/1-0-7/chat/websocket");
    std::vector<int32_t> codes;
    for (const auto& event : *commands) codes.push_back(event->command);
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 7})) << "player topics match in any letter case";
    ASSERT_EQ(histories->size(), 1u);
    EXPECT_EQ((*histories)[0]->channelId, "global");
    ASSERT_EQ(live->size(), 1u);
    // Timestamp 9 belongs to the frame with the lower-case command, so 3 proves that the right one
    // was delivered.
    EXPECT_EQ((*live)[0]->message->timestamp, 3);

    auto joined = socket->JoinChannelAsync("global", "42");
    EXPECT_TRUE(Engine::WebSocket::AnyAwaiting()) << "the driver's clock stands still until the server answers";
    ASSERT_TRUE(RunUntil([&] { return joined.IsDone(); }));
    EXPECT_TRUE(joined.Result());
    // Two frames came from connecting; the join adds the subscriptions to the user topic and the
    // live topic.
    EXPECT_EQ(peer.frames().size(), 4u);
    EXPECT_EQ(histories->size(), 2u) << "the history came before the receipt that ended the join";
    EXPECT_FALSE(Engine::WebSocket::AnyAwaiting());
    auto said = New<CoreChatMessage>();
    // An engaged but empty data field is written as "d":{}, which the 24-byte body expected below
    // depends on.
    said->data.emplace();
    auto sent = socket->SendChatMessageAsync("global", said);
    ASSERT_TRUE(RunUntil([&] { return sent.IsDone() && peer.frames().size() == 5; }));
    EXPECT_TRUE(sent.Result());
    auto refused = socket->JoinChannelAsync("closed", "0");
    ASSERT_TRUE(RunUntil([&] { return refused.IsDone(); }));
    EXPECT_FALSE(refused.Result()) << "a refused subscription is no join";
    // Receipt numbers run from 1 to 5 across all operations, and CONNECT asks for none. The
    // refused join stops after its first subscription, so no frame for "/topic/closed" follows.
    const std::vector<std::string> expected{
        "CONNECT\ncontent-length:0\naccept-version:1.2\nhost:\n\n\0"s,
        "SUBSCRIBE\ncontent-length:0\nid:sub-0\ndestination:/topic/Ab12\nreceipt:1\n\n\0"s,
        "SUBSCRIBE\ncontent-length:0\nid:sub-user-global\ndestination:/user/topic/global\nreceipt:2\n\n\0"s,
        "SUBSCRIBE\ncontent-length:0\nid:sub-global\ndestination:/topic/global\nlastMessageId:42\nreceipt:3\n\n\0"s,
        "SEND\ncontent-length:24\ndestination:/msg/global\nreceipt:4\n\n{\"a\":null,\"d\":{},\"ts\":0}\0"s,
        "SUBSCRIBE\ncontent-length:0\nid:sub-user-closed\ndestination:/user/topic/closed\nreceipt:5\n\n\0"s,
    };
    EXPECT_EQ(peer.frames(), expected);
    socket->OnQuit();
}

TEST_F(WebSocketModuleTest, AWaitCancelledAfterTheModuleIsGoneEndsWithoutTouchingIt) {
    // A peer that takes the connection but never answers the handshake keeps the socket connecting.
    asio::io_context io;
    // Listening is enough for the system to complete the TCP connection; as nothing calls accept
    // or reads, the upgrade request stays unanswered.
    tcp::acceptor silent{io, {asio::ip::address_v4::loopback(), 0}};
    module->enviroment()->wsUrl = "ws://127.0.0.1:" + std::to_string(silent.local_endpoint().port());
    auto socket = object->AddComponent<WebSocketModule>();
    socket->BaseModule::Construct(core);
    socket->Construct(module);
    socket->Init(*manager);
    Engine::CancellationSource cancel;
    auto attempt = socket->ConnectAsync("Ab12", "secret", cancel.Token());
    RunFrames(5);
    ASSERT_FALSE(attempt.IsDone());

    // The module is destroyed completely, pending destruction included, before the token is
    // cancelled. The attempt is then the one thing left that could still reach it.
    socket->OnQuit();
    Engine::Destroy(*socket);
    socket = nullptr;
    Engine::DestroyPending();
    cancel.Cancel();
    // No frame runs between Cancel and this check, so the cancellation has to finish the attempt
    // at once.
    ASSERT_TRUE(attempt.IsDone());
    EXPECT_FALSE(attempt.Result());
}

}  // namespace WebSocketModuleTests
