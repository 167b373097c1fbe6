/*
 * Carries one web socket through its whole life with the hub: accept, join, read until Run
 * returns, then report the drop.
 */
#include "local/server/relay/RelaySocket.h"

#include "engine/core/Log.h"
#include "local/server/relay/RelayHub.h"
#include "local/server/socket/SocketConnection.h"

namespace Kelvo::Local {

void ServeRelaySocket(int descriptor, const FormPost& upgrade, RelayHub& hub, const std::string& playerId) {
    auto connection = SocketConnection::Accept(descriptor, upgrade, RelayHub::kMaxMessage);
    if (!connection || !hub.Join(connection)) return;
    Engine::Log::Info("#LocalServer# player {} reached the relay", playerId);
    connection->Run([&](const std::string& text) { hub.Receive(connection, playerId, text); });
    // Only a connection that joined gets here, so every Dropped follows a successful Join.
    hub.Dropped(connection);
}

}  // namespace Kelvo::Local
