#pragma once
#include <optional>
#include <string_view>

#include "local/server/host/FormHost.h"

namespace Kelvo::Local {

class RelayHub;

/// Where the relay is served: its web socket ("/relay/websocket") and its ping targets.
constexpr std::string_view kRelayPrefix = "/relay/";

/// GET /relay/ping/<region> answers after the region's ping, so that a client measures it; GET /relay/regions
/// lists the regions. None for another path.
std::optional<FormReply> RelayRequest(const RelayHub& hub, std::string_view path);

}  // namespace Kelvo::Local
