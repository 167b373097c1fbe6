#pragma once
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/tasks/Cancellation.h"
#include "game/modes/versus/players/INetworkedPlayer.h"

namespace Kelvo::PVP {

/// A player of a match against a bot, living only on this device: the local player's own record, or the bot's,
/// which its in-game behaviour moves. The two know each other: a surprise the bot sends reaches the player after a
/// short while, one the player sends reaches the bot at once, and the bot sends when given the chance with its
/// send chance.
class FakeNetworkedPlayer : public Engine::Object, public INetworkedPlayer {
public:
    static void Describe(Engine::Type<FakeNetworkedPlayer>& type) { type.Name("Kelvo::PVP::FakeNetworkedPlayer"); }
    explicit FakeNetworkedPlayer(Engine::Ref<PlayerLobbyData> data = {}) : m_Data(std::move(data)) {}

    const Engine::Ref<PlayerLobbyData>& data() const override { return m_Data; }
    int32_t checkPointNumber() const override { return m_CheckPoints; }
    void SetCheckPointNumber(int32_t number) override { m_CheckPoints = number; }
    int32_t remainingKills() const override { return m_RemainingKills; }
    void SetRemainingKills(int32_t kills) override {
        if (kills == m_RemainingKills) return;
        m_RemainingKills = kills;
        RemainingKillsChanged.Raise(kills);
    }
    bool hasLowHp() const override { return m_HasLowHp; }
    void SetHasLowHp(bool value) override { m_HasLowHp = value; }
    double matchStartTime() const override { return m_MatchStartTime; }
    void SetMatchStartTime(double time) override { m_MatchStartTime = time; }
    bool forfeit() const override { return m_Forfeit; }
    void SetForfeit() override { m_Forfeit = true; }
    bool won() const override { return m_Won; }
    bool dead() const override { return m_Dead; }
    /// A player of this device is its own judge: its claims are granted at once.
    Engine::Task<bool> RequestWin() override {
        m_Won = true;
        co_return true;
    }
    Engine::Task<bool> RequestDeath() override {
        m_Dead = true;
        co_return true;
    }
    void SendSurpriseToOpponent() override;
    void TriggerVersusMinigameToOpponent() override;
    /// The bot has reached one of its trigger points: the other player's side is offered the send button.
    void TriggerMingameGui();

    /// The other player of the match; the bot's also knows that it is the opponent.
    void SetOther(const Engine::Ref<FakeNetworkedPlayer>& other, bool isOpponent);
    /// Ends the delayed sends still on their way, with the match.
    void Stop() {
        m_Sends.Cancel();
        m_Sends = Engine::CancellationSource();
    }

    /// The probability that this player sends when given the chance.
    float minigameChance = 0.8f;
    /// Raised on the bot's object when the player has sent it a surprise.
    Engine::Event<> FakedSurprise;

private:
    Engine::Task<> SpawnAfterADelay(float seconds, Engine::CancellationToken token);

    Engine::Ref<PlayerLobbyData> m_Data;
    Engine::Weak<FakeNetworkedPlayer> m_Other;
    bool m_IsOpponent = false;
    Engine::CancellationSource m_Sends;
    int32_t m_CheckPoints = 0;
    int32_t m_RemainingKills = 0;
    // No start agreed yet: the match stays before its start.
    double m_MatchStartTime = std::numeric_limits<double>::max();
    bool m_HasLowHp = false;
    bool m_Forfeit = false;
    bool m_Won = false;
    bool m_Dead = false;
};

}  // namespace Kelvo::PVP
