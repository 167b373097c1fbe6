#pragma once
#include "engine/net/lobby/LobbyServiceError.h"

namespace Kelvo::Local {

/// A refusal of the lobby service, as its clients read it: an HTTP status and a reason word.
using LobbyError = Engine::LobbyServiceError;

}  // namespace Kelvo::Local
