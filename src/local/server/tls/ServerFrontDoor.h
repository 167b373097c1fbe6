#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "local/server/ServerCommandLine.h"

namespace Kelvo::Local {

class GameServer;
class TlsGate;

/// Where players reach a game server that runs alone: on 127.0.0.1 the server's own plain host; on any other
/// address a TLS gate in front of it, with the certificate kept beside its database, whose pin the games check.
class ServerFrontDoor {
public:
    ServerFrontDoor();
    ~ServerFrontDoor();

    /// Starts the server and its door as the options say; false, with the reason logged, when either cannot.
    bool Open(GameServer& server, const ServerOptions& options);
    void Close();
    /// "http://127.0.0.1:PORT", or "https://ADDRESS:PORT" for a door over TLS.
    const std::string& address() const { return m_Address; }
    /// The certificate's SHA-256 for a door over TLS.
    const std::optional<std::string>& pin() const { return m_Pin; }

private:
    std::unique_ptr<TlsGate> m_Gate;
    std::string m_Address;
    std::optional<std::string> m_Pin;
};

}  // namespace Kelvo::Local
