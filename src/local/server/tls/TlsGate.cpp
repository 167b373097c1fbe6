/*
 * Accepts TLS connections and relays their decrypted bytes to a plain server on the loopback
 * address, and the replies back. A small group of threads runs one io_context, and each accepted
 * socket gets a strand of its own. A connection first completes its handshake, then connects
 * inward, then runs two independent read-and-write loops, one for each direction. No list of
 * connections is kept: pending handlers hold the shared pointers that keep each one alive.
 */
#include "local/server/tls/TlsGate.h"

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "local/server/tls/ServerCertificate.h"

namespace Kelvo::Local {

namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using boost::system::error_code;

/// A client that has not finished its handshake by then is let go, so that idle connections hold no socket.
constexpr auto kHandshakeTime = std::chrono::seconds(10);
/// Connections served at the same time by the gate's threads; each waits on its own socket, not on a thread.
constexpr int kThreads = 4;

/// One client's connection: the TLS side and the plain one to the loopback host, relayed on one strand.
class Relay : public std::enable_shared_from_this<Relay> {
public:
    // The inner socket and the timer take the outer socket's executor, which is the strand from
    // Accept, so their handlers never run at the same time and need no lock.
    Relay(tcp::socket socket, ssl::context& context, uint16_t innerPort)
        : m_Outer(std::move(socket), context),
          m_Inner(m_Outer.get_executor()),
          m_Timer(m_Outer.get_executor()),
          m_InnerPort(innerPort) {}

    // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
    // object. The host is contacted only after a successful handshake, so a client that fails it
    // never takes up a connection there.
    void Begin() {
        auto self = shared_from_this();
        m_Timer.expires_after(kHandshakeTime);
        m_Timer.async_wait([self](error_code error) {
            // Cancelling the timer also calls this handler, with an error; only a real expiry may
            // close the connection.
            if (!error) self->Close();
        });
        m_Outer.async_handshake(ssl::stream_base::server, [self](error_code error) {
            self->m_Timer.cancel();
            if (error) return self->Close();
            self->m_Inner.async_connect({asio::ip::address_v4::loopback(), self->m_InnerPort},
                                        [self](error_code connectError) {
                                            if (connectError) return self->Close();
                                            self->ReadOuter();
                                            self->ReadInner();
                                        });
        });
    }

private:
    // The next read starts only after the write has finished, so m_Up is never overwritten while
    // in use, and a slow host holds the client back. When reading ends, ReadInner still keeps the
    // relay alive to deliver the reply.
    void ReadOuter() {
        auto self = shared_from_this();
        m_Outer.async_read_some(asio::buffer(m_Up), [self](error_code error, size_t read) {
            if (error) {
                // The client is done sending: the host reads the end of its request and still answers.
                error_code ignored;
                self->m_Inner.shutdown(tcp::socket::shutdown_send, ignored);
                return;
            }
            asio::async_write(self->m_Inner, asio::buffer(self->m_Up, read), [self](error_code writeError, size_t) {
                if (writeError) return self->Close();
                self->ReadOuter();
            });
        });
    }

    void ReadInner() {
        auto self = shared_from_this();
        m_Inner.async_read_some(asio::buffer(m_Down), [self](error_code error, size_t read) {
            if (error) {
                // The host closed after its reply: the client gets a clean end of the TLS session.
                self->m_Outer.async_shutdown([self](error_code) { self->Close(); });
                return;
            }
            asio::async_write(self->m_Outer, asio::buffer(self->m_Down, read), [self](error_code writeError, size_t) {
                if (writeError) return self->Close();
                self->ReadInner();
            });
        });
    }

    // May run more than once, as either direction can fail; errors of closing a closed socket are
    // ignored. Closing makes the pending operations end with an error, which releases their hold
    // on the relay.
    void Close() {
        error_code ignored;
        m_Timer.cancel();
        m_Inner.close(ignored);
        m_Outer.lowest_layer().close(ignored);
    }

    // Must stay declared before m_Inner and m_Timer, whose initialisers use its executor.
    ssl::stream<tcp::socket> m_Outer;
    tcp::socket m_Inner;
    asio::steady_timer m_Timer;
    uint16_t m_InnerPort;
    std::array<char, 16384> m_Up{};
    std::array<char, 16384> m_Down{};
};

}  // namespace

struct TlsGate::Impl {
    // Declared before the acceptor, which is built on it and must be destroyed first.
    asio::io_context io;
    ssl::context context{ssl::context::tls_server};
    tcp::acceptor acceptor{io};
    std::vector<std::thread> threads;
    uint16_t innerPort = 0;

    void Accept() {
        // Each accepted socket is created on a new strand, so connections run in parallel while
        // the handlers of one take turns.
        acceptor.async_accept(asio::make_strand(io), [this](error_code error, tcp::socket socket) {
            if (!acceptor.is_open()) return;
            if (!error) std::make_shared<Relay>(std::move(socket), context, innerPort)->Begin();
            // A failed accept only loses that client; the next accept is started as long as the
            // acceptor is open.
            Accept();
        });
    }
};

// The context calls throw when the certificate or key cannot be used; ServerFrontDoor::Open
// catches that.
TlsGate::TlsGate(const ServerCertificate& certificate, uint16_t innerPort) : m_Impl(std::make_unique<Impl>()) {
    m_Impl->innerPort = innerPort;
    SSL_CTX_set_min_proto_version(m_Impl->context.native_handle(), TLS1_2_VERSION);
    m_Impl->context.set_options(ssl::context::default_workarounds | ssl::context::no_compression);
    m_Impl->context.use_certificate_chain(asio::buffer(certificate.certificatePem()));
    m_Impl->context.use_private_key(asio::buffer(certificate.keyPem()), ssl::context::pem);
}

TlsGate::~TlsGate() { Stop(); }

// Takes a numeric IPv4 address only, so a host name or an IPv6 address gives false. Port 0 lets
// the system choose one, which port() then reports.
bool TlsGate::Start(const std::string& address, uint16_t port) {
    error_code error;
    const auto ip = asio::ip::make_address_v4(address, error);
    if (error) return false;
    const tcp::endpoint endpoint(ip, port);
    m_Impl->acceptor.open(endpoint.protocol(), error);
    if (!error) m_Impl->acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) m_Impl->acceptor.bind(endpoint, error);
    if (!error) m_Impl->acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) {
        Engine::Log::Warning("#LocalServer# cannot listen on {}:{}: {}", address, port, error.message());
        // Closing overwrites error, so the message has to be logged before it.
        m_Impl->acceptor.close(error);
        return false;
    }
    // An accept must be pending before the threads start, because run() returns at once when there
    // is no work.
    m_Impl->Accept();
    for (int i = 0; i < kThreads; ++i) m_Impl->threads.emplace_back([this] { m_Impl->io.run(); });
    return true;
}

// No threads means never started or already stopped, so the destructor may call this again.
// Joining comes before Impl is destroyed, since the handlers use it.
void TlsGate::Stop() {
    if (m_Impl->threads.empty()) return;
    asio::post(m_Impl->io, [this] {
        error_code ignored;
        m_Impl->acceptor.close(ignored);
    });
    m_Impl->io.stop();
    for (std::thread& thread : m_Impl->threads) thread.join();
    m_Impl->threads.clear();
}

// Gives 0 while the acceptor is not open, as before Start or after it failed.
uint16_t TlsGate::port() const {
    error_code error;
    const tcp::endpoint endpoint = m_Impl->acceptor.local_endpoint(error);
    return error ? 0 : endpoint.port();
}

}  // namespace Kelvo::Local
