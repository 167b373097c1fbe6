#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/model/parsing/ConfigEnums.h"
#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// The weekly schedule of the daily operations: which element categories each weekday opens. It is anchored on
/// the weekday the mode was unlocked, so that the first category of the order opens on that day and the next ones
/// on the following weekdays; Saturday and Sunday repeat the categories of chosen weekdays. The client and the
/// server read the same constants through it.
class DailyOpsSchedule {
public:
    /// The texts are the constants' JSON arrays: element names, and three-letter weekday names for each weekend day.
    DailyOpsSchedule(const std::string& order, const std::string& saturdayDays, const std::string& sundayDays,
                     DayOfWeek unlockDay);
    DailyOpsSchedule() = default;

    bool IsCategoryActive(ElementType type, DayOfWeek day) const;
    /// The weekdays the category opens on, in the order they were dealt; null for a category that has none.
    const std::vector<DayOfWeek>* GetDaysForCategory(ElementType type) const;
    /// The first category of Monday to Friday, in that order: the order in which screens list them.
    std::vector<ElementType> GetElementOrderAccordingToDays() const;

    /// Monday-first index to weekday, and back (Monday 0 to Sunday 6).
    static DayOfWeek ConvertIndexToDayOfWeek(int32_t index);
    static int32_t ConvertDayToIndex(DayOfWeek day);
    /// How far the order is turned for an unlock on that weekday; a weekend unlock counts as one on the first
    /// weekday it repeats.
    static int32_t GetInvertedIndexForOrder(DayOfWeek unlockDay, const std::vector<DayOfWeek>& saturdayDays,
                                            const std::vector<DayOfWeek>& sundayDays);
    static std::vector<ElementType> ConvertFromConfigToElements(const std::string& text);
    static std::vector<DayOfWeek> ConvertFromConfigToDays(const std::string& text);
    /// The entry of a JSON integer array at `index`, clamped into it; 0 for an empty or unreadable array.
    static int32_t PriceAt(const std::string& prices, int32_t index);

private:
    void FillDictionaries(const std::vector<ElementType>& order, const std::vector<DayOfWeek>& saturdayDays,
                          const std::vector<DayOfWeek>& sundayDays, int32_t offset);
    void AddToDictionaries(DayOfWeek day, ElementType element);

    std::map<DayOfWeek, std::vector<ElementType>> m_ActiveCategoriesPerDay;
    std::map<ElementType, std::vector<DayOfWeek>> m_ActiveDaysPerCategory;
};

}  // namespace Kelvo
