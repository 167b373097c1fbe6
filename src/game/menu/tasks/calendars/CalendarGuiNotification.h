#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/tasks/TaskBadgeGates.h"

namespace Kelvo {

class CalendarsManager;
class GuiNotificationManager;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// The login calendars whose day can be claimed today, and the mysterious calendar once it is open and today's
/// reward is still to take.
class CalendarGuiNotification final : public GuiNotification {
public:
    CalendarGuiNotification(Engine::Ref<CalendarsManager> calendars,
                            Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> mysteriousCalendar,
                            TaskBadgeGates gates, Engine::Weak<GuiNotificationManager> manager)
        : m_Calendars(std::move(calendars)),
          m_MysteriousCalendar(std::move(mysteriousCalendar)),
          m_Gates(std::move(gates)),
          m_Manager(std::move(manager)) {}
    /// Also off while the calendars' badges are locked; the count does not ask that gate.
    bool HasNotifications() const override { return m_Gates.calendarBadgesOpen() && GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnClaimed(const std::string& calendarId);
    void OnMysteriousClaimed(int32_t) { OnChanged(); }
    void OnChanged();
    bool MysteriousCalendarToClaim() const;

    Engine::Ref<CalendarsManager> m_Calendars;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_MysteriousCalendar;
    TaskBadgeGates m_Gates;
    Engine::Weak<GuiNotificationManager> m_Manager;
    bool m_Connected = false;
};

}  // namespace Kelvo
