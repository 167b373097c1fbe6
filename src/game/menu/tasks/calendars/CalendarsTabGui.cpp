#include "game/menu/tasks/calendars/CalendarsTabGui.h"

#include "engine/scene/GameObject.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/tasks/calendars/CalendarGuiNotification.h"
#include "game/menu/tasks/calendars/CalendarGuiRecord.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/data/store/CalendarsData.h"

namespace Kelvo {

KELVO_REGISTER(CalendarsTabGui);

void CalendarsTabGui::Describe(Engine::Type<CalendarsTabGui>& type) {
    type.Name("Kelvo::CalendarsTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_Records", &CalendarsTabGui::m_Records)
        .Field("m_NoCalendars", &CalendarsTabGui::m_NoCalendars);
}

void CalendarsTabGui::Construct(Engine::Ref<CalendarsManager> calendarsManager,
                                Engine::Ref<GuiNotificationManager> guiNotificationManager) {
    m_CalendarsManager = std::move(calendarsManager);
    m_GuiNotificationManager = std::move(guiNotificationManager);
}

void CalendarsTabGui::Initialize() {
    GUIScreenTab::Initialize();
    UpdateRecords();
}

void CalendarsTabGui::UpdateRecords() {
    const auto& data = m_CalendarsManager->data();
    static const std::vector<Engine::Ref<Calendar>> none;
    const auto& calendars = data ? data->calendars() : none;
    // TODO(calendars): the slot-machine calendar's row follows the calendars once it opens.
    for (size_t i = 0; i < m_Records.size(); ++i) {
        const auto& record = m_Records[i];
        if (!record) continue;
        record->gameObject().SetActive(i < calendars.size());
        if (i < calendars.size())
            record->Initialize(calendars[i]);
        else
            record->BeforeHide();
    }
    if (m_NoCalendars) m_NoCalendars->SetActive(calendars.empty());
}

void CalendarsTabGui::OnNotification(Engine::Ref<GuiNotification> location) {
    const GuiNotification* kind = location.get();
    if (!kind || typeid(*kind) == typeid(CalendarGuiNotification)) UpdateRecords();
}

void CalendarsTabGui::OnClaimed(const std::string&) { UpdateRecords(); }

void CalendarsTabGui::ConnectEvents() {
    GUIScreenTab::ConnectEvents();
    m_GuiNotificationManager->UpdateNotification.Add(this, &CalendarsTabGui::OnNotification);
    if (const auto& data = m_CalendarsManager->data()) {
        data->NewCalendarWasGenerated.Add(this, &CalendarsTabGui::UpdateRecords);
        data->CalendarRewardClaimed.Add(this, &CalendarsTabGui::OnClaimed);
    }
    m_Connected = true;
}

void CalendarsTabGui::DisconnectEvents() {
    if (std::exchange(m_Connected, false)) {
        m_GuiNotificationManager->UpdateNotification.RemoveAll(this);
        if (const auto& data = m_CalendarsManager->data()) {
            data->NewCalendarWasGenerated.RemoveAll(this);
            data->CalendarRewardClaimed.RemoveAll(this);
        }
    }
    GUIScreenTab::DisconnectEvents();
}

void CalendarsTabGui::OnDisable() {
    GUIScreenTab::OnDisable();
    for (const auto& record : m_Records)
        if (record) record->BeforeHide();
}

}  // namespace Kelvo
