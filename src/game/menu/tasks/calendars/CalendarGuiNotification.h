#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"
#include "game/menu/tasks/TaskBadgeGates.h"

namespace Kelvo {

class CalendarsManager;
class GuiNotificationManager;

/// The login calendars whose day can be claimed today.
class CalendarGuiNotification final : public GuiNotification {
public:
    CalendarGuiNotification(Engine::Ref<CalendarsManager> calendars, TaskBadgeGates gates,
                            Engine::Weak<GuiNotificationManager> manager)
        : m_Calendars(std::move(calendars)), m_Gates(std::move(gates)), m_Manager(std::move(manager)) {}
    /// Also off while the calendars' badges are locked; the count does not ask that gate.
    bool HasNotifications() const override { return m_Gates.calendarBadgesOpen() && GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnClaimed(const std::string& calendarId);
    void OnChanged();

    Engine::Ref<CalendarsManager> m_Calendars;
    TaskBadgeGates m_Gates;
    Engine::Weak<GuiNotificationManager> m_Manager;
    bool m_Connected = false;
};

}  // namespace Kelvo
