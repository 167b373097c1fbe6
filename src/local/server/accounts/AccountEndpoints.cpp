/*
 * Turns a signed identity token into a player row and a fresh session. Both handlers verify the
 * token before touching the database, look the player up by the identity it carries, and finish
 * with GameServer::OpenSession, whose result becomes the reply's "token". Only the registering
 * handler may insert a row.
 */
#include "engine/core/Log.h"
#include "local/server/GameServer.h"
#include "local/server/accounts/IdentityToken.h"

// Sign-in: "registerorlogin" creates or finds the player of a verified identity, "login" only finds one; both
// hand out a new session token, which replaces the player's earlier one.
namespace Kelvo::Local {

namespace {

std::optional<std::string> VerifiedIdentity(EndpointCall& call) {
    return IdentityToken::Verify(call.server.settings().identityKey, call.Field("firebaseToken"));
}

std::optional<std::string> PlayerOf(EndpointCall& call, const std::string& identity) {
    return call.database.Single("SELECT id FROM players WHERE identity = ?", {identity});
}

int RegisterOrLogin(EndpointCall& call) {
    if (call.Field("password") != call.server.settings().registrationPass) return ResultCode::BadRequest;
    auto identity = VerifiedIdentity(call);
    if (!identity) return ResultCode::BadToken;
    auto player = PlayerOf(call, *identity);
    if (!player) {
        // The new id follows from the number of rows: an empty table gives 100001, one with two
        // players 100003. Deleting player rows would let the count lead to an id that is still in
        // use.
        const auto count = call.database.Single("SELECT COUNT(*) FROM players").value_or("0");
        player = std::to_string(100001 + std::stoll(count));
        call.database.Execute("INSERT INTO players (id, identity, created) VALUES (?, ?, ?)",
                              {*player, *identity, std::to_string(call.now)});
        Engine::Log::Info("#LocalServer# registered player {}", *player);
    }
    call.reply["token"] = call.server.OpenSession(call.database, *player);
    return ResultCode::Success;
}

int Login(EndpointCall& call) {
    auto identity = VerifiedIdentity(call);
    if (!identity) return ResultCode::BadToken;
    auto player = PlayerOf(call, *identity);
    if (!player) return ResultCode::UnknownPlayer;
    call.reply["token"] = call.server.OpenSession(call.database, *player);
    return ResultCode::Success;
}

// Neither call can require a token, since its caller comes here to get one; `call.playerId` is
// therefore empty in both.
const EndpointRegistration registerOrLogin("registerorlogin", RegisterOrLogin, false, false);
const EndpointRegistration login("login", Login, false, false);

}  // namespace

}  // namespace Kelvo::Local
