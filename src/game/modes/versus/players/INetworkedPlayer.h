#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/modes/versus/players/ReconnectState.h"

namespace Kelvo::PVP {

class PlayerLobbyData;

/// One of the two players of a versus match as the match code sees it, whether a person across the relay or the
/// bot this device plays: the profile it showed, and the record the other side follows.
class INetworkedPlayer {
public:
    virtual ~INetworkedPlayer() = default;

    virtual const Engine::Ref<PlayerLobbyData>& data() const = 0;
    /// The checkpoints the player has cleared, counted from the first along the route.
    virtual int32_t checkPointNumber() const = 0;
    virtual void SetCheckPointNumber(int32_t number) = 0;
    /// The zombies the player still has to kill.
    virtual int32_t remainingKills() const = 0;
    virtual void SetRemainingKills(int32_t kills) = 0;
    /// The player's health is below 30 percent.
    virtual bool hasLowHp() const = 0;
    virtual void SetHasLowHp(bool value) = 0;
    /// The match's start on the room's clock, in seconds.
    virtual double matchStartTime() const = 0;
    virtual void SetMatchStartTime(double time) = 0;
    /// The player gave up.
    virtual bool forfeit() const = 0;
    virtual void SetForfeit() = 0;
    /// The player's win or death claim was granted.
    virtual bool won() const = 0;
    virtual bool dead() const = 0;
    /// The claims: each ends with whether it was granted.
    virtual Engine::Task<bool> RequestWin() = 0;
    virtual Engine::Task<bool> RequestDeath() = 0;
    /// Called on the opponent's object: sends it a surprise from the local player.
    virtual void SendSurpriseToOpponent() = 0;
    /// Called on the opponent's object: the opponent may now send the local player a surprise.
    virtual void TriggerVersusMinigameToOpponent() = 0;

    /// How the player has lost and regained the connection in this match.
    const ReconnectState& reconnectState() const { return m_Reconnect; }
    /// Stores the whole state at once and tells of it.
    void SetReconnectState(const ReconnectState& state) {
        m_Reconnect = state;
        ReconnectStateChanged.Raise();
    }

    /// Raised with the new count whenever the remaining kills change.
    Engine::Event<int32_t> RemainingKillsChanged;
    /// Raised on the local player: a surprise the opponent sent is to appear.
    Engine::Event<> SpawnSurpriseFromTheOpponent;
    /// Raised on the local player: it may send the opponent a surprise now.
    Engine::Event<> TriggerVersusMinigame;
    Engine::Event<> ReconnectStateChanged;
    int32_t zombiesSent = 0;
    int32_t zombiesReceived = 0;

private:
    ReconnectState m_Reconnect;
};

}  // namespace Kelvo::PVP
