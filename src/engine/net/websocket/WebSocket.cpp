// The one file that includes Boost.Beast: it is slow to compile, so everything else sees only WebSocket.h.
#include "engine/net/websocket/WebSocket.h"

#include <openssl/ssl.h>

#include <algorithm>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/data/Base64.h"
#include "engine/net/CertificateCheck.h"
#include "engine/tasks/Completion.h"

namespace Engine {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

/// What the I/O thread tells the main loop.
struct Notice {
    // `text` holds the message, the error or the close reason, depending on the kind. `code` is
    // set for Close, and `sent` and `done` for Sent.
    enum class Kind : uint8_t { Open, Message, Error, Close, Sent } kind = Kind::Open;
    std::string text = {};
    uint16_t code = 0;
    bool sent = false;
    std::function<void(bool)> done = {};
};

/// What a connection needs to know, copied when it starts so that later settings apply to the next one.
struct Settings {
    std::string url;
    std::string authorization;
    std::vector<std::pair<std::string, std::string>> cookies;
    // When this is empty, a secure connection verifies the certificate against the system's
    // default authorities and the host name.
    CertificateCheck::Function check;
    bool allowOldTls = false;
    std::chrono::milliseconds answerTimeout = WebSocket::kAnswerTimeout;
};

// The URL in the pieces that the resolver and the handshakes take. An IPv6 host stands here
// without its brackets.
struct Address {
    bool secure = false;
    std::string host, port, target;
};

Address ParseUrl(const std::string& url) {
    Address address;
    std::string_view rest = url;
    if (rest.starts_with("wss://"))
        address.secure = true, rest.remove_prefix(6);
    else if (rest.starts_with("ws://"))
        rest.remove_prefix(5);
    else
        throw std::invalid_argument("a web-socket URL starts with ws:// or wss://: " + url);
    auto slash = rest.find('/');
    std::string_view authority = rest.substr(0, slash);
    address.target = slash == std::string_view::npos ? "/" : std::string(rest.substr(slash));
    auto colon = authority.rfind(':');
    // The last colon marks a port only when no bracket closes after it: "[a::b]:81" has port 81,
    // while the last colon of "[a::b]" belongs to the address.
    bool hasPort = colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos;
    address.host = std::string(hasPort ? authority.substr(0, colon) : authority);
    address.port = hasPort ? std::string(authority.substr(colon + 1)) : address.secure ? "443" : "80";
    if (address.host.starts_with('[')) address.host = address.host.substr(1, address.host.size() - 2);
    if (address.host.empty()) throw std::invalid_argument("a web-socket URL needs a host: " + url);
    return address;
}

}  // namespace

struct Connection;

/// The state shared by the main loop and the I/O thread. The queue of notices is the only thing both touch.
struct SocketCore {
    asio::io_context io;
    // Keeps `io.run()` from returning while there is nothing to do. Without it the thread would
    // end before the first connection, and work posted later would never run.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    // Atomic because the main loop reads it and sets Connecting, while the I/O thread makes the
    // later changes.
    std::atomic<WebSocketState> state{WebSocketState::Closed};
    Settings settings;  // main loop only
    std::mutex mutex;
    std::vector<Notice> notices;
    std::shared_ptr<Connection> connection;  // I/O thread only
    // Declared last so that everything the thread uses is constructed before it starts running.
    std::thread thread;

    SocketCore() : thread([this] { io.run(); }) {}
    ~SocketCore();

    // Adds one notice for the next Poll; notices are delivered in the order they were pushed.
    void Push(Notice notice) {
        std::lock_guard lock(mutex);
        notices.push_back(std::move(notice));
    }
    /// A connection's last notices: one frame reads them all, and the state reads as closed once they can be read.
    void PushEnd(std::vector<Notice> last) {
        std::lock_guard lock(mutex);
        state = WebSocketState::Closed;
        for (Notice& notice : last) notices.push_back(std::move(notice));
    }
};

/// One connection's life, from resolving the host to the close; every step runs on the I/O thread.
struct Connection : std::enable_shared_from_this<Connection> {
    struct Outgoing {
        std::string text;
        std::function<void(bool)> done;
    };

    Connection(SocketCore& owner, Settings settings)
        : owner(owner), settings(std::move(settings)), resolver(owner.io), answerTimer(owner.io) {}
    virtual ~Connection() = default;

    virtual void Open(const tcp::resolver::results_type& endpoints) = 0;
    // `text` is not copied, so it has to stay in place until `done` is called.
    virtual void Write(const std::string& text, std::function<void(beast::error_code)> done) = 0;
    virtual void SendClose(uint16_t code, const std::string& reason) = 0;
    // Makes the pending steps complete with an error; those completions run later, not inside this
    // call.
    virtual void Abort() = 0;
    virtual websocket::close_reason PeerReason() = 0;

    // Separate from the constructor because `shared_from_this` works only once a shared_ptr owns
    // the object. A malformed URL ends the connection with an Error and a Close notice, so the
    // exception does not escape on the I/O thread.
    void Start() {
        try {
            address = ParseUrl(settings.url);
        } catch (const std::exception& error) {
            Fail(error.what(), WebSocket::kAbnormal);
            return;
        }
        // The handler holds a shared pointer, as do those of the other steps, so the connection
        // outlives whatever operation is pending even when the core has replaced it.
        resolver.async_resolve(address.host, address.port,
                               [self = shared_from_this()](beast::error_code error, tcp::resolver::results_type found) {
                                   if (error) return self->Finish(error);
                                   self->Open(found);
                               });
    }

    void Opened() {
        // The state changes before the notice goes out, so a handler of Opened can send at once.
        owner.state = WebSocketState::Open;
        owner.Push({Notice::Kind::Open});
        Read();
        // An abort may come too late to stop a handshake that has already succeeded. The close
        // asked for meanwhile is then carried out here.
        if (closeRequested) StartClose();
    }

    virtual void Read() = 0;

    void Received(beast::error_code error, const std::string& text) {
        if (error) return Finish(error);
        owner.Push({Notice::Kind::Message, text});
        // The next read starts only after this one has completed, since a web-socket stream allows
        // one read at a time. This also keeps the messages in order.
        Read();
    }

    void Send(Outgoing message) {
        // Messages are not held for a connection that is still opening: a send before Open, or
        // after a close was requested, is answered with false through Poll.
        if (owner.state != WebSocketState::Open || closeRequested) {
            owner.Push({Notice::Kind::Sent, {}, 0, false, std::move(message.done)});
            return;
        }
        outgoing.push_back(std::move(message));
        // A size of one means that no write is in flight. With A, B and C sent in a row, A is
        // written at once, and each completion then starts the next, so writes never overlap.
        if (outgoing.size() == 1) WriteNext();
    }

    void WriteNext() {
        if (outgoing.empty()) {
            // The close that StartClose held back while messages were queued goes out now that the
            // last one is written.
            if (closeRequested && owner.state == WebSocketState::Closing) SendClose(closeCode, closeReason);
            return;
        }
        Write(outgoing.front().text, [self = shared_from_this()](beast::error_code error) {
            if (self->finished) return;  // the end of the connection has answered every waiting send
            self->owner.Push({Notice::Kind::Sent, {}, 0, !error, std::move(self->outgoing.front().done)});
            self->outgoing.pop_front();
            // The failed message has already been answered and removed, so the end of the
            // connection reports only those still waiting behind it.
            if (error) return self->Finish(error);
            self->WriteNext();
        });
    }

    /// Counts the answers the peer owes; the oldest has the answer time-out, and each answer gives the next one
    /// its whole time.
    void Owe(int change) {
        if (finished) return;
        const int before = owed;
        // Surplus answers cannot take the count below zero, where they would cancel out a later
        // expectation.
        owed = std::max(0, owed + change);
        if (owed == 0) {
            answerTimer.cancel();
            return;
        }
        // A further expectation leaves the running timer to the oldest one. Going from 1 to 2
        // changes nothing, while going from 2 to 1 restarts the whole time-out for the remaining
        // answer.
        if (change > 0 && before > 0) return;
        // Setting a new expiry cancels the earlier wait, whose handler then sees an error and
        // returns. The time also runs while the connection is still opening.
        answerTimer.expires_after(settings.answerTimeout);
        answerTimer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (error || self->finished) return;
            // Fail runs before the completions that Abort causes, so the time-out is the reported
            // reason and their errors are ignored as coming after the end.
            self->Abort();
            self->Fail("no answer came in " + std::to_string(self->settings.answerTimeout.count()) + " ms",
                       WebSocket::kAbnormal);
        });
    }

    void RequestClose(uint16_t code, std::string reason) {
        // The first request wins; the code and reason of later ones are dropped.
        if (closeRequested || finished) return;
        closeRequested = true;
        closeCode = code;
        closeReason = std::move(reason);
        if (owner.state == WebSocketState::Open)
            StartClose();
        else if (owner.state == WebSocketState::Connecting)
            Abort();
    }

    void StartClose() {
        // Set before anything is sent: from here Send refuses messages, and WriteNext knows that
        // it owes the close once the queue is empty.
        owner.state = WebSocketState::Closing;
        // A close is a write: it waits for the messages already queued.
        if (outgoing.empty()) SendClose(closeCode, closeReason);
    }

    // Every failed step and the completed close lead here, and several can arrive for one
    // connection. The first that ends it counts and the rest return at once.
    void Finish(beast::error_code error) {
        if (finished) return;
        if (error == websocket::error::closed) {
            websocket::close_reason reason = PeerReason();
            // Our own close without a code reports "no status", whatever code the peer answers with, so that
            // callers can tell it from a lost connection.
            bool noCode = reason.code == websocket::close_code::none || (closeRequested && closeCode == 0);
            uint16_t code = noCode ? WebSocket::kNoStatus : reason.code;
            return End(code, std::string(reason.reason.c_str()));
        }
        if (closeRequested && error == asio::error::operation_aborted) {
            // A read stopped by our own close: the close's completion reports the peer's answer.
            if (owner.state == WebSocketState::Closing) return;
            // The close came while still connecting. No close frame was exchanged, so the
            // requested code is not used, and the caller gets Closed without Failed.
            return End(WebSocket::kNoStatus, {});
        }
        // A TLS error counts as a TLS failure only before the connection is open, such as a
        // refused certificate. On an open connection it is reported as an abnormal end like other
        // lost connections.
        bool tls = error.category() == asio::error::get_ssl_category() ||
                   error.category() == asio::ssl::error::get_stream_category();
        Fail(error.message(),
             tls && owner.state == WebSocketState::Connecting ? WebSocket::kTlsFailure : WebSocket::kAbnormal);
    }

    void Fail(const std::string& message, uint16_t code) {
        if (finished) return;
        // The certificate check's own explanation says more than the general handshake error, so
        // it is preferred when there is one.
        std::string text = check && !check->failure().empty() ? check->failure() : message;
        End(code, {}, Notice{Notice::Kind::Error, text});
    }

    // The error, the unsent messages and the close go out together: were the close read a frame after the error,
    // a caller that connects again on the error would take that stale close for the end of its new attempt.
    void End(uint16_t code, std::string reason, std::optional<Notice> error = std::nullopt) {
        // Fail and Finish test this flag before calling End, which keeps it to one run and one
        // Close notice for each connection.
        finished = true;
        answerTimer.cancel();
        std::vector<Notice> last;
        if (error) last.push_back(std::move(*error));
        // The texts stay until the connection goes: a write still in flight reads from the first.
        for (Outgoing& message : outgoing) last.push_back({Notice::Kind::Sent, {}, 0, false, std::move(message.done)});
        // The close comes last, so the callbacks of unsent messages have run by the time Closed is
        // raised.
        last.push_back({Notice::Kind::Close, std::move(reason), code});
        owner.PushEnd(std::move(last));
    }

    // Has to run before the web-socket handshake, which uses both options. The suggested client
    // time-outs limit the handshake but not an idle connection, so a silent peer is noticed only
    // through the answer timer.
    void Decorate(auto& ws) {
        ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        ws.set_option(websocket::stream_base::decorator([settings = settings](websocket::request_type& request) {
            if (!settings.authorization.empty()) request.set(beast::http::field::authorization, settings.authorization);
            // All cookies share one header, joined as in "a=1; b=2".
            std::string cookies;
            for (const auto& [name, value] : settings.cookies)
                cookies += (cookies.empty() ? "" : "; ") + name + "=" + value;
            if (!cookies.empty()) request.set(beast::http::field::cookie, cookies);
        }));
    }

    // The core joins its thread and lets go of the connection before its own members are
    // destroyed.
    SocketCore& owner;
    Settings settings;
    Address address;
    tcp::resolver resolver;
    asio::steady_timer answerTimer;
    // Answers still expected from the peer, the I/O thread's counterpart of the socket's
    // `m_Awaited`. It starts at zero with each connection.
    int owed = 0;
    // Created while the TLS context is built, and installed on it. As a member of the base it is
    // initialized before that context and destroyed after it.
    std::unique_ptr<CertificateCheck> check;
    // The front message is the one being written. A deque keeps it in place while others are added
    // behind, which matters because the write reads its text directly.
    std::deque<Outgoing> outgoing;
    beast::flat_buffer buffer;
    // `closeRequested` stops new sends; `finished` means that the end has been reported and late
    // completions are to be ignored.
    bool closeRequested = false, finished = false;
    uint16_t closeCode = 0;
    std::string closeReason;
};

namespace {

// Code 0 sends a close frame without a status, and so without the reason text as well. Otherwise
// the reason has to fit the 123 bytes that a close frame leaves for it.
websocket::close_reason CloseReason(uint16_t code, const std::string& reason) {
    websocket::close_reason close;
    close.code = code ? code : static_cast<uint16_t>(websocket::close_code::none);
    close.reason = reason;
    return close;
}

/// A connection over plain TCP (ws://) or TLS (wss://).
template <bool Secure>
struct ConnectionOver : Connection {
    using Lowest = beast::tcp_stream;
    using Next = std::conditional_t<Secure, beast::ssl_stream<Lowest>, Lowest>;

    // The base comes first because MakeTls and MakeStream read its settings and owner. The
    // parameter has its own name so that it does not hide the member.
    ConnectionOver(SocketCore& owner, Settings given)
        : Connection(owner, std::move(given)), tls(MakeTls()), ws(MakeStream()) {}

    // Builds the context before the stream that refers to it. A plain connection gets a context
    // too, but its stream does not use it.
    asio::ssl::context MakeTls() {
        asio::ssl::context context(asio::ssl::context::tls_client);
        if constexpr (Secure) {
            if (settings.allowOldTls) SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_VERSION);
            if (settings.check) {
                // A caller's check takes the place of the default authorities set in the other
                // branch. The object is kept because Fail asks it for its explanation.
                check = std::make_unique<CertificateCheck>(settings.check);
                check->InstallOn(context.native_handle());
            } else {
                context.set_default_verify_paths();
                context.set_verify_mode(asio::ssl::verify_peer);
            }
        }
        return context;
    }

    websocket::stream<Next> MakeStream() {
        if constexpr (Secure)
            return websocket::stream<Next>(owner.io, tls);
        else
            return websocket::stream<Next>(owner.io);
    }

    void Open(const tcp::resolver::results_type& endpoints) override {
        // This limit covers both the TCP connection and the TLS handshake, since it stays in force
        // until Handshake lifts it.
        beast::get_lowest_layer(ws).expires_after(std::chrono::seconds(30));
        beast::get_lowest_layer(ws).async_connect(
            endpoints, [self = Self()](beast::error_code error, const tcp::endpoint&) {
                if (error) return self->Finish(error);
                // Small frames that each wait for an answer go at once.
                beast::error_code ignored;
                beast::get_lowest_layer(self->ws).socket().set_option(tcp::no_delay(true), ignored);
                if constexpr (Secure)
                    self->SecureHandshake();
                else
                    self->Handshake();
            });
    }

    void SecureHandshake() {
        SSL* ssl = ws.next_layer().native_handle();
        // Names the host in the TLS greeting, so that a server with several names can choose the
        // matching certificate. It has to be set before the handshake.
        SSL_set_tlsext_host_name(ssl, address.host.c_str());
        // OpenSSL compares the certificate with the host name only when the caller has given no
        // check of its own.
        if (!settings.check) SSL_set1_host(ssl, address.host.c_str());
        ws.next_layer().async_handshake(asio::ssl::stream_base::client, [self = Self()](beast::error_code error) {
            if (error) return self->Finish(error);
            self->Handshake();
        });
    }

    void Handshake() {
        // From here the web socket keeps its own time-outs.
        beast::get_lowest_layer(ws).expires_never();
        Decorate(ws);
        // The Host header leaves out the scheme's usual port: with TLS, port 443 gives "host" and
        // port 8443 gives "host:8443".
        bool defaultPort = address.port == (Secure ? "443" : "80");
        std::string host = defaultPort ? address.host : address.host + ":" + address.port;
        ws.async_handshake(host, address.target, [self = Self()](beast::error_code error) {
            if (error) return self->Finish(error);
            self->Opened();
        });
    }

    void Read() override {
        ws.async_read(buffer, [self = Self()](beast::error_code error, size_t) {
            std::string text = beast::buffers_to_string(self->buffer.data());
            // The buffer is emptied after each read, or the next message would be appended to this
            // one.
            self->buffer.consume(self->buffer.size());
            self->Received(error, text);
        });
    }

    // The handler holds no pointer to the connection itself; the `done` that WriteNext passes in
    // does, and so keeps the connection and the text alive.
    void Write(const std::string& text, std::function<void(beast::error_code)> done) override {
        ws.text(true);
        ws.async_write(asio::buffer(text), [done = std::move(done)](beast::error_code error, size_t) { done(error); });
    }

    void SendClose(uint16_t code, const std::string& reason) override {
        ws.async_close(CloseReason(code, reason), [self = Self()](beast::error_code error) {
            // A completed close carries no error, so it is turned into `closed`, which makes
            // Finish report the peer's code and reason.
            self->Finish(error ? error : beast::error_code(websocket::error::closed));
        });
    }

    void Abort() override {
        resolver.cancel();
        // Closed, not only cancelled: the peer learns at once that the connection has gone.
        beast::get_lowest_layer(ws).close();
    }

    websocket::close_reason PeerReason() override { return ws.reason(); }

    std::shared_ptr<ConnectionOver> Self() { return std::static_pointer_cast<ConnectionOver>(shared_from_this()); }

    // Declared before `ws`, which is built from it and has to be destroyed first.
    asio::ssl::context tls;
    websocket::stream<Next> ws;
};

}  // namespace

// The loop is stopped and its thread joined before the connection is touched, as it otherwise
// belongs to that thread. Notices not yet polled are discarded, so the callbacks of their sends
// are not called.
SocketCore::~SocketCore() {
    work.reset();
    io.stop();
    thread.join();
    // The I/O thread has ended, so the connection can be dropped from here.
    if (connection) connection->Abort();
    connection.reset();
}

struct WebSocket::Impl : SocketCore {};

namespace {

/// The sockets alive, for the driver's clock; main loop only.
std::vector<WebSocket*>& LiveSockets() {
    static std::vector<WebSocket*> sockets;
    return sockets;
}

}  // namespace

WebSocket::WebSocket() : m_Impl(std::make_shared<Impl>()) { LiveSockets().push_back(this); }

WebSocket::~WebSocket() {
    std::erase(LiveSockets(), this);
    // The frame step captured `this`, so it must not stay registered after the socket is gone.
    if (m_FrameStep >= 0) Frame::Remove(m_FrameStep);
}

// True while connecting, while a send has not been answered through Poll, or while an expected
// answer is outstanding.
bool WebSocket::awaiting() const { return state() == WebSocketState::Connecting || m_Unsent > 0 || m_Awaited > 0; }

bool WebSocket::hasNews() const {
    std::lock_guard lock(m_Impl->mutex);
    return !m_Impl->notices.empty();
}

bool WebSocket::AnyAwaiting() {
    return std::ranges::any_of(LiveSockets(), [](const WebSocket* socket) { return socket->awaiting(); });
}

// Does not wait; it tells whether each live socket either expects nothing or has notices to poll.
// A socket that awaits an answer with an empty queue makes it false until a notice arrives. With
// no sockets it is true.
bool WebSocket::SettleAll() {
    return std::ranges::all_of(LiveSockets(),
                               [](const WebSocket* socket) { return !socket->awaiting() || socket->hasNews(); });
}

void WebSocket::ExpectAnswer() {
    // Counted twice: here at once, for `awaiting`, and on the I/O thread, for the time-out.
    ++m_Awaited;
    Owe(1);
}

void WebSocket::Answered() {
    // An answer that was not expected, or that is handled after Closed has reset the count,
    // changes nothing.
    if (m_Awaited == 0) return;
    --m_Awaited;
    Owe(-1);
}

void WebSocket::Owe(int change) {
    Impl& impl = *m_Impl;
    // Posted because the connection belongs to the I/O thread. Without a connection, no time-out
    // starts.
    asio::post(impl.io, [&impl, change] {
        if (impl.connection) impl.connection->Owe(change);
    });
}

void WebSocket::SetUrl(std::string url) { m_Impl->settings.url = std::move(url); }

void WebSocket::SetBasicCredentials(std::string user, std::string password) {
    // HTTP Basic form: user "a" with password "b" becomes "Basic YTpi". The user name must not
    // contain a colon, since the receiver splits at the first one.
    m_Impl->settings.authorization = "Basic " + Base64::Encode(AsBytes(user + ":" + password));
}

void WebSocket::SetCookie(const std::string& name, std::string value) {
    // A line break or separator would let the value add headers or cookies of its own.
    if (name.empty() || name.find_first_of("=;\r\n", 0) != std::string::npos ||
        value.find_first_of(";\r\n") != std::string::npos || (name + value).find('\0') != std::string::npos)
        throw std::invalid_argument("a cookie name or value holds a separator or line break: " + name);
    // A name that is already set keeps its place and takes the new value, so no name is sent
    // twice.
    auto& cookies = m_Impl->settings.cookies;
    for (auto& [key, existing] : cookies)
        if (key == name) {
            existing = std::move(value);
            return;
        }
    cookies.emplace_back(name, std::move(value));
}

void WebSocket::SetCertificateCheck(std::function<bool(const Bytes&)> check) {
    m_Impl->settings.check = std::move(check);
}

void WebSocket::AllowOldTls(bool allow) { m_Impl->settings.allowOldTls = allow; }

void WebSocket::SetAnswerTimeout(std::chrono::milliseconds limit) { m_Impl->settings.answerTimeout = limit; }

void WebSocket::Connect() {
    WebSocketState closed = WebSocketState::Closed;
    // Only a closed socket starts connecting. The exchange tests and sets in one step, so a second
    // call while connecting, open or closing does nothing.
    if (!m_Impl->state.compare_exchange_strong(closed, WebSocketState::Connecting)) return;
    Impl& impl = *m_Impl;
    bool secure = impl.settings.url.starts_with("wss://");
    // The settings are copied here on the main loop, so the I/O thread never reads the ones that
    // the setters change. A URL with neither scheme takes the plain branch, and its Start reports
    // the error.
    asio::post(impl.io, [&impl, secure, settings = impl.settings] {
        if (secure)
            impl.connection = std::make_shared<ConnectionOver<true>>(impl, settings);
        else
            impl.connection = std::make_shared<ConnectionOver<false>>(impl, settings);
        impl.connection->Start();
    });
}

void WebSocket::Close(uint16_t code, std::string reason) {
    Impl& impl = *m_Impl;
    // Posted work runs in order, so messages sent before this call are queued ahead of the close,
    // and a close right after Connect finds its connection.
    asio::post(impl.io, [&impl, code, reason = std::move(reason)]() mutable {
        if (impl.connection) impl.connection->RequestClose(code, std::move(reason));
    });
}

void WebSocket::Send(std::string text, std::function<void(bool)> done) {
    Impl& impl = *m_Impl;
    // Counted before the work is posted, so `awaiting` is true at once; Poll takes it back when
    // the Sent notice arrives, whether or not the send succeeded.
    ++m_Unsent;
    asio::post(impl.io, [&impl, text = std::move(text), done = std::move(done)]() mutable {
        if (impl.connection)
            impl.connection->Send({std::move(text), std::move(done)});
        else
            impl.Push({Notice::Kind::Sent, {}, 0, false, std::move(done)});
    });
}

// The task completes inside Poll, so it stays pending for as long as nothing polls the socket.
Task<bool> WebSocket::SendAsync(std::string text) {
    Completion<bool> completion;
    Send(std::move(text), [completion](bool sent) mutable { completion.TryComplete(sent); });
    return completion.task();
}

WebSocketState WebSocket::state() const { return m_Impl->state; }

void WebSocket::Poll() {
    // An empty vector holds no memory, so a frame without news allocates nothing; the batch is taken out whole,
    // since a handler may close or destroy this socket.
    std::vector<Notice> notices;
    {
        std::lock_guard lock(m_Impl->mutex);
        // The lock is released before the handlers run. The I/O thread can go on adding notices
        // for the next Poll, and a handler may call `hasNews` without locking the mutex twice.
        notices.swap(m_Impl->notices);
    }
    for (Notice& notice : notices) {
        switch (notice.kind) {
            case Notice::Kind::Open:
                Opened.Raise();
                break;
            case Notice::Kind::Message:
                MessageReceived.Raise(notice.text);
                break;
            case Notice::Kind::Error:
                Failed.Raise(notice.text);
                break;
            case Notice::Kind::Close:
                // A closed connection answers nothing more.
                m_Awaited = 0;
                Closed.Raise(notice.code, notice.text);
                break;
            case Notice::Kind::Sent:
                // Lowered before the callback, which therefore no longer finds its own message
                // counted in `awaiting`.
                if (m_Unsent > 0) --m_Unsent;
                if (notice.done) notice.done(notice.sent);
                break;
        }
    }
}

void WebSocket::JoinFrame() {
    // A negative step means not joined yet, so repeated calls do not make the socket poll more
    // than once a frame.
    if (m_FrameStep < 0) m_FrameStep = Frame::Add(FramePhase::Input, [this] { Poll(); });
}

}  // namespace Engine
