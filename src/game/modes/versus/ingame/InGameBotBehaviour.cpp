#include "game/modes/versus/ingame/InGameBotBehaviour.h"

#include <algorithm>

namespace Kelvo::PVP {

InGameBotBehaviour::InGameBotBehaviour(std::vector<float> killTimes, int32_t requiredKills, float fallbackSeconds)
    : m_KillTimes(std::move(killTimes)), m_RequiredKills(std::max(0, requiredKills)) {
    if (m_KillTimes.size() == static_cast<size_t>(m_RequiredKills) &&
        std::is_sorted(m_KillTimes.begin(), m_KillTimes.end()))
        return;
    m_KillTimes.clear();
    for (int32_t kill = 1; kill <= m_RequiredKills; ++kill)
        m_KillTimes.push_back(fallbackSeconds * static_cast<float>(kill));
}

int32_t InGameBotBehaviour::KillsAt(double elapsed) const {
    const auto done = std::upper_bound(m_KillTimes.begin(), m_KillTimes.end(), elapsed,
                                       [](double time, float kill) { return time < static_cast<double>(kill); });
    return static_cast<int32_t>(done - m_KillTimes.begin());
}

int32_t InGameBotBehaviour::RemainingKillsAt(double elapsed) const {
    // Each zombie sent costs the bot the time of one of its kills: its own kill times come that much later.
    const double lost = m_KillTimes.empty() ? 0 : m_Surprises * m_KillTimes.back() / m_KillTimes.size();
    return std::max(0, m_RequiredKills - KillsAt(elapsed - lost));
}

}  // namespace Kelvo::PVP
