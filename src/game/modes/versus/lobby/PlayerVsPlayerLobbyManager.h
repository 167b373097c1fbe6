#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/data/Json.h"
#include "engine/net/realtime/RegionPing.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/versus/lobby/RateLimiter.h"

namespace Engine {
class Container;
class LobbyClient;
}  // namespace Engine
namespace Tarnwick::Core {
class ServerModule;
}

namespace Kelvo {
class SettingsManager;
}

namespace Kelvo::PVP {

class PlayerLobbyData;
class PlayerVsPlayerManager;

/// The matchmaking half of a match between two people, on the lobby service: the joiner finds and joins a lobby
/// another player opened in one of its three best regions, the host opens one and waits for somebody. Through the
/// lobby each publishes its profile and region pings, and the host posts its room's join code ("room=region").
/// A current lobby is kept alive with a heartbeat every 10 s, and a hosted one is deleted when the player quits.
///
/// Lobbies travel as the lobby service's JSON; none is a null value.
class PlayerVsPlayerLobbyManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerVsPlayerLobbyManager>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerLobbyManager").Base<Tarnwick::Core::GameManager>();
    }
    /// The container finds the player's profile and team when a lobby player is built.
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::ServerModule>> serverModule,
                   Engine::Optional<Engine::Ref<SettingsManager>> settings,
                   Engine::Optional<Engine::Ref<Engine::Container>> container);

    static constexpr double kPollSeconds = 2;
    static constexpr double kSearchSeconds = 1.3;
    static constexpr double kHeartbeatSeconds = 10;
    static constexpr size_t kRegionsSearched = 3;

    Engine::Task<> InitAsync() override;
    void Dispose() override;

    /// Signs in anonymously once; the lobby player's id is that account's.
    Engine::Task<> InitializeService();
    /// The profile this player shows the other, built afresh: name, levels, portrait, the enemies it has met, the
    /// lobby's seed and the versus team with each hero's power against the day's enemies. Sent with every create
    /// and find.
    Engine::Ref<PlayerLobbyData> GetLobbyData() const;

    Engine::Task<Engine::Json> CreateLobbyAsync(int32_t teamPower, int32_t bracketId, int32_t missionId,
                                                std::string scenario, int32_t day,
                                                std::vector<Engine::RegionPing> bestRegions,
                                                Engine::CancellationToken cancel);
    Engine::Task<Engine::Json> FindLobbyAsync(int32_t playerPower, int32_t bracketId, int32_t day,
                                              std::vector<Engine::RegionPing> regions,
                                              Engine::CancellationToken cancel);
    /// Polls the current lobby until it holds two players; gives the other one.
    Engine::Task<Engine::Json> WaitForOpponentAsync(Engine::CancellationToken cancel);
    /// Polls the current lobby until a player of the two posted its join code; gives that code.
    Engine::Task<std::string> WaitForJoinCodeAsync(Engine::CancellationToken cancel);
    /// The region both players of the current lobby reach best; "eu" when they share none.
    std::string GetBestLobbyRegion() const;
    Engine::Task<> UpdatePlayerAsync(std::string lobbyId, std::string playerId, std::string allocationId,
                                     std::string joinCode);
    /// Deletes a lobby this player hosts, and forgets the current lobby.
    void Quit();
    void Reset() { m_CurrentLobby = Engine::Json(); }

    const Engine::Json& currentLobby() const { return m_CurrentLobby; }
    /// A public data entry of the current lobby, empty without one.
    std::string currentLobbyValue(std::string_view key) const;
    std::string lobbyId() const;
    /// The current lobby is this player's own.
    bool isHosting() const;
    const std::string& playerId() const;
    int32_t seed() const { return m_Seed; }
    const Engine::Ref<Engine::LobbyClient>& client() const { return m_Client; }

    Engine::Event<> OpponentFound;

private:
    static void AddTeam(PlayerLobbyData& local, const PlayerVsPlayerManager& versus);
    Engine::Json LobbyPlayer(const std::vector<Engine::RegionPing>& regions) const;
    Engine::Json QueryFor(int32_t bracketId, int32_t day, const std::string& region) const;
    /// The regions a joiner searches: the nearest three, lowest ping first.
    static std::vector<Engine::RegionPing> NearestRegions(std::vector<Engine::RegionPing> regions);
    /// The open lobbies of the player's bracket and day listed in one region, oldest first; a refusal throws.
    Engine::Task<std::vector<Engine::Json>> FindLobbiesInRegion(int32_t bracketId, int32_t day, std::string region);
    /// A refusal of the lobby service is logged and gives null; any other failure is passed on.
    Engine::Task<Engine::Json> DoLobbyRequestAsync(std::string verb, Engine::Json request);
    Engine::Task<> DeleteHosted(std::string lobbyId);
    Engine::Task<> SendHeartbeat(std::string lobbyId);
    Engine::Task<> KeepAlive(Engine::CancellationToken alive);
    std::string NotRanked() const;

    Engine::Ref<Tarnwick::Core::ServerModule> m_ServerModule;
    Engine::Ref<SettingsManager> m_Settings;
    Engine::Ref<Engine::LobbyClient> m_Client;
    Engine::Ref<Engine::Container> m_Container;
    Engine::Json m_CurrentLobby;
    Engine::CancellationSource m_Alive;
    int32_t m_Seed = 0;
    /// The lobby is fetched at most once per 2 s, whichever wait runs; regions are queried 1.3 s apart.
    Engine::Ref<RateLimiter> m_PollLimiter;
    Engine::Ref<RateLimiter> m_SearchLimiter;
};

}  // namespace Kelvo::PVP
