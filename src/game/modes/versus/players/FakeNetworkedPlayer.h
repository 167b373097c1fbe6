#pragma once
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "game/modes/versus/players/INetworkedPlayer.h"

namespace Kelvo::PVP {

/// A player of a match against a bot, living only on this device: the local player's own record, or the bot's,
/// which its in-game behaviour moves.
class FakeNetworkedPlayer : public Engine::Object, public INetworkedPlayer {
public:
    static void Describe(Engine::Type<FakeNetworkedPlayer>& type) { type.Name("Kelvo::PVP::FakeNetworkedPlayer"); }
    explicit FakeNetworkedPlayer(Engine::Ref<PlayerLobbyData> data = {}) : m_Data(std::move(data)) {}

    const Engine::Ref<PlayerLobbyData>& data() const override { return m_Data; }
    int32_t remainingKills() const override { return m_RemainingKills; }
    void SetRemainingKills(int32_t kills) override {
        if (kills == m_RemainingKills) return;
        m_RemainingKills = kills;
        RemainingKillsChanged.Raise(kills);
    }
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

private:
    Engine::Ref<PlayerLobbyData> m_Data;
    int32_t m_RemainingKills = 0;
    // No start agreed yet: the match stays before its start.
    double m_MatchStartTime = std::numeric_limits<double>::max();
    bool m_Forfeit = false;
    bool m_Won = false;
    bool m_Dead = false;
};

}  // namespace Kelvo::PVP
