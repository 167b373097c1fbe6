#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/menu/shortcuts/locations/ShortcutLocation.h"

namespace Kelvo {

class Calendar;
class CalendarsManager;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// The first login calendar that gives the card, full while today's reward is the card and can still be claimed.
class CalendarShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<CalendarShortcutLocation>& type) {
        type.Name("Kelvo::CalendarShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(const CalendarsManager& calendars,
                                                                   const std::string& cardId);

    CalendarShortcutLocation(Engine::Ref<Calendar> calendar, bool isTodayReward);

    const Engine::Ref<Calendar>& calendar() const { return m_Calendar; }
    bool fullAlpha() const override { return m_IsTodayReward; }
    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-calendar-icon"; }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    bool m_IsTodayReward;
    Engine::Ref<Calendar> m_Calendar;
};

/// The mysterious calendar, while it is open and one of its reward groups holds the card; dimmed once today's roll is
/// taken.
class MysteriousCalendarShortcutLocation : public ShortcutLocation {
public:
    static void Describe(Engine::Type<MysteriousCalendarShortcutLocation>& type) {
        type.Name("Kelvo::MysteriousCalendarShortcutLocation").Base<ShortcutLocation>();
    }
    static std::vector<Engine::Ref<ShortcutLocation>> GetLocations(
        const Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>& calendar, const std::string& cardId);

    explicit MysteriousCalendarShortcutLocation(Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> calendar);

    bool fullAlpha() const override;
    Engine::Color glowColor() const override;
    std::string spriteName() const override { return "kelvo-menu-shortcuts-mysterious-calendar-icon"; }
    std::optional<std::string> Title(const Tarnwick::Core::LocalizationModule& localization) const override;

private:
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_MysteriousCalendarManager;
};

}  // namespace Kelvo
