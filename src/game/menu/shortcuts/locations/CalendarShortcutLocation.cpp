/*
 * Finds the calendars that give a card: one lookup walks the login calendars, the other the reward
 * groups of the mysterious calendar, and each returns at most one location. Availability goes into
 * the sorting number once, in the constructor. The login place also keeps it as a flag, while the
 * mysterious one asks its manager again on each fullAlpha() call, so its look can change after its
 * number is set.
 */
#include "game/menu/shortcuts/locations/CalendarShortcutLocation.h"

#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/presets/KelvoColors.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/calendars/mysterious/CalendarReward.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/calendars/mysterious/MysteriousCalendarState.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/data/store/MysteriousCalendarData.h"

namespace Kelvo {

using MysteriousCalendar::MysteriousCalendarManager;
using MysteriousCalendar::MysteriousCalendarState;

KELVO_REGISTER(CalendarShortcutLocation);
KELVO_REGISTER(MysteriousCalendarShortcutLocation);

std::vector<Engine::Ref<ShortcutLocation>> CalendarShortcutLocation::GetLocations(const CalendarsManager& calendars,
                                                                                  const std::string& cardId) {
    if (!calendars.data()) return {};
    for (const auto& calendar : calendars.data()->calendars()) {
        // Filled in by ContainsCardReward and reset for each calendar, so no value carries over to
        // the next. The first calendar with the card wins, even if a later one gives it today.
        bool isToday = false;
        if (calendar && calendar->ContainsCardReward(cardId, isToday))
            return {Engine::New<CalendarShortcutLocation>(calendar, isToday)};
    }
    return {};
}

CalendarShortcutLocation::CalendarShortcutLocation(Engine::Ref<Calendar> calendar, bool isTodayReward)
    : m_IsTodayReward(isTodayReward), m_Calendar(std::move(calendar)) {
    SetSortingNumber(CALENDAR_OFFSET + (isTodayReward ? 0 : NOT_AVAILABLE_NUMBER));
}

Engine::Color CalendarShortcutLocation::glowColor() const { return KelvoColors::azureGlow().WithAlpha(0.5f); }

std::optional<std::string> CalendarShortcutLocation::Title(const Tarnwick::Core::LocalizationModule&) const {
    return m_Calendar->calendarName();
}

std::vector<Engine::Ref<ShortcutLocation>> MysteriousCalendarShortcutLocation::GetLocations(
    const Engine::Ref<MysteriousCalendarManager>& calendar, const std::string& cardId) {
    // A null manager is accepted here and gives no place. The constructor and fullAlpha() use the
    // manager without a test, so this check has to come first.
    if (!calendar || calendar->isLocked() || !calendar->data()) return {};
    // One hit is enough, since the place stands for the whole calendar and not for a single
    // reward.
    for (const auto& group : calendar->data()->infoRewards())
        for (const auto& reward : group)
            if (reward && HoldsCard({reward->gameReward}, cardId))
                return {Engine::New<MysteriousCalendarShortcutLocation>(calendar)};
    return {};
}

MysteriousCalendarShortcutLocation::MysteriousCalendarShortcutLocation(Engine::Ref<MysteriousCalendarManager> calendar)
    : m_MysteriousCalendarManager(std::move(calendar)) {
    // fullAlpha() reads the manager, which the initializer list has already set. Called from a
    // constructor, it resolves to this class's version even when a derived object is being built.
    SetSortingNumber(MYSTERIOUS_CALENDAR_OFFSET + (fullAlpha() ? 0 : NOT_AVAILABLE_NUMBER));
}

bool MysteriousCalendarShortcutLocation::fullAlpha() const {
    return m_MysteriousCalendarManager->currentState() != MysteriousCalendarState::Claimed;
}

Engine::Color MysteriousCalendarShortcutLocation::glowColor() const { return KelvoColors::mysteriousCalendarYellow(); }

std::optional<std::string> MysteriousCalendarShortcutLocation::Title(
    const Tarnwick::Core::LocalizationModule& localization) const {
    return localization.Localize("ID_MysteriousCalendar");
}

}  // namespace Kelvo
