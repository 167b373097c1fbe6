/*
 * Starts the game server either directly on its configured port or on a loopback port behind a TLS
 * gate. The address, and for TLS the pin, are set only once the listener is up. Closing stops the
 * gate alone and leaves the server to its owner.
 */
#include "local/server/tls/ServerFrontDoor.h"

#include <exception>

#include "engine/core/Log.h"
#include "local/server/GameServer.h"
#include "local/server/tls/ServerCertificate.h"
#include "local/server/tls/TlsGate.h"

namespace Kelvo::Local {

// Defined here, where TlsGate is a complete type, because the unique_ptr member needs that to
// destroy it.
ServerFrontDoor::ServerFrontDoor() = default;

ServerFrontDoor::~ServerFrontDoor() { Close(); }

bool ServerFrontDoor::Open(GameServer& server, const ServerOptions& options) {
    if (options.plain()) {
        if (!server.Start(options.port)) {
            Engine::Log::Error("#LocalServer# cannot listen on {}:{}", options.listen, options.port);
            return false;
        }
        m_Address = server.address();
        return true;
    }
    // Beyond the loopback host the plain one listens on a free loopback port that only the gate reaches.
    try {
        // The certificate comes first, so a pair that cannot be read or made fails before the
        // server starts. The gate comes after the server, whose chosen port it needs.
        const ServerCertificate certificate = ServerCertificate::BesideDatabase(options.database);
        if (!server.Start(0)) return false;
        m_Gate = std::make_unique<TlsGate>(certificate, server.port());
        if (!m_Gate->Start(options.listen, options.port)) {
            Engine::Log::Error("#LocalServer# cannot listen on {}:{}", options.listen, options.port);
            return false;
        }
        m_Address = "https://" + options.listen + ":" + std::to_string(m_Gate->port());
        m_Pin = certificate.pin();
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("#LocalServer# {}", e.what());
        return false;
    }
}

// Does nothing without a gate, so a plain door or a second call is fine.
void ServerFrontDoor::Close() {
    if (m_Gate) m_Gate->Stop();
    m_Gate.reset();
}

}  // namespace Kelvo::Local
