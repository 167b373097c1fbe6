#pragma once
#include "local/server/ServerEndpoints.h"
#include "local/server/alliances/AllianceRoster.h"

namespace Kelvo::Local {

/// Alliances of generated players, so that a lone player's server has some to browse, join and talk in. Made once,
/// at the first search of a server that has none of them, each with a few members and a few lines of chat.
class GeneratedAlliances {
public:
    static void EnsureSome(EndpointCall& call, AllianceRoster& roster);
};

}  // namespace Kelvo::Local
