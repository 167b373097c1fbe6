#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo::PVP {

/// Makes the bot's record look like a person playing the same map: its kills follow recorded kill times of the
/// mission, counted from the match's start, and its last kill is its win.
// TODO(versus): the bot's low health, and its replay and mimic modes.
class InGameBotBehaviour : public Engine::Object {
public:
    static void Describe(Engine::Type<InGameBotBehaviour>& type) { type.Name("Kelvo::PVP::InGameBotBehaviour"); }

    /// Kill times in seconds from the start; without a recording of exactly the required kills the bot keeps
    /// an even pace of `fallbackSeconds` a kill.
    InGameBotBehaviour(std::vector<float> killTimes, int32_t requiredKills, float fallbackSeconds);

    /// The kills the bot still needs `elapsed` seconds after the start; each zombie the player sent it holds it
    /// back by the time of one of its kills. Never below 0.
    int32_t RemainingKillsAt(double elapsed) const;
    /// The kills the bot has made by `elapsed`, whatever it was sent.
    int32_t KillsAt(double elapsed) const;
    /// A zombie the player sent: one kill more for the bot.
    void AddSurprise() { ++m_Surprises; }
    int32_t requiredKills() const { return m_RequiredKills; }
    const std::vector<float>& killTimes() const { return m_KillTimes; }

private:
    std::vector<float> m_KillTimes;
    int32_t m_RequiredKills = 0;
    int32_t m_Surprises = 0;
};

}  // namespace Kelvo::PVP
