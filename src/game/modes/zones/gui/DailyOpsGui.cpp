/*
 * Turns the daily-ops schedule of DailyOpsManager into states, names and texts for the screens.
 * The functions are static and keep nothing between calls, so an answer depends on the arguments
 * and on what the manager reports at that moment. GetCategoryState decides the state, and the two
 * countdown functions choose their wording from it.
 */
#include "game/modes/zones/gui/DailyOpsGui.h"

#include <algorithm>
#include <array>

#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/menu/presets/PresetGui.h"
#include "game/model/data/progression/DailyOpsData.h"
#include "game/modes/zones/daily-ops/DailyOpMission.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"

namespace Kelvo {

DailyOpsGui::DailyOpState DailyOpsGui::GetCategoryState(const DailyOpsManager& manager, ElementType type) {
    // Today is asked first, so a category open on both days counts as ActiveToday;
    // MissionsCountdownId learns about tomorrow through its own flag.
    if (manager.IsCategoryActiveToday(type)) return DailyOpState::ActiveToday;
    if (manager.IsCategoryActiveTomorrow(type)) return DailyOpState::ActiveTomorrow;
    return DailyOpState::Locked;
}

std::string DailyOpsGui::GetDayLocalizationName(int32_t day) {
    static constexpr std::array<const char*, 7> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                          "Thursday", "Friday", "Saturday"};
    // A C++ remainder keeps the sign, so 7 is added before the second one: day -1 gives 6,
    // Saturday, and day 7 gives 0, Sunday.
    return DayOfWeekGui::GetLocalizationName(kNames[static_cast<size_t>(((day % 7) + 7) % 7)]);
}

std::string DailyOpsGui::GetActiveDays(const DailyOpsManager& manager, const Tarnwick::Core::LocalizationModule* texts,
                                       ElementType type) {
    std::string line;
    for (DayOfWeek day : manager.GetActiveDays(type)) {
        if (!line.empty()) line += ", ";
        const std::string id = GetDayLocalizationName(static_cast<int32_t>(day));
        // Without a localization module the raw id goes into the list.
        line += texts ? texts->Localize(id) : id;
    }
    return line;
}

ElementType DailyOpsGui::GetTodayElement(const DailyOpsManager& manager) {
    // The order of this list breaks ties: with Toxic and Nuclear both open, Toxic is returned.
    for (ElementType type :
         {ElementType::Kinetic, ElementType::Toxic, ElementType::Magnetic, ElementType::Nuclear, ElementType::Electric})
        if (manager.IsCategoryActiveToday(type)) return type;
    return ElementType::Toxic;
}

const char* DailyOpsGui::MissionsCountdownId(DailyOpState state, bool openTomorrow) {
    // Locked would share the wording of today; DailyOpsMissionsScreen::Update filters it out
    // before asking.
    if (state == DailyOpState::ActiveTomorrow) return "ID_StartsInX";
    return openTomorrow ? "ID_ResetsInX" : "ID_EndsInX";
}

std::string DailyOpsGui::CountdownText(const Tarnwick::Core::LocalizationModule* texts, DailyOpState state,
                                       int32_t seconds) {
    const std::string id = state == DailyOpState::ActiveTomorrow ? "ID_OpStartsInX" : "ID_OpEndsInX";
    if (!texts) return id;
    return texts->LocalizeFormat(id, {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *texts)});
}

std::string DailyOpsGui::RemainingWinsText(const Tarnwick::Core::LocalizationModule& texts, int32_t wins) {
    // A negative count is shown as 0, and therefore in red.
    const int32_t left = std::max(0, wins);
    return texts.LocalizeFormat("ID_WinsRemainingXY",
                                {left > 0 ? KelvoColors::azureString() : KelvoColors::redString(),
                                 Tarnwick::Core::NumberFormatting::Format(left),
                                 Tarnwick::Core::NumberFormatting::Format(DailyOpsData::MAX_WINS_IN_CATEGORY)});
}

// Numbers start at 1: 1 gives Easy, and so do 0 and anything below.
std::string DailyOpsGui::difficultyDailyOp(int32_t number) {
    static constexpr std::array<const char*, DailyOpMission::MAX_NUMBER> kIds = {
        "ID_DifficultyEasy", "ID_DifficultyNormal", "ID_DifficultyHard", "ID_DifficultyBrutal", "ID_DifficultyInsane"};
    // Beyond the ladder the hardest name holds.
    return kIds[static_cast<size_t>(std::clamp(number, 1, DailyOpMission::MAX_NUMBER) - 1)];
}

}  // namespace Kelvo
