/*
 * Counts the calendars with something to claim for a menu badge and tells the badge manager when
 * that count may have changed. GetNotifications works the number out afresh on each call, so the
 * events carry no total: the claim handlers and the new-calendar event all end in OnChanged, which
 * just hands this object to the manager.
 */
#include "game/menu/tasks/calendars/CalendarGuiNotification.h"

#include "game/menu/badges/GuiNotificationManager.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/calendars/mysterious/MysteriousCalendarManager.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/data/store/MysteriousCalendarData.h"

namespace Kelvo {

bool CalendarGuiNotification::MysteriousCalendarToClaim() const {
    const auto& data = m_MysteriousCalendar ? m_MysteriousCalendar->data() : nullptr;
    return data && data->isActive() && data->hasNotification() && !m_MysteriousCalendar->isLocked();
}

int CalendarGuiNotification::GetNotifications() const {
    const auto data = m_Calendars ? m_Calendars->data() : nullptr;
    // Missing data or unfinished tutorials give 0, even with a mysterious reward waiting.
    // Otherwise two notifying calendars and an open mysterious one give 3.
    if (!data || !m_Gates.tutorialsComplete()) return 0;
    int count = MysteriousCalendarToClaim() ? 1 : 0;
    for (const auto& calendar : data->calendars())
        if (calendar->hasNotification()) ++count;
    return count;
}

void CalendarGuiNotification::ConnectEvents() {
    const auto data = m_Calendars ? m_Calendars->data() : nullptr;
    if (!data) return;
    data->CalendarRewardClaimed.Add(this, &CalendarGuiNotification::OnClaimed);
    data->NewCalendarWasGenerated.Add(this, &CalendarGuiNotification::OnChanged);
    if (m_MysteriousCalendar) m_MysteriousCalendar->Claimed.Add(this, &CalendarGuiNotification::OnMysteriousClaimed);
    m_Connected = true;
}

void CalendarGuiNotification::Dispose() {
    GuiNotification::Dispose();
    const auto data = m_Calendars ? m_Calendars->data() : nullptr;
    // The exchange makes a second Dispose, or one without ConnectEvents before it, leave the
    // events alone.
    if (!std::exchange(m_Connected, false) || !data) return;
    data->CalendarRewardClaimed.RemoveAll(this);
    data->NewCalendarWasGenerated.RemoveAll(this);
    if (m_MysteriousCalendar) m_MysteriousCalendar->Claimed.RemoveAll(this);
}

void CalendarGuiNotification::OnClaimed(const std::string&) { OnChanged(); }

void CalendarGuiNotification::OnChanged() {
    // The manager is held weakly, so a change that comes after it is gone is dropped.
    if (const auto manager = m_Manager.Lock()) manager->Updated(Engine::Ref<GuiNotification>(this));
}

}  // namespace Kelvo
