#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "framework/gui/tabs/GUITab.h"

namespace Engine {
class GameObject;
}
namespace Tarnwick::Core {
class GuiPool;
class GUIPooledGrid;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CalendarRecordData;
class CalendarsManager;
class GuiNotification;
class GuiNotificationManager;
class MysteriousCalendarGuiRecord;
namespace MysteriousCalendar {
class MysteriousCalendarManager;
}

/// The first tab of the tasks screen: a row for each of the player's login calendars, then the mysterious
/// calendar's once it is open. Only the rows in view exist, rented from the scene's pool by their kind.
class CalendarsTabGui : public Tarnwick::Core::GUIScreenTab {
public:
    static void Describe(Engine::Type<CalendarsTabGui>& type);
    void Construct(Engine::Ref<CalendarsManager> calendarsManager,
                   Engine::Ref<GuiNotificationManager> guiNotificationManager,
                   Engine::Optional<Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>> mysteriousCalendar = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool = {});

protected:
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnDisable() override;

private:
    std::vector<Engine::Ref<CalendarRecordData>> CurrentRows() const;
    bool ShowsRows(const std::vector<Engine::Ref<CalendarRecordData>>& rows) const;
    void FillRows();
    Engine::Ref<Engine::GameObject> GetItem(int index);
    void FreeItem(const Engine::Ref<Engine::GameObject>& item);
    void UpdateRecords();
    void OnNotification(Engine::Ref<GuiNotification> location);
    void OnClaimed(const std::string& calendarId);
    void OnMysteriousClaimed(int32_t) { UpdateRecords(); }

    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_NoCalendars;
    /// Fills the tab below a lone row; under more rows it would only show through them.
    Engine::Ref<Engine::GameObject> m_LoneRowBackdrop;
    std::vector<Engine::Ref<CalendarRecordData>> m_Data;
    Engine::Ref<MysteriousCalendar::MysteriousCalendarManager> m_MysteriousCalendarManager;
    Engine::Ref<CalendarsManager> m_CalendarsManager;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    bool m_Connected = false;
};

}  // namespace Kelvo
