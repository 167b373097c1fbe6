#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/versus/room/LobbySearchState.h"

namespace Engine {
class GameObject;
class NetworkManager;
}  // namespace Engine

namespace Kelvo {
class DravikService;
class NetworkPrefabFactory;
}  // namespace Kelvo

namespace Kelvo::PVP {

class FakeNetworkedPlayer;
class INetworkedPlayer;
class NetworkedPlayer;
class PlayerNetworkBehaviour;
class PlayerLobbyData;
class PlayerVsBotManager;
class PlayerVsPlayerLobbyManager;

/// Holds the two players of a versus match and how far the search for it has come. A match against a bot is
/// played on this device alone: both players are local records and the room's clock is the real time since
/// start-up. In a match between two people the host spawns a networked player for each game; both become ready
/// once both are bound, the host agrees the start once both have loaded, and drops and returns are followed on
/// the players' reconnect states.
class PlayerVsPlayerRoomManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerVsPlayerRoomManager>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerRoomManager")
            .Base<Tarnwick::Core::GameManager>()
            .Field("playerNetworkBehaviour", &PlayerVsPlayerRoomManager::m_PlayerNetworkBehaviour);
    }
    void Construct(Engine::Ref<PlayerVsBotManager> botManager,
                   Engine::Optional<Engine::Ref<Engine::NetworkManager>> networkManager,
                   Engine::Optional<Engine::Ref<DravikService>> dravikService,
                   Engine::Optional<Engine::Ref<PlayerVsPlayerLobbyManager>> lobbyManager,
                   Engine::Optional<Engine::Ref<NetworkPrefabFactory>> prefabFactory);

    /// Seconds between both players having loaded and the match's start.
    static constexpr double kStartDelay = 3;

    Engine::Task<> InitAsync() override;
    void DoUpdate() override;
    void Dispose() override;
    /// A match between two people loses its connection when the game is sent away, and reconnects as any drop.
    void OnApplicationPause(bool paused) override;

    /// Fresh players and a new search.
    void Reset();
    /// The local player shows the lobby's profile of this player to the opponent.
    void StartSearch();
    /// A match against a new bot: both players live here, and the opponent is found.
    void AssignBot();
    /// The match starts loading on this device.
    void StartMissionLoading();
    /// The mission scene of a match between two people is ready on this device.
    void FinishMissionLoading();
    void Quit();
    /// A spawned player behaviour of a match against a person: the players become networked ones, and it binds
    /// to the local player when this game owns it, else to the opponent.
    void Register(Engine::Ref<PlayerNetworkBehaviour> behaviour);
    /// A despawned behaviour is forgotten by the player it was bound to.
    void Remove(Engine::Ref<PlayerNetworkBehaviour> behaviour);
    void SetLobbyState(LobbySearchState state);

    LobbySearchState lobbyState() const { return m_LobbyState; }
    bool isLocal() const { return m_IsLocal; }
    /// The match is between two people and its networked players are bound.
    bool isNetworked() const { return m_NetworkedLocal != nullptr; }
    /// The local player and the opponent of a match between two people; none otherwise.
    std::vector<Engine::Ref<NetworkedPlayer>> networkedPlayers() const;
    /// The networked players once both have loaded, on the host; none otherwise.
    std::vector<Engine::Ref<INetworkedPlayer>> LoadedNetworkedPlayers() const;
    /// Some player of the match has lost the connection and may come back.
    bool isSomeoneReconnecting() const;
    /// The room's clock: for a match against a person the networked layer's estimate of the host's, else the
    /// real time since start-up.
    double time() const;
    /// Seconds until the agreed start; negative once it has passed.
    double timeLeftBeforeMatchStarts() const;
    const Engine::Ref<INetworkedPlayer>& localPlayerProgress() const { return m_Local; }
    const Engine::Ref<INetworkedPlayer>& opponentPlayerProgress() const { return m_Opponent; }
    /// The local player, then the opponent.
    std::vector<Engine::Ref<INetworkedPlayer>> players() const { return {m_Local, m_Opponent}; }

    /// Raised with every new search state.
    Engine::Event<LobbySearchState> LobbyStateChanged;

private:
    /// Lets go of the players of a match between two people, and of their subscriptions.
    void DropNetworkedPlayers();
    void OnClientConnected(uint64_t client);
    void OnOpponentFound();
    void BindNetworkedPlayers();
    /// A player's state moves the search on and agrees the start; its returns and drops move it on too.
    void RegisterEvents(NetworkedPlayer& player);
    void CheckReady();
    void CheckLoaded();
    Engine::Task<> SyncStartTime();
    /// A player dropped or came back: before loading the match is lost, after it the player's reconnect state
    /// follows.
    void DravikServiceOnPlayerReconnected(uint64_t client, bool reconnecting);
    void HandlePlayerReconnect(NetworkedPlayer& player, bool reconnecting);
    Engine::Task<> Resync();

    Engine::Ref<PlayerVsBotManager> m_BotManager;
    Engine::Ref<Engine::NetworkManager> m_NetworkManager;
    Engine::Ref<DravikService> m_Dravik;
    Engine::Ref<PlayerVsPlayerLobbyManager> m_LobbyManager;
    Engine::Ref<NetworkPrefabFactory> m_PrefabFactory;
    Engine::Ref<Engine::GameObject> m_PlayerNetworkBehaviour;
    Engine::Ref<INetworkedPlayer> m_Local;
    Engine::Ref<INetworkedPlayer> m_Opponent;
    Engine::Ref<NetworkedPlayer> m_NetworkedLocal;
    Engine::Ref<NetworkedPlayer> m_NetworkedOpponent;
    std::vector<Engine::Weak<PlayerNetworkBehaviour>> m_PlayerProgressHolders;
    LobbySearchState m_LobbyState = LobbySearchState::Searching;
    bool m_IsLocal = false;
};

}  // namespace Kelvo::PVP
