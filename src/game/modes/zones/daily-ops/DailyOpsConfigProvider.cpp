/*
 * Reads the daily-ops tables and turns their constants into a weekly schedule and prices. The
 * constructor fetches both tables first and then builds the schedule, since GenerateLookups()
 * takes its texts from the constants. GenerateLookups() can run again on the same tables when the
 * unlock stamp changes. Each run may also replace the category order in SelectDailyOpsManager,
 * which is static and so shared beyond this object.
 */
#include "game/modes/zones/daily-ops/DailyOpsConfigProvider.h"

#include <charconv>

#include "engine/core/Log.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/model/data/core/ServerTime.h"
#include "game/model/tables/missions/DailyOpsConfig.h"
#include "game/model/tables/missions/DailyOpsConstantsConfig.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"

namespace Kelvo {

DailyOpsConfigProvider::DailyOpsConfigProvider(Tarnwick::Core::ConfigurationsModule* configurations,
                                               int64_t unlockTimestamp) {
    if (configurations) {
        m_Configs = configurations->GetConfig<DailyOpsConfig>("DailyOpsConfig");
        m_ConstantsConfig = configurations->GetConfig<DailyOpsConstantsConfig>("DailyOpsConstantsConfig");
    }
    GenerateLookups(unlockTimestamp);
}

void DailyOpsConfigProvider::GenerateLookups(int64_t unlockTimestamp) {
    using Ids = DailyOpsConstantsConfigIds;
    const auto unlockDay = static_cast<DayOfWeek>(ServerTime::GetDayFromTimestamp(unlockTimestamp));
    m_Schedule = DailyOpsSchedule(Value(static_cast<int>(Ids::Order)), Value(static_cast<int>(Ids::SaturdayDays)),
                                  Value(static_cast<int>(Ids::SundayDays)), unlockDay);
    const auto order = m_Schedule.GetElementOrderAccordingToDays();
    // An empty order leaves the shared list as it was, so screens keep their categories when the
    // constants are absent.
    if (!order.empty()) SelectDailyOpsManager::categories = order;
}

std::string DailyOpsConfigProvider::Value(int index) const {
    // A missing table or row reads as empty text, so callers need no null checks of their own.
    if (!m_ConstantsConfig) return {};
    const auto row = m_ConstantsConfig->GetRow(static_cast<DailyOpsConstantsConfigIds>(index));
    return row ? row->Value() : std::string();
}

std::string DailyOpsConfigProvider::extraWinsPurchaseArrayFromConfigs() const {
    return Value(static_cast<int>(DailyOpsConstantsConfigIds::ExtraWinsPurchaseArray));
}

std::string DailyOpsConfigProvider::unlockCategoryCostArrayFromConfigs() const {
    return Value(static_cast<int>(DailyOpsConstantsConfigIds::UnlockCategoryCost));
}

int32_t DailyOpsConfigProvider::ticketQuickWinCost() const {
    const std::string text = Value(static_cast<int>(DailyOpsConstantsConfigIds::DailyOpsQuickWinPrice));
    int32_t price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    // The whole text must be a number: "12" gives 12, but "12x" stops at the x and gives 0, as
    // does an empty text.
    if (error != std::errc() || end != text.data() + text.size()) {
        Engine::Log::Error("DailyOpsConfigProvider: the quick-win price '{}' is no number", text);
        return 0;
    }
    return price;
}

}  // namespace Kelvo
