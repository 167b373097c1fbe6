#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace Kelvo::Local {

class ServerCertificate;

/// The server's door to a network: takes TLS connections on an address and relays each one's bytes, both ways,
/// to the plain host on the loopback interface, so that requests and web sockets cross the network encrypted
/// only, with the server's own certificate, and are served as the loopback host serves them.
class TlsGate {
public:
    TlsGate(const ServerCertificate& certificate, uint16_t innerPort);
    ~TlsGate();
    TlsGate(const TlsGate&) = delete;
    TlsGate& operator=(const TlsGate&) = delete;

    /// Listens on the IPv4 `address` at `port` (0 picks a free one); false when it cannot.
    bool Start(const std::string& address, uint16_t port);
    /// Refuses new connections and ends the running ones.
    void Stop();
    uint16_t port() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Kelvo::Local
