#pragma once
#include <string>

#include "local/server/host/FormHost.h"

namespace Kelvo::Local {

class RelayHub;

/// Serves one relay connection of a signed-in player on the calling thread: completes the web-socket handshake
/// of `upgrade`, read on `descriptor` (which stays the caller's), and hands its messages to the hub until either
/// side closes; the hub then keeps the player's seat for a while.
void ServeRelaySocket(int descriptor, const FormPost& upgrade, RelayHub& hub, const std::string& playerId);

}  // namespace Kelvo::Local
