#pragma once
#include <string>

#include "game/model/tables/alliance/TitanMissionsConfig.h"

namespace TitanTests {

/// A row of "TitanMissionsConfig" for a titan map, as the sheet would give it.
inline Kelvo::TitanMissionsConfigRow TitanRow(const std::string& sceneName, const std::string& scenarios = "",
                                              const std::string& type = "IronSkin", int32_t timeLimit = 0) {
    Kelvo::TitanMissionsConfigRow row;
    row.Deserialize({{"missionId", "titan1"},
                     {"Type", type},
                     {"levelMission", "1"},
                     {"sceneName", sceneName},
                     {"scenarioName", scenarios},
                     {"heroType", "Assault"},
                     {"timeLimit", std::to_string(timeLimit)},
                     {"enemyMovementBonusFromPlayer", "0"}});
    return row;
}

}  // namespace TitanTests
