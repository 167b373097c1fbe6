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
class MysteriousCalendarGuiRecord;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// The first tab of the tasks screen: a row for each of the player's login calendars, then the mysterious
/// calendar's once it is open.
class CalendarsTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<CalendarsTabGui>& type);
    void Construct(
        Engine::Ref<CalendarsManager> calendarsManager, Engine::Ref<GuiNotificationManager> guiNotificationManager,
        Engine::Optional<Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>> mysteriousCalendar = {});

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;

private:
    void UpdateRecords();
    void OnNotification(Engine::Ref<GuiNotification> location);
    void OnClaimed(const std::string& calendarId);
    void OnMysteriousClaimed(int32_t) { UpdateRecords(); }
    void UpdateMysteriousRecord();

    std::vector<Engine::Ref<CalendarGuiRecord>> m_Records;
    Engine::Ref<MysteriousCalendarGuiRecord> m_MysteriousRecord;
    Engine::Ref<Engine::GameObject> m_NoCalendars;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_MysteriousCalendarManager;
    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    bool m_Connected = false;
};

}  // namespace Kelvo
