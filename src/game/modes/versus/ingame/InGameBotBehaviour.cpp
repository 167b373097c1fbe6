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

int32_t InGameBotBehaviour::RemainingKillsAt(double elapsed) const {
    const auto done = std::upper_bound(m_KillTimes.begin(), m_KillTimes.end(), elapsed,
                                       [](double time, float kill) { return time < static_cast<double>(kill); });
    return m_RequiredKills - static_cast<int32_t>(done - m_KillTimes.begin());
}

}  // namespace Kelvo::PVP
