#include "engine/data/Json.h"
#include "local/server/ServerEndpoints.h"

// "setdevicetoken": the push service's token of the player's device, kept for the pushes the server sends when
// the game is closed. The token is a secret: it is stored, never logged.
namespace Kelvo::Local {

namespace {

constexpr size_t kLongestToken = 4096;

int SetDeviceToken(EndpointCall& call, const Engine::Json& fields) {
    const Engine::Json* token = fields.Find("token");
    if (!token || token->kind() != Engine::JsonKind::String || token->AsString().empty() ||
        token->AsString().size() > kLongestToken)
        return ResultCode::BadRequest;
    call.database.Execute(
        "CREATE TABLE IF NOT EXISTS device_tokens (player TEXT PRIMARY KEY, token TEXT NOT NULL, stored INTEGER)");
    call.database.Execute("INSERT OR REPLACE INTO device_tokens (player, token, stored) VALUES (?, ?, ?)",
                          {call.playerId, token->AsString(), std::to_string(call.now)});
    return ResultCode::Success;
}

const bool registered = (ServerEndpoints::AddCommand("setdevicetoken", SetDeviceToken), true);

}  // namespace

}  // namespace Kelvo::Local
