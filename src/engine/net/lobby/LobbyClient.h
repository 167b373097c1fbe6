#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/data/Json.h"
#include "engine/tasks/Task.h"

namespace Engine {

/// The lobby service's client: an anonymous sign-in whose secret keeps the player's id from one sign-in to the
/// next, and the lobby requests, each a JSON object in and out. A refusal throws `LobbyServiceError`.
class LobbyClient : public Object {
public:
    static void Describe(Type<LobbyClient>& type) { type.Name("Engine::LobbyClient"); }

    /// The service's address; its requests live under "/lobby/".
    void SetServiceUrl(std::string url) { m_Url = std::move(url); }
    /// The secret of an earlier sign-in, to come back as the same player; empty signs in as a new one.
    void SetSecret(std::string secret) { m_Secret = std::move(secret); }
    const std::string& secret() const { return m_Secret; }
    bool isSignedIn() const { return !m_PlayerId.empty(); }
    const std::string& playerId() const { return m_PlayerId; }

    /// Signs in anonymously; gives the player's id. The secret it brings back is kept.
    Task<std::string> SignInAnonymouslyAsync();
    Task<Json> CreateLobbyAsync(Json request);
    Task<Json> QueryLobbiesAsync(Json request);
    Task<Json> JoinLobbyAsync(Json request);
    Task<Json> GetLobbyAsync(std::string lobbyId);
    Task<Json> UpdatePlayerAsync(Json request);
    Task<> SendHeartbeatAsync(std::string lobbyId);
    Task<> DeleteLobbyAsync(std::string lobbyId);

private:
    Task<Json> Request(std::string verb, Json request);
    static Json WithId(const std::string& lobbyId);

    std::string m_Url;
    std::string m_Secret;
    std::string m_PlayerId;
};

}  // namespace Engine
