/*
 * Runs a web-socket over Boost.Beast on a private io_context, driven by the one thread that calls
 * Run. Accept completes the handshake synchronously, then Run starts a chain of reads in which
 * each handler starts the next. Send, SendLater and Close only post work or set timers, so the
 * outbox and the closing flag are touched on the serving thread alone. Stopping the context, after
 * a failed read or in Shut, is what makes Run return.
 */
#include "local/server/socket/SocketConnection.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>

#include <unistd.h>

#include "engine/core/Log.h"

namespace Kelvo::Local {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

class BeastConnection : public SocketConnection {
public:
    explicit BeastConnection(int descriptor) : m_Ws(tcp::socket(m_Io)) {
        // The stream owns and closes the duplicate, which leaves the caller's descriptor open.
        beast::get_lowest_layer(m_Ws).assign(tcp::v4(), ::dup(descriptor));
        // Messages are small and each is answered: none waits for the one before it to be acknowledged.
        beast::error_code ignored;
        beast::get_lowest_layer(m_Ws).set_option(tcp::no_delay(true), ignored);
    }

    bool Accept(const FormPost& upgrade, size_t maxMessage) {
        // The upgrade request was already read from the connection, so it is rebuilt here for
        // Beast instead of being read again; 11 stands for HTTP/1.1.
        http::request<http::empty_body> request{http::verb::get, upgrade.path, 11};
        for (const auto& [name, value] : upgrade.headers) request.set(name, value);
        // No idle limit and no keep-alive pings: a client that stays silent keeps its connection.
        websocket::stream_base::timeout limits{std::chrono::seconds(5), websocket::stream_base::none(), false};
        m_Ws.set_option(limits);
        m_Ws.read_message_max(maxMessage);
        m_Ws.text(true);
        beast::error_code error;
        m_Ws.accept(request, error);
        return !error;
    }

    void Run(std::function<void(const std::string&)> receive) override {
        m_Receive = std::move(receive);
        // A read must be pending before the context runs, since run returns as soon as it has no
        // work.
        ReadNext();
        m_Io.run();
        m_Receive = nullptr;
    }

    void Send(std::string text) override {
        asio::post(m_Io, [this, text = std::move(text)]() mutable { Queue(std::move(text)); });
    }

    void SendLater(std::string text, int milliseconds) override {
        if (milliseconds <= 0) return Send(std::move(text));
        // The handler holds the timer too; without that the timer would be destroyed on return and
        // the wait cancelled.
        auto timer = std::make_shared<asio::steady_timer>(m_Io, std::chrono::milliseconds(milliseconds));
        timer->async_wait([this, timer, text = std::move(text)](beast::error_code error) mutable {
            if (!error) Queue(std::move(text));
        });
    }

    void Close() override {
        asio::post(m_Io, [this] {
            // What was queued before the close still goes out, as a refusal before its close.
            m_Closing = true;
            if (m_Outbox.empty()) return Shut();
            // A peer that reads no more does not hold the connection open.
            auto timer = std::make_shared<asio::steady_timer>(m_Io, std::chrono::seconds(1));
            timer->async_wait([this, timer](beast::error_code) { Shut(); });
        });
    }

private:
    void Shut() {
        beast::error_code ignored;
        beast::get_lowest_layer(m_Ws).shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(m_Ws).close(ignored);
        // Delayed sends die with the connection.
        m_Io.stop();
    }

    void Queue(std::string text) {
        m_Outbox.push_back(std::move(text));
        // Size 1 means that no write was under way. With one text being written, a second brings
        // the size to 2 and waits for WriteNext's handler, as Beast allows one write at a time.
        if (m_Outbox.size() == 1) WriteNext();
    }

    void ReadNext() {
        m_Ws.async_read(m_Buffer, [this](beast::error_code error, size_t) {
            if (error) return m_Io.stop();
            const std::string text = beast::buffers_to_string(m_Buffer.data());
            // Without this the next message would be appended to this one.
            m_Buffer.consume(m_Buffer.size());
            // An exception would otherwise leave Run and end the connection; this way only the one
            // message is lost.
            try {
                m_Receive(text);
            } catch (const std::exception& e) {
                Engine::Log::Error("#LocalServer# a socket message failed: {}", e.what());
            }
            ReadNext();
        });
    }

    void WriteNext() {
        // The buffer only points at the front text, so it stays in the outbox until the write is
        // done. Adding to the back of a deque does not move it.
        m_Ws.async_write(asio::buffer(m_Outbox.front()), [this](beast::error_code error, size_t) {
            m_Outbox.pop_front();
            if (error) {
                m_Outbox.clear();
                return;
            }
            if (!m_Outbox.empty()) return WriteNext();
            if (m_Closing) Shut();
        });
    }

    // Declared before the stream, which is built on it and must be destroyed first.
    asio::io_context m_Io;
    websocket::stream<tcp::socket> m_Ws;
    beast::flat_buffer m_Buffer;
    std::deque<std::string> m_Outbox;
    std::function<void(const std::string&)> m_Receive;
    bool m_Closing = false;
};

}  // namespace

std::shared_ptr<SocketConnection> SocketConnection::Accept(int descriptor, const FormPost& upgrade, size_t maxMessage) {
    auto connection = std::make_shared<BeastConnection>(descriptor);
    if (!connection->Accept(upgrade, maxMessage)) return nullptr;
    return connection;
}

}  // namespace Kelvo::Local
