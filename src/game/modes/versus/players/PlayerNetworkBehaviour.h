#pragma once
#include <cstdint>
#include <limits>

#include "engine/core/Ref.h"
#include "engine/net/objects/NetworkBehaviour.h"
#include "engine/net/objects/NetworkVariable.h"
#include "game/modes/versus/players/PlayerEventHolder.h"
#include "game/modes/versus/players/PlayerState.h"

namespace Kelvo::PVP {

class NetworkedPlayer;
class PlayerVsPlayerRoomManager;

/// The networked half of a versus player: the host spawns one for every client and hands it to that client. It
/// carries the player's synchronised values, relays surprises and mini-game triggers to the opponent, and
/// arbitrates the end claims: a claim is judged on the opponent's client against the opponent's own claim of the
/// same event, and the earlier one stands.
class PlayerNetworkBehaviour : public Engine::NetworkBehaviour {
public:
    static void Describe(Engine::Type<PlayerNetworkBehaviour>& type) {
        type.Name("Kelvo::PVP::PlayerNetworkBehaviour").Base<Engine::NetworkBehaviour>();
    }
    void Construct(Engine::Optional<Engine::Ref<PlayerVsPlayerRoomManager>> roomManager);

    void Awake() override;
    void OnNetworkSpawn() override;
    void OnNetworkDespawn() override;

    /// Owner-only calls to the host, which writes the synchronised values.
    void SetMissionCheckpoint(int32_t number);
    void SetRemainingKills(int32_t kills);
    void SetHasLowHp(bool value);
    void SetState(PlayerState state);
    /// Any client may tell the host that this player forfeited; it never goes back.
    void SetForfeit(bool value);
    /// On the host: every client lowers this player's start time to `time` when it is earlier.
    void SetStartTime(double time);
    void SendSurpriseRequest();
    void TriggerVersusMinigame();

    /// Records the match clock as the time this player reached the event.
    void WinLocally();
    void DieLocally();
    /// Sends the claim to be judged by the opponent's client; ends with the verdict.
    Engine::Task<bool> RequestWin(Engine::Ref<PlayerNetworkBehaviour> opponent);
    Engine::Task<bool> RequestDeath(Engine::Ref<PlayerNetworkBehaviour> opponent);
    /// The judge's verdict on this player's claim, for the host to tell every client.
    void SendVerdict(bool verdict, PlayerEvent event);

    PlayerEventHolder& GetPlayerEvent(PlayerEvent event) {
        return event == PlayerEvent::MissionCleared ? m_MissionCleared : m_DeathEvent;
    }
    const PlayerEventHolder& deathEvent() const { return m_DeathEvent; }
    const PlayerEventHolder& missionCleared() const { return m_MissionCleared; }
    double startTime() const { return m_StartTime; }
    PlayerState state() const { return m_State; }
    Engine::Ref<NetworkedPlayer> networkedPlayer() const { return m_NetworkedPlayer.Lock(); }
    void SetNetworkedPlayer(const Engine::Ref<NetworkedPlayer>& player) { m_NetworkedPlayer = player; }

    Engine::NetworkVariableOf<int32_t> finishedCheckPoints;
    Engine::NetworkVariableOf<int32_t> remainingKills;
    Engine::NetworkVariableOf<bool> forfeit;
    Engine::NetworkVariableOf<bool> hasLowHp;

private:
    void RegisterCalls();
    void RegisterRelays();
    void RegisterClaims();
    Engine::Task<bool> Claim(Engine::Ref<PlayerNetworkBehaviour> opponent, PlayerEvent event);
    void Judge(std::span<const std::byte> payload);
    double Now() const;

    Engine::Weak<PlayerVsPlayerRoomManager> m_RoomManager;
    PlayerEventHolder m_DeathEvent;
    PlayerEventHolder m_MissionCleared;
    Engine::Weak<NetworkedPlayer> m_NetworkedPlayer;
    double m_StartTime = std::numeric_limits<double>::max();
    PlayerState m_State = PlayerState::None;
};

}  // namespace Kelvo::PVP
