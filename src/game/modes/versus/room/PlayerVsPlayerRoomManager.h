#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"
#include "game/modes/versus/room/LobbySearchState.h"

namespace Kelvo::PVP {

class FakeNetworkedPlayer;
class INetworkedPlayer;
class PlayerLobbyData;
class PlayerVsBotManager;

/// Holds the two players of a versus match and how far the search for it has come. A match against a bot is
/// played on this device alone: both players are local records and the room's clock is the real time since
/// start-up.
// TODO(versus): the networked players of a match against a person, their connection states and reconnects.
class PlayerVsPlayerRoomManager : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<PlayerVsPlayerRoomManager>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerRoomManager").Base<Tarnwick::Core::GameManager>();
    }
    void Construct(Engine::Ref<PlayerVsBotManager> botManager);

    /// Fresh players and a new search.
    void Reset();
    /// The local player shows this profile to the opponent.
    void StartSearch(Engine::Ref<PlayerLobbyData> localData);
    /// A match against a new bot: both players live here, and the opponent is found.
    void AssignBot();
    void Quit();
    void SetLobbyState(LobbySearchState state);

    LobbySearchState lobbyState() const { return m_LobbyState; }
    bool isLocal() const { return m_IsLocal; }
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
    Engine::Ref<INetworkedPlayer> m_Local;
    Engine::Ref<INetworkedPlayer> m_Opponent;
    LobbySearchState m_LobbyState = LobbySearchState::Searching;
    bool m_IsLocal = false;
};

}  // namespace Kelvo::PVP
