#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/net/TestCertificate.h"
#include "engine/net/websocket/WebSocket.h"

namespace WebSocketTestSample {
using namespace Engine;
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

/// Echoes text messages on a loopback port, one connection at a time. "close CODE" makes it close with that code;
/// "mute" gets no echo.
class EchoServer {
public:
    explicit EchoServer(const Testing::TestCertificate* tls = nullptr) : m_Tls(asio::ssl::context::tls_server) {
        if (tls) {
            m_Secure = true;
            m_Tls.use_certificate(asio::buffer(tls->certificatePem), asio::ssl::context::pem);
            m_Tls.use_private_key(asio::buffer(tls->keyPem), asio::ssl::context::pem);
        }
        m_Acceptor.non_blocking(true);
        m_Thread = std::thread([this] { Serve(); });
    }
    ~EchoServer() {
        m_Stop = true;
        m_Thread.join();
    }

    std::string url() const {
        return (m_Secure ? "wss://127.0.0.1:" : "ws://127.0.0.1:") +
               std::to_string(m_Acceptor.local_endpoint().port()) + "/1-4-2/chat/websocket";
    }
    std::string header(beast::http::field field) const {
        std::lock_guard lock(m_Mutex);
        return m_Request.count(field) ? std::string(m_Request[field]) : "";
    }
    std::string target() const {
        std::lock_guard lock(m_Mutex);
        return std::string(m_Request.target());
    }

private:
    void Serve() {
        while (!m_Stop) {
            beast::error_code error;
            tcp::socket socket = m_Acceptor.accept(error);
            if (error) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            socket.non_blocking(false);
            try {
                if (m_Secure) {
                    beast::ssl_stream<tcp::socket> stream(std::move(socket), m_Tls);
                    stream.handshake(asio::ssl::stream_base::server);
                    Talk(stream);
                } else {
                    Talk(socket);
                }
            } catch (const std::exception&) {
                // The client went away or refused the handshake; wait for the next one.
            }
        }
    }

    template <class Stream>
    void Talk(Stream& stream) {
        beast::flat_buffer buffer;
        beast::http::request<beast::http::string_body> request;
        beast::http::read(stream, buffer, request);
        {
            std::lock_guard lock(m_Mutex);
            m_Request = request;
        }
        websocket::stream<Stream&> ws(stream);
        ws.accept(request);
        for (;;) {
            beast::flat_buffer message;
            beast::error_code error;
            ws.read(message, error);
            if (error) return;
            std::string text = beast::buffers_to_string(message.data());
            if (text == "mute") continue;
            if (text.starts_with("close ")) {
                websocket::close_reason reason;
                reason.code = static_cast<uint16_t>(std::stoi(text.substr(6)));
                reason.reason = "bye";
                ws.close(reason);
                ws.read(message, error);
                return;
            }
            ws.text(true);
            ws.write(asio::buffer(text));
        }
    }

    asio::io_context m_Io;
    tcp::acceptor m_Acceptor{m_Io, {asio::ip::address_v4::loopback(), 0}};
    asio::ssl::context m_Tls;
    bool m_Secure = false;
    std::atomic<bool> m_Stop{false};
    mutable std::mutex m_Mutex;
    beast::http::request<beast::http::string_body> m_Request;
    std::thread m_Thread;
};

/// Records what a socket delivers on the main loop.
struct Listener {
    explicit Listener(WebSocket& socket) : socket(socket) {
        socket.Opened.Add(this, [this] { ++opened; });
        socket.MessageReceived.Add(this, [this](const std::string& text) { messages.push_back(text); });
        socket.Failed.Add(this, [this](const std::string& text) { errors.push_back(text); });
        socket.Closed.Add(this, [this](uint16_t code, const std::string& reason) {
            closes.push_back(code);
            reasons.push_back(reason);
        });
    }
    /// Polls like the frame loop until the condition holds, failing after a generous bound.
    bool PollUntil(const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < until) {
            socket.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    WebSocket& socket;
    int opened = 0;
    std::vector<std::string> messages, errors, reasons;
    std::vector<uint16_t> closes;
};

TEST(WebSocket, EchoesTextWithNulBytesAndReportsCloses) {
    EchoServer server;
    WebSocket socket;
    Listener listener(socket);
    socket.SetUrl(server.url());
    socket.SetBasicCredentials("player-7", "token:42");
    socket.SetCookie("token", "old");
    socket.SetCookie("token", "token42");
    socket.SetCookie("playerId", "player-7");
    EXPECT_THROW(socket.SetCookie("token", "x\r\nX-Admin: 1"), std::invalid_argument);
    EXPECT_THROW(socket.SetCookie("token", "x; admin=1"), std::invalid_argument);
    socket.Connect();
    EXPECT_EQ(socket.state(), WebSocketState::Connecting);
    ASSERT_TRUE(listener.PollUntil([&] { return listener.opened == 1; })) << ::testing::PrintToString(listener.errors);
    EXPECT_TRUE(socket.IsOpen());
    EXPECT_EQ(server.header(beast::http::field::authorization), "Basic cGxheWVyLTc6dG9rZW46NDI=");
    EXPECT_EQ(server.header(beast::http::field::cookie), "token=token42; playerId=player-7");
    EXPECT_EQ(server.target(), "/1-4-2/chat/websocket");

    const std::string framed("MESSAGE\ncontent-length:2\n\n{}\0", 29);
    std::vector<bool> sent;
    socket.Send(framed, [&](bool ok) { sent.push_back(ok); });
    socket.Send("second", [&](bool ok) { sent.push_back(ok); });
    ASSERT_TRUE(listener.PollUntil([&] { return listener.messages.size() == 2; }));
    EXPECT_EQ(listener.messages[0], framed);
    EXPECT_EQ(listener.messages[1], "second");
    EXPECT_EQ(sent, (std::vector<bool>{true, true}));

    Task<bool> awaited = socket.SendAsync("third");
    ASSERT_TRUE(listener.PollUntil([&] { return awaited.IsDone() && listener.messages.size() == 3; }));
    EXPECT_TRUE(awaited.Result());

    // A close without a code is reported as "no status received".
    socket.Close();
    ASSERT_TRUE(listener.PollUntil([&] { return listener.closes.size() == 1; }));
    EXPECT_EQ(listener.closes[0], WebSocket::kNoStatus);
    EXPECT_EQ(socket.state(), WebSocketState::Closed);
    bool lateSend = true;
    socket.Send("late", [&](bool ok) { lateSend = ok; });
    ASSERT_TRUE(listener.PollUntil([&] { return !lateSend; }));

    // The same object connects again; a close by the server keeps its code and reason.
    socket.Connect();
    ASSERT_TRUE(listener.PollUntil([&] { return listener.opened == 2; }));
    socket.Send("close 4001");
    ASSERT_TRUE(listener.PollUntil([&] { return listener.closes.size() == 2; }));
    EXPECT_EQ(listener.closes[1], 4001);
    EXPECT_EQ(listener.reasons[1], "bye");
    EXPECT_TRUE(listener.errors.empty()) << listener.errors[0];
}

TEST(WebSocket, APeerThatOwesAnAnswerAndStaysSilentLosesTheConnection) {
    EchoServer server;
    WebSocket socket;
    Listener listener(socket);
    socket.SetUrl(server.url());
    socket.SetAnswerTimeout(std::chrono::milliseconds(300));
    socket.Connect();
    ASSERT_TRUE(listener.PollUntil([&] { return listener.opened == 1; }));

    // Answers that come in time keep the connection, however long it then stays quiet.
    for (const char* text : {"first", "second"}) {
        socket.ExpectAnswer();
        socket.Send(text);
        ASSERT_TRUE(listener.PollUntil([&] { return !listener.messages.empty() && listener.messages.back() == text; }));
        socket.Answered();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    socket.Poll();
    EXPECT_TRUE(socket.IsOpen());
    EXPECT_FALSE(socket.awaiting());

    socket.ExpectAnswer();
    socket.Send("mute");
    ASSERT_TRUE(listener.PollUntil([&] { return !listener.closes.empty(); }));
    EXPECT_EQ(listener.closes[0], WebSocket::kAbnormal);
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_NE(listener.errors[0].find("no answer"), std::string::npos) << listener.errors[0];
    EXPECT_FALSE(socket.awaiting()) << "a lost connection owes nothing";

    // The next connection starts owing nothing and keeps its own time.
    socket.Connect();
    ASSERT_TRUE(listener.PollUntil([&] { return listener.opened == 2; }));
    socket.Send("again");
    ASSERT_TRUE(listener.PollUntil([&] { return !listener.messages.empty() && listener.messages.back() == "again"; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    socket.Poll();
    EXPECT_TRUE(socket.IsOpen());
}

TEST(WebSocket, ReportsAFailedConnection) {
    WebSocket socket;
    Listener listener(socket);
    {
        EchoServer gone;
        socket.SetUrl(gone.url());
    }
    socket.Connect();
    ASSERT_TRUE(listener.PollUntil([&] { return !listener.closes.empty(); }));
    EXPECT_EQ(listener.closes[0], WebSocket::kAbnormal);
    EXPECT_EQ(listener.errors.size(), 1u);
    EXPECT_EQ(listener.opened, 0);

    socket.SetUrl("http://127.0.0.1:1/");
    socket.Connect();
    ASSERT_TRUE(listener.PollUntil([&] { return listener.closes.size() == 2; }));
    EXPECT_NE(listener.errors[1].find("ws://"), std::string::npos);
}

TEST(WebSocket, SpeaksTlsWithACertificateCheck) {
    auto pinned = Testing::TestCertificate::Make();
    EchoServer server(&pinned);
    WebSocket socket;
    Listener listener(socket);
    socket.SetUrl(server.url());
    socket.SetCertificateCheck([&](const Bytes& der) { return der == pinned.der; });
    socket.Connect();
    ASSERT_TRUE(listener.PollUntil([&] { return listener.opened == 1; })) << ::testing::PrintToString(listener.errors);
    socket.Send(std::string("a\0b", 3));
    ASSERT_TRUE(listener.PollUntil([&] { return listener.messages.size() == 1; }));
    EXPECT_EQ(listener.messages[0], std::string("a\0b", 3));
    socket.Close(1000, "done");
    ASSERT_TRUE(listener.PollUntil([&] { return listener.closes.size() == 1; }));
    EXPECT_EQ(listener.closes[0], 1000);

    socket.SetCertificateCheck([](const Bytes&) { return false; });
    socket.Connect();
    ASSERT_TRUE(listener.PollUntil([&] { return listener.closes.size() == 2; }));
    EXPECT_EQ(listener.closes[1], WebSocket::kTlsFailure);
    ASSERT_EQ(listener.errors.size(), 1u);
    EXPECT_EQ(listener.errors[0], "the server's certificate was rejected");
}

}  // namespace WebSocketTestSample
