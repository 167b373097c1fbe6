/*
 * Turns the configured texts into two maps that mirror each other, from day to categories and from
 * category to days. The constructor parses the weekend lists, derives from them and the unlock day
 * how far the order is turned, and then deals the categories. Weekdays are filled before the
 * weekend, because weekend days copy what is already dealt. A text that is no JSON list is logged
 * and counts as empty, so the queries also cope with days and categories that have no entry.
 */
#include "game/model/zones/DailyOpsSchedule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/JsonSerializer.h"
#include "game/model/parsing/ConfigParsing.h"

namespace Kelvo {

namespace {

/// A remainder that stays in [0, divisor), so that an offset of -1 turns the order by divisor - 1.
int32_t Wrap(int32_t value, int32_t divisor) { return ((value % divisor) + divisor) % divisor; }

// Empty text gives an empty list without a log entry; only text that fails to parse is logged.
std::vector<std::string> Names(const std::string& text) {
    if (text.empty()) return {};
    try {
        return Engine::JsonSerializer::FromText<std::vector<std::string>>(text);
    } catch (const std::exception& error) {
        Engine::Log::Error("DailyOpsSchedule: '{}' is not a list of names ({})", text, error.what());
        return {};
    }
}

template <class T>
void AddOnce(std::vector<T>& list, T value) {
    // Appending keeps the order of first insertion, so the front of a day's list stays the first
    // category dealt to it.
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

DailyOpsSchedule::DailyOpsSchedule(const std::string& order, const std::string& saturdayDays,
                                   const std::string& sundayDays, DayOfWeek unlockDay) {
    const auto saturday = ConvertFromConfigToDays(saturdayDays);
    const auto sunday = ConvertFromConfigToDays(sundayDays);
    FillDictionaries(ConvertFromConfigToElements(order), saturday, sunday,
                     GetInvertedIndexForOrder(unlockDay, saturday, sunday));
}

bool DailyOpsSchedule::IsCategoryActive(ElementType type, DayOfWeek day) const {
    const auto found = m_ActiveCategoriesPerDay.find(day);
    return found != m_ActiveCategoriesPerDay.end() &&
           std::find(found->second.begin(), found->second.end(), type) != found->second.end();
}

// The pointer leads into this schedule's own map, so it must not be kept longer than the schedule.
const std::vector<DayOfWeek>* DailyOpsSchedule::GetDaysForCategory(ElementType type) const {
    const auto found = m_ActiveDaysPerCategory.find(type);
    return found == m_ActiveDaysPerCategory.end() ? nullptr : &found->second;
}

std::vector<ElementType> DailyOpsSchedule::GetElementOrderAccordingToDays() const {
    std::vector<ElementType> order;
    for (int32_t day = 1; day <= 5; ++day) {
        const auto found = m_ActiveCategoriesPerDay.find(static_cast<DayOfWeek>(day));
        // Monday to Friday are filled together or not at all, so the result has five entries or
        // none.
        if (found != m_ActiveCategoriesPerDay.end() && !found->second.empty()) order.push_back(found->second.front());
    }
    return order;
}

DayOfWeek DailyOpsSchedule::ConvertIndexToDayOfWeek(int32_t index) {
    // The enum counts from Sunday as 0: index 0 gives Monday (1), and index 6 wraps from 7 to
    // Sunday (0).
    return static_cast<DayOfWeek>(Wrap(index + 1, 7));
}

// Adding 6 steps back one day modulo 7: Monday (1) gives 0 and Sunday (0) gives 6.
int32_t DailyOpsSchedule::ConvertDayToIndex(DayOfWeek day) { return Wrap(static_cast<int32_t>(day) + 6, 7); }

int32_t DailyOpsSchedule::GetInvertedIndexForOrder(DayOfWeek unlockDay, const std::vector<DayOfWeek>& saturdayDays,
                                                   const std::vector<DayOfWeek>& sundayDays) {
    int32_t index = ConvertDayToIndex(unlockDay);
    // Saturday borrows the index of the first day it repeats. If that day is Sunday, the index
    // becomes 6 and the Sunday rule below takes over. With nothing to repeat, 5 is a full turn, so
    // Monday gets the first category.
    if (index == 5) {
        if (saturdayDays.empty()) return 5;
        index = ConvertDayToIndex(saturdayDays.front());
    }
    // For Tuesday (index 1) the offset is 4, and `FillDictionaries` then reads entry (4 + 2 - 1)
    // mod 5 = 0 for Tuesday, the first category.
    if (index != 6) return 5 - index;
    // An offset of 3 puts the first category on Wednesday, as (3 + 3 - 1) mod 5 is 0.
    if (sundayDays.empty()) return 3;
    return 5 - ConvertDayToIndex(sundayDays.front());
}

std::vector<ElementType> DailyOpsSchedule::ConvertFromConfigToElements(const std::string& text) {
    std::vector<ElementType> elements;
    for (const std::string& name : Names(text)) elements.push_back(ConfigParsing::GetDamageType(name, true));
    return elements;
}

std::vector<DayOfWeek> DailyOpsSchedule::ConvertFromConfigToDays(const std::string& text) {
    std::vector<DayOfWeek> days;
    for (const std::string& name : Names(text)) {
        DayOfWeek day = DayOfWeek::Monday;
        // A name the parser refuses is dropped, so the list can be shorter than the text; the
        // Monday above is only a starting value.
        if (ConfigParsing::GetDayOfWeek(name, day)) days.push_back(day);
    }
    return days;
}

int32_t DailyOpsSchedule::PriceAt(const std::string& prices, int32_t index) {
    std::vector<int32_t> list;
    try {
        if (!prices.empty()) list = Engine::JsonSerializer::FromText<std::vector<int32_t>>(prices);
    } catch (const std::exception& error) {
        Engine::Log::Error("DailyOpsSchedule: '{}' is not a list of prices ({})", prices, error.what());
    }
    if (list.empty()) return 0;
    // Negative indexes are raised to 0 before the cast, which would otherwise turn them into huge
    // ones and pick the last price. For [10, 20, 30], index -1 gives 10 and index 7 gives 30.
    return list[std::clamp<size_t>(static_cast<size_t>(std::max(0, index)), 0, list.size() - 1)];
}

void DailyOpsSchedule::FillDictionaries(const std::vector<ElementType>& order,
                                        const std::vector<DayOfWeek>& saturdayDays,
                                        const std::vector<DayOfWeek>& sundayDays, int32_t offset) {
    // A short order leaves both maps empty, the weekend included. Entries after the fifth are not
    // used.
    if (order.size() < 5) {
        Engine::Log::Error("DailyOpsSchedule: the order names {} categories, five are needed", order.size());
        return;
    }
    // For a Wednesday unlock the offset is 3, so Monday to Friday take entries 3, 4, 0, 1 and 2.
    for (int32_t day = 1; day <= 5; ++day)
        AddToDictionaries(static_cast<DayOfWeek>(day), order[static_cast<size_t>(Wrap(offset + day - 1, 5))]);
    // Saturday is filled before Sunday, so Sunday can repeat Saturday, though only its first
    // category. Saturday naming Sunday finds nothing yet and adds nothing.
    for (const auto& [weekend, repeats] :
         {std::pair{DayOfWeek::Saturday, &saturdayDays}, std::pair{DayOfWeek::Sunday, &sundayDays}})
        for (DayOfWeek repeated : *repeats) {
            const auto found = m_ActiveCategoriesPerDay.find(repeated);
            if (found != m_ActiveCategoriesPerDay.end() && !found->second.empty())
                AddToDictionaries(weekend, found->second.front());
        }
}

// Both maps are written here together, which keeps them in step; a repeated pair changes neither.
void DailyOpsSchedule::AddToDictionaries(DayOfWeek day, ElementType element) {
    AddOnce(m_ActiveDaysPerCategory[element], day);
    AddOnce(m_ActiveCategoriesPerDay[day], element);
}

}  // namespace Kelvo
