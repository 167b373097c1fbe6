#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/tasks/Task.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/players/PlayerState.h"

namespace Kelvo::PVP {

class PlayerNetworkBehaviour;

/// A player of a match against a person, as the rest of the game sees it: the local player's setters go to the
/// host through the bound behaviour, and the opponent's values follow the behaviour's synchronised ones at every
/// `Tick`. It also makes the player's end claims and relays surprises to the opponent.
class NetworkedPlayer : public Engine::Object, public INetworkedPlayer {
public:
    static void Describe(Engine::Type<NetworkedPlayer>& type) { type.Name("Kelvo::PVP::NetworkedPlayer"); }
    explicit NetworkedPlayer(Engine::Ref<PlayerLobbyData> data = {}) : m_Data(std::move(data)) {}

    /// Binds the player and its behaviour to each other.
    void Init(const Engine::Ref<PlayerNetworkBehaviour>& behaviour);
    /// The other player of the match, whose behaviour the claims name.
    void SetOpponent(const Engine::Ref<NetworkedPlayer>& opponent) { m_Opponent = opponent; }
    Engine::Ref<PlayerNetworkBehaviour> networkBehaviour() const;

    const Engine::Ref<PlayerLobbyData>& data() const override { return m_Data; }
    void SetData(Engine::Ref<PlayerLobbyData> data) { m_Data = std::move(data); }
    int32_t remainingKills() const override { return m_RemainingKills; }
    void SetRemainingKills(int32_t kills) override;
    /// Has effect on the host only, which syncs it to every client; 0 without a behaviour.
    double matchStartTime() const override;
    void SetMatchStartTime(double time) override;
    bool forfeit() const override { return m_Forfeit; }
    void SetForfeit() override;
    int32_t checkPointNumber() const override { return m_Checkpoints; }
    void SetCheckPointNumber(int32_t number) override;
    bool hasLowHp() const override { return m_HasLowHp; }
    void SetHasLowHp(bool value) override;
    PlayerState state() const { return m_State; }
    void SetState(PlayerState state);
    /// The verdicts of this player's claims; false until they came.
    bool won() const override;
    bool dead() const override;

    /// The claims: ends once the verdict came, which `won` and `dead` then read.
    Engine::Task<bool> RequestWin() override;
    Engine::Task<bool> RequestDeath() override;
    /// Called on the opponent's object: the opponent's own game spawns the surprise or starts the mini-game.
    void SendSurpriseToOpponent() override;
    void TriggerVersusMinigameToOpponent() override;
    void RaiseSpawnSurpriseEvent();
    void RaiseSendZombieTrigger();
    /// Sends the owned player's values and claims again, after a reconnect.
    void ReSync();
    /// Copies what the host synchronised; for the opponent, all of it, for the local player its forfeit.
    void Tick();

    Engine::Event<PlayerState> StateChanged;

private:
    Engine::Task<bool> Claim(bool win);
    void ChangeState(PlayerState state);

    Engine::Ref<PlayerLobbyData> m_Data;
    Engine::Weak<PlayerNetworkBehaviour> m_Behaviour;
    Engine::Weak<NetworkedPlayer> m_Opponent;
    int32_t m_RemainingKills = 0;
    int32_t m_Checkpoints = 0;
    bool m_HasLowHp = false;
    bool m_Forfeit = false;
    bool m_WinRequested = false;
    bool m_DeathRequested = false;
    PlayerState m_State = PlayerState::None;
};

}  // namespace Kelvo::PVP
