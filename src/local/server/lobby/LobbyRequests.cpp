/*
 * Turns the text of one lobby request into a service call and its result or refusal back into
 * JSON. The body is measured, parsed and required to be an object before a verb sees it. Sign-in
 * only derives an id, while the other verbs work out the player from the secret on each request,
 * so no session is kept here.
 */
#include "local/server/lobby/LobbyRequests.h"

#include "engine/data/Base64.h"
#include "engine/data/Json.h"
#include "engine/data/SecureRandom.h"
#include "local/server/lobby/LobbyError.h"
#include "local/server/lobby/LobbyService.h"

namespace Kelvo::Local {

namespace {

constexpr size_t kMaxBody = 64 * 1024;
constexpr size_t kSecretBytes = 16;

std::string RequestText(const Engine::Json& object, std::string_view key) {
    const Engine::Json* value = object.Find(key);
    return value && value->kind() == Engine::JsonKind::String ? value->AsString() : std::string();
}

Engine::Json SignIn(const Engine::Json& request) {
    std::string secret = RequestText(request, "secret");
    // A new secret is 16 random bytes written as 32 hex digits, so the length check below concerns
    // only secrets the client brought.
    if (secret.empty()) secret = Engine::Hex::Encode(Engine::SecureRandom::Get(kSecretBytes));
    if (secret.size() > 256) throw LobbyError(400, "ValidationError", "a secret is at most 256 characters");
    Engine::Json reply = Engine::Json::Object();
    reply["playerId"] = LobbyService::PlayerOf(secret);
    reply["secret"] = secret;
    return reply;
}

Engine::Json Serve(LobbyService& service, std::string_view verb, const Engine::Json& request) {
    if (verb == "signin") return SignIn(request);
    // The secret is checked before the verb, so an unknown verb without one is answered 401 and
    // with one 404.
    const std::string secret = RequestText(request, "secret");
    if (secret.empty()) throw LobbyError(401, "Unauthorized", "sign in first");
    const std::string player = LobbyService::PlayerOf(secret);
    if (verb == "create") return service.Create(player, request);
    if (verb == "query") return service.Query(player, request);
    if (verb == "join") return service.Join(player, request);
    if (verb == "get") return service.Get(player, RequestText(request, "lobbyId"));
    if (verb == "updateplayer") return service.UpdatePlayer(player, request);
    if (verb == "heartbeat") {
        service.Heartbeat(player, RequestText(request, "lobbyId"));
        return Engine::Json::Object();
    }
    if (verb == "delete") {
        service.Delete(player, RequestText(request, "lobbyId"));
        return Engine::Json::Object();
    }
    throw LobbyError(404, "NotFound", "no such lobby request");
}

}  // namespace

FormReply LobbyRequest(LobbyService& service, std::string_view verb, const std::string& body) {
    try {
        if (body.size() > kMaxBody) throw LobbyError(413, "ValidationError", "the request is too large");
        Engine::Json request;
        // The parser's own exceptions become a LobbyError here, because the outer handler catches
        // no other type.
        try {
            request = Engine::Json::Parse(body);
        } catch (const std::exception&) {
            throw LobbyError(400, "ValidationError", "the request is no JSON");
        }
        // RequestText calls Find without looking at the kind, so arrays and plain values must be
        // refused before Serve.
        if (request.kind() != Engine::JsonKind::Object)
            throw LobbyError(400, "ValidationError", "the request is no object");
        return FormReply{200, Serve(service, verb, request).Dump()};
    } catch (const LobbyError& error) {
        // The status is sent twice, as the HTTP status and inside the body.
        Engine::Json refusal = Engine::Json::Object();
        refusal["status"] = error.status();
        refusal["reason"] = error.reason();
        refusal["message"] = error.what();
        Engine::Json reply = Engine::Json::Object();
        reply["lobbyError"] = std::move(refusal);
        return FormReply{error.status(), reply.Dump()};
    }
}

}  // namespace Kelvo::Local
