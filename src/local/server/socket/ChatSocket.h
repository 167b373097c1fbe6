#pragma once
#include <string>

#include "local/server/host/FormHost.h"
#include "local/server/socket/ChatHub.h"

namespace Kelvo::Local {

/// Serves one signed-in push-channel connection on the calling thread: completes the web-socket handshake of
/// `upgrade`, read on the connection `descriptor`, and then relays STOMP frames through the hub until either
/// side closes. The descriptor stays the caller's to close.
void ServeChatSocket(int descriptor, const FormPost& upgrade, ChatHub& hub, const std::string& playerId);

}  // namespace Kelvo::Local
