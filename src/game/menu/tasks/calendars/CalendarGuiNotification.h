#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/menu/badges/GuiNotification.h"

namespace Kelvo {

class CalendarsManager;
class GuiNotificationManager;

/// The login calendars whose day can be claimed today.
class CalendarGuiNotification final : public GuiNotification {
public:
    CalendarGuiNotification(Engine::Ref<CalendarsManager> calendars, Engine::Weak<GuiNotificationManager> manager)
        : m_Calendars(std::move(calendars)), m_Manager(std::move(manager)) {}
    bool HasNotifications() const override { return GetNotifications() > 0; }
    int GetNotifications() const override;
    void ConnectEvents() override;
    void Dispose() override;

private:
    void OnClaimed(const std::string& calendarId);
    void OnChanged();

    Engine::Ref<CalendarsManager> m_Calendars;
    Engine::Weak<GuiNotificationManager> m_Manager;
    bool m_Connected = false;
};

}  // namespace Kelvo
