/*
 * Lists a run's downloads and, once the weakly held mission service is gone, falls back to the map
 * key, plus the full level name if it has a dash.
 */
#include "game/modes/arena/ArenaMissionBase.h"

#include "game/modes/missions/MissionManager.h"

namespace Kelvo {

std::vector<std::string> ArenaMissionBase::CollectAssets() const {
    if (const auto missions = m_Missions.Lock()) return missions->SubstitutedMissionKeys(*this);
    std::vector<std::string> keys{levelName()};
    if (const std::string scenario = scenarioName(); !scenario.empty()) keys.push_back(scenario);
    return keys;
}

}  // namespace Kelvo
