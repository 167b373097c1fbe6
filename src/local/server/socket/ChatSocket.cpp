#include "local/server/socket/ChatSocket.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

#include <unistd.h>

#include "engine/core/Log.h"
#include "local/server/socket/ChatSession.h"

namespace Kelvo::Local {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

/// Messages bigger than this end the connection: a chat frame is a few hundred bytes.
constexpr size_t kMaxMessage = 64 * 1024;

/// The connection's I/O: one read at a time, writes queued from any thread and sent in order, all on the
/// serving thread's own context.
class BeastChatPeer : public ChatPeer, public std::enable_shared_from_this<BeastChatPeer> {
public:
    explicit BeastChatPeer(int descriptor) : m_Ws(tcp::socket(m_Io)) {
        beast::get_lowest_layer(m_Ws).assign(tcp::v4(), ::dup(descriptor));
        // Chat frames are small and each is answered: none waits for the one before it to be acknowledged.
        beast::error_code ignored;
        beast::get_lowest_layer(m_Ws).set_option(tcp::no_delay(true), ignored);
    }

    bool Accept(const FormPost& upgrade) {
        http::request<http::empty_body> request{http::verb::get, upgrade.path, 11};
        for (const auto& [name, value] : upgrade.headers) request.set(name, value);
        websocket::stream_base::timeout limits{std::chrono::seconds(5), websocket::stream_base::none(), false};
        m_Ws.set_option(limits);
        m_Ws.read_message_max(kMaxMessage);
        m_Ws.text(true);
        beast::error_code error;
        m_Ws.accept(request, error);
        return !error;
    }

    void Run(ChatSession& session) {
        m_Session = &session;
        ReadNext();
        m_Io.run();
        m_Session = nullptr;
    }

    void Send(std::string text) override {
        asio::post(m_Io, [this, text = std::move(text)]() mutable {
            m_Outbox.push_back(std::move(text));
            if (m_Outbox.size() == 1) WriteNext();
        });
    }

    void Close() override {
        asio::post(m_Io, [this] {
            beast::error_code ignored;
            beast::get_lowest_layer(m_Ws).shutdown(tcp::socket::shutdown_both, ignored);
            beast::get_lowest_layer(m_Ws).close(ignored);
        });
    }

private:
    void ReadNext() {
        m_Ws.async_read(m_Buffer, [this](beast::error_code error, size_t) {
            if (error) return;
            const std::string text = beast::buffers_to_string(m_Buffer.data());
            m_Buffer.consume(m_Buffer.size());
            try {
                m_Session->Receive(text);
            } catch (const std::exception& e) {
                Engine::Log::Error("#LocalServer# a chat frame failed: {}", e.what());
            }
            ReadNext();
        });
    }

    void WriteNext() {
        m_Ws.async_write(asio::buffer(m_Outbox.front()), [this](beast::error_code error, size_t) {
            m_Outbox.pop_front();
            if (error) {
                m_Outbox.clear();
                return;
            }
            if (!m_Outbox.empty()) WriteNext();
        });
    }

    asio::io_context m_Io;
    websocket::stream<tcp::socket> m_Ws;
    beast::flat_buffer m_Buffer;
    std::deque<std::string> m_Outbox;
    ChatSession* m_Session = nullptr;
};

}  // namespace

void ServeChatSocket(int descriptor, const FormPost& upgrade, ChatHub& hub, const std::string& playerId) {
    auto peer = std::make_shared<BeastChatPeer>(descriptor);
    if (!peer->Accept(upgrade)) return;
    ChatSession session(hub, playerId, peer);
    if (!hub.Join(peer, playerId)) return;
    Engine::Log::Info("#LocalServer# player {} opened the push channel", playerId);
    peer->Run(session);
    hub.Leave(peer);
}

}  // namespace Kelvo::Local
