#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/model/zones/DailyOpsSchedule.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class DailyOpsConfig;
class DailyOpsConstantsConfig;

/// The two daily-ops tables as the mode reads them: the weekly schedule, anchored on the day the mode was
/// unlocked, and the price constants. A new one is made after each player-data load, so a changed table takes
/// effect then; every build also gives the screens their order of categories.
class DailyOpsConfigProvider : public Engine::Object {
public:
    DailyOpsConfigProvider(Tarnwick::Core::ConfigurationsModule* configurations, int64_t unlockTimestamp);

    /// Builds the schedule again from an unlock stamp (seconds, already shifted into the game's day).
    void GenerateLookups(int64_t unlockTimestamp);

    bool IsCategoryActive(ElementType type, DayOfWeek day) const { return m_Schedule.IsCategoryActive(type, day); }
    const std::vector<DayOfWeek>* GetDaysForCategory(ElementType type) const {
        return m_Schedule.GetDaysForCategory(type);
    }
    const Engine::Ref<DailyOpsConfig>& configs() const { return m_Configs; }
    std::string extraWinsPurchaseArrayFromConfigs() const;
    std::string unlockCategoryCostArrayFromConfigs() const;
    /// Quick-win tickets spent for one win; 0 when the table's value does not read.
    int32_t ticketQuickWinCost() const;

private:
    std::string Value(int index) const;

    Engine::Ref<DailyOpsConfig> m_Configs;
    Engine::Ref<DailyOpsConstantsConfig> m_ConstantsConfig;
    DailyOpsSchedule m_Schedule;
};

}  // namespace Kelvo
