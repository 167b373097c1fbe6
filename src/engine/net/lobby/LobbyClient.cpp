/*
 * Turns each lobby operation into one JSON POST through the shared HTTP client. They all go
 * through `Request`, which adds the secret, posts to the verb's path, and either returns the
 * parsed reply or throws a `LobbyServiceError`. A secret has to be there first, from a sign-in or
 * from `SetSecret`, because the other verbs are refused locally without one.
 */
#include "engine/net/lobby/LobbyClient.h"

#include "engine/net/HttpClient.h"
#include "engine/net/lobby/LobbyServiceError.h"

namespace Engine {

KELVO_REGISTER(LobbyClient);

Task<std::string> LobbyClient::SignInAnonymouslyAsync() {
    Json request = Json::Object();
    if (!m_Secret.empty()) request["secret"] = m_Secret;
    const Json reply = co_await Request("signin", std::move(request));
    const Json* id = reply.Find("playerId");
    const Json* secret = reply.Find("secret");
    // Both values are checked before either is stored, so a bad reply leaves the earlier player
    // and secret as they were.
    if (!id || id->kind() != JsonKind::String || !secret || secret->kind() != JsonKind::String)
        throw LobbyServiceError(200, "BadReply", "the sign-in names no player");
    m_Secret = secret->AsString();
    m_PlayerId = id->AsString();
    co_return m_PlayerId;
}

Task<Json> LobbyClient::CreateLobbyAsync(Json request) { co_return co_await Request("create", std::move(request)); }

Task<Json> LobbyClient::QueryLobbiesAsync(Json request) { co_return co_await Request("query", std::move(request)); }

Task<Json> LobbyClient::JoinLobbyAsync(Json request) { co_return co_await Request("join", std::move(request)); }

Task<Json> LobbyClient::GetLobbyAsync(std::string lobbyId) { co_return co_await Request("get", WithId(lobbyId)); }

Task<Json> LobbyClient::UpdatePlayerAsync(Json request) {
    co_return co_await Request("updateplayer", std::move(request));
}

Task<> LobbyClient::SendHeartbeatAsync(std::string lobbyId) { co_await Request("heartbeat", WithId(lobbyId)); }

Task<> LobbyClient::DeleteLobbyAsync(std::string lobbyId) { co_await Request("delete", WithId(lobbyId)); }

Json LobbyClient::WithId(const std::string& lobbyId) {
    Json request = Json::Object();
    request["lobbyId"] = lobbyId;
    return request;
}

Task<Json> LobbyClient::Request(std::string verb, Json request) {
    // Sign-in is exempt because it is what obtains the secret. For the other verbs the stored
    // secret replaces one the caller may have put in the request.
    if (verb != "signin") {
        if (m_Secret.empty()) throw LobbyServiceError(401, "Unauthorized", "sign in to the lobby service first");
        request["secret"] = m_Secret;
    }
    // Trailing slashes are dropped so that "host/" and "host" both lead to "host/lobby/join".
    std::string base = m_Url;
    while (base.ends_with("/")) base.pop_back();
    const HttpResponse response = co_await HttpClient::Shared().SendAsync(
        HttpRequest::PostRaw(base + "/lobby/" + verb, request.Dump(), "application/json"));
    if (!response.replied()) throw LobbyServiceError(0, "NetworkError", "the lobby service did not answer");
    Json reply;
    try {
        // Parsing comes before the status check because a refusal carries its reason as JSON too.
        // A 502 with an HTML page therefore ends as "BadReply" with status 502.
        reply = Json::Parse(response.body);
    } catch (const std::exception&) {
        throw LobbyServiceError(response.status, "BadReply", "the lobby service answered no JSON");
    }
    if (!response.succeeded()) {
        const Json* error = reply.kind() == JsonKind::Object ? reply.Find("lobbyError") : nullptr;
        const Json* reason = error ? error->Find("reason") : nullptr;
        const Json* message = error ? error->Find("message") : nullptr;
        throw LobbyServiceError(
            response.status, reason && reason->kind() == JsonKind::String ? reason->AsString() : "Unknown",
            message && message->kind() == JsonKind::String ? message->AsString() : "the lobby service refused");
    }
    co_return reply;
}

}  // namespace Engine
