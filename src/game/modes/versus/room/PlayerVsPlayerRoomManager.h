#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/versus/room/LobbySearchState.h"

namespace Engine {
class NetworkManager;
}

namespace Kelvo::PVP {

class FakeNetworkedPlayer;
class INetworkedPlayer;
class NetworkedPlayer;
class PlayerNetworkBehaviour;
class PlayerLobbyData;
class PlayerVsBotManager;

/// Holds the two players of a versus match and how far the search for it has come. A match against a bot is
/// played on this device alone: both players are local records and the room's clock is the real time since
/// start-up.
// TODO(versus): the search for a person, the players' connection states and reconnects; today only the
// spawned behaviours bind to the players.
class PlayerVsPlayerRoomManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerVsPlayerRoomManager>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerRoomManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PlayerVsBotManager> botManager,
                   Engine::Optional<Engine::Ref<Engine::NetworkManager>> networkManager);

    /// Fresh players and a new search.
    void Reset();
    /// The local player shows this profile to the opponent.
    void StartSearch(Engine::Ref<PlayerLobbyData> localData);
    /// A match against a new bot: both players live here, and the opponent is found.
    void AssignBot();
    void Quit();
    /// A spawned player behaviour of a match against a person: the players become networked ones, and it binds
    /// to the local player when this game owns it, else to the opponent.
    void Register(Engine::Ref<PlayerNetworkBehaviour> behaviour);
    /// A despawned behaviour is forgotten by the player it was bound to.
    void Remove(Engine::Ref<PlayerNetworkBehaviour> behaviour);
    void SetLobbyState(LobbySearchState state);

    LobbySearchState lobbyState() const { return m_LobbyState; }
    bool isLocal() const { return m_IsLocal; }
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
    Engine::Ref<PlayerVsBotManager> m_BotManager;
    Engine::Ref<Engine::NetworkManager> m_NetworkManager;
    Engine::Ref<INetworkedPlayer> m_Local;
    Engine::Ref<INetworkedPlayer> m_Opponent;
    Engine::Ref<NetworkedPlayer> m_NetworkedLocal;
    Engine::Ref<NetworkedPlayer> m_NetworkedOpponent;
    LobbySearchState m_LobbyState = LobbySearchState::Searching;
    bool m_IsLocal = false;
};

}  // namespace Kelvo::PVP
