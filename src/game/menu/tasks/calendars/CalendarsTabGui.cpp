#include "game/menu/tasks/calendars/CalendarsTabGui.h"

#include "engine/scene/GameObject.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/tasks/calendars/CalendarGuiNotification.h"
#include "game/menu/tasks/calendars/CalendarGuiRecord.h"
#include "game/menu/tasks/calendars/mysterious/MysteriousCalendarGuiRecord.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/data/store/MysteriousCalendarData.h"

namespace Kelvo {

KELVO_REGISTER(CalendarsTabGui);

void CalendarsTabGui::Describe(Engine::Type<CalendarsTabGui>& type) {
    type.Name("Kelvo::CalendarsTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_Records", &CalendarsTabGui::m_Records)
        .Field("m_MysteriousRecord", &CalendarsTabGui::m_MysteriousRecord)
        .Field("m_NoCalendars", &CalendarsTabGui::m_NoCalendars);
}

void CalendarsTabGui::Construct(
    Engine::Ref<CalendarsManager> calendarsManager, Engine::Ref<GuiNotificationManager> guiNotificationManager,
    Engine::Optional<Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>> mysteriousCalendar) {
    m_MysteriousCalendarManager = std::move(mysteriousCalendar.value);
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
    for (size_t i = 0; i < m_Records.size(); ++i) {
        const auto& record = m_Records[i];
        if (!record) continue;
        record->gameObject().SetActive(i < calendars.size());
        if (i < calendars.size())
            record->Initialize(calendars[i]);
        else
            record->BeforeHide();
    }
    UpdateMysteriousRecord();
    const bool mysterious = m_MysteriousRecord && m_MysteriousRecord->gameObject().activeSelf();
    if (m_NoCalendars) m_NoCalendars->SetActive(calendars.empty() && !mysterious);
}

void CalendarsTabGui::UpdateMysteriousRecord() {
    if (!m_MysteriousRecord) return;
    const auto& manager = m_MysteriousCalendarManager;
    const bool shown = manager && manager->data() && manager->data()->isActive() && !manager->isLocked();
    m_MysteriousRecord->gameObject().SetActive(shown);
    if (shown)
        m_MysteriousRecord->Initialize();
    else
        m_MysteriousRecord->BeforeHide();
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
    if (m_MysteriousCalendarManager)
        m_MysteriousCalendarManager->Claimed.Add(this, &CalendarsTabGui::OnMysteriousClaimed);
    m_Connected = true;
}

void CalendarsTabGui::DisconnectEvents() {
    if (std::exchange(m_Connected, false)) {
        m_GuiNotificationManager->UpdateNotification.RemoveAll(this);
        if (const auto& data = m_CalendarsManager->data()) {
            data->NewCalendarWasGenerated.RemoveAll(this);
            data->CalendarRewardClaimed.RemoveAll(this);
        }
        if (m_MysteriousCalendarManager) m_MysteriousCalendarManager->Claimed.RemoveAll(this);
    }
    GUIScreenTab::DisconnectEvents();
}

void CalendarsTabGui::OnDisable() {
    GUIScreenTab::OnDisable();
    for (const auto& record : m_Records)
        if (record) record->BeforeHide();
    if (m_MysteriousRecord) m_MysteriousRecord->BeforeHide();
}

}  // namespace Kelvo
