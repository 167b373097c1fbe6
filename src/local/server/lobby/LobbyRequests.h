#pragma once
#include <string>
#include <string_view>

#include "local/server/host/FormHost.h"

namespace Kelvo::Local {

class LobbyService;

/// Where the lobby service is served.
constexpr std::string_view kLobbyPrefix = "/lobby/";

/// One request to the lobby service: POST /lobby/<verb> with a JSON object. "signin" takes an optional "secret"
/// and answers the player's stable "playerId" with the "secret" to sign in with again (a new one when none was
/// given); every other verb names the "secret" too. Verbs: create, query, join, get, updateplayer, heartbeat,
/// delete. A refusal is its HTTP status with {"lobbyError": {"status", "reason", "message"}}.
FormReply LobbyRequest(LobbyService& service, std::string_view verb, const std::string& body);

}  // namespace Kelvo::Local
