#pragma once
#include <string>

#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class LocalizationModule;
}

namespace Kelvo {

class DailyOpsManager;

/// The schedule as the daily-ops screens word it: a category's state, its weekdays and today's element.
class DailyOpsGui {
public:
    /// `Locked` means the category opens neither today nor tomorrow; it says nothing of single operations.
    enum class DailyOpState { ActiveTomorrow = 0, ActiveToday = 1, Locked = 2 };

    static DailyOpState GetCategoryState(const DailyOpsManager& manager, ElementType type);
    /// The category's weekdays by name, joined by ", ".
    static std::string GetActiveDays(const DailyOpsManager& manager, const Tarnwick::Core::LocalizationModule* texts,
                                     ElementType type);
    /// The first element open today; Toxic when none is.
    static ElementType GetTodayElement(const DailyOpsManager& manager);
    /// The translation id of a weekday's name.
    static std::string GetDayLocalizationName(int32_t day);
    /// A countdown's wording by the state: "starts in" for tomorrow, "ends in" otherwise.
    /// The missions screen's countdown: the start of a category open tomorrow, and for one open today its renewal
    /// when the schedule opens it again tomorrow, else its end.
    static const char* MissionsCountdownId(DailyOpState state, bool openTomorrow);
    static std::string CountdownText(const Tarnwick::Core::LocalizationModule* texts, DailyOpState state,
                                     int32_t seconds);
    /// The wins a category has left today of its daily three, in red once none is left.
    static std::string RemainingWinsText(const Tarnwick::Core::LocalizationModule& texts, int32_t wins);
    /// The translation id of a daily op's difficulty by its number in the category's ladder.
    static std::string difficultyDailyOp(int32_t number);
};

}  // namespace Kelvo
