#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class GameObject;
}

namespace Kelvo {

class CalendarGuiRecord;
class CalendarsManager;
class GuiNotification;
class GuiNotificationManager;

/// The first tab of the tasks screen: a row for each of the player's login calendars.
class CalendarsTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<CalendarsTabGui>& type);
    void Construct(Engine::Ref<CalendarsManager> calendarsManager,
                   Engine::Ref<GuiNotificationManager> guiNotificationManager);

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;

private:
    void UpdateRecords();
    void OnNotification(Engine::Ref<GuiNotification> location);
    void OnClaimed(const std::string& calendarId);

    std::vector<Engine::Ref<CalendarGuiRecord>> m_Records;
    Engine::Ref<Engine::GameObject> m_NoCalendars;
    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    bool m_Connected = false;
};

}  // namespace Kelvo
