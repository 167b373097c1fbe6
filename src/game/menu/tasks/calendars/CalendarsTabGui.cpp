/*
 * Lists the calendars as rows of a pooled grid, regular ones first and the mysterious one last.
 * m_Data holds the rows the grid was filled from, and grid indices point into it, so FillRows
 * replaces both together. UpdateRecords compares m_Data with a freshly built list: if the rows are
 * the same it refreshes the visible records in place, otherwise it rebuilds the grid. Claims and
 * notifications take that path, while a newly generated calendar rebuilds at once.
 */
#include "game/menu/tasks/calendars/CalendarsTabGui.h"

#include "engine/scene/GameObject.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/tasks/calendars/CalendarGuiNotification.h"
#include "game/menu/tasks/calendars/CalendarGuiRecord.h"
#include "game/menu/tasks/calendars/CalendarRecordData.h"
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
        .Field("m_PooledGrid", &CalendarsTabGui::m_PooledGrid)
        .Field("m_NoCalendars", &CalendarsTabGui::m_NoCalendars)
        .Field("m_LoneRowBackdrop", &CalendarsTabGui::m_LoneRowBackdrop);
}

void CalendarsTabGui::Construct(
    Engine::Ref<CalendarsManager> calendarsManager, Engine::Ref<GuiNotificationManager> guiNotificationManager,
    Engine::Optional<Engine::Ref<MysteriousCalendar::MysteriousCalendarManager>> mysteriousCalendar,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool) {
    m_MysteriousCalendarManager = std::move(mysteriousCalendar.value);
    m_Pool = std::move(pool.value);
    m_CalendarsManager = std::move(calendarsManager);
    m_GuiNotificationManager = std::move(guiNotificationManager);
}

void CalendarsTabGui::Initialize() {
    GUIScreenTab::Initialize();
    FillRows();
}

// Builds new entry objects on every call, so two lists can be compared only by what the entries
// hold, not by the entries themselves.
std::vector<Engine::Ref<CalendarRecordData>> CalendarsTabGui::CurrentRows() const {
    std::vector<Engine::Ref<CalendarRecordData>> rows;
    if (const auto& data = m_CalendarsManager->data())
        for (const auto& calendar : data->calendars()) rows.push_back(Engine::New<RegularCalendarRecordData>(calendar));
    const auto& mysterious = m_MysteriousCalendarManager;
    // The mysterious row needs all four: a manager, its data, an active calendar and no lock.
    if (mysterious && mysterious->data() && mysterious->data()->isActive() && !mysterious->isLocked())
        rows.push_back(Engine::New<MysteriousCalendarRecordData>());
    return rows;
}

// Order matters as well as content: the same calendars in another order count as different rows.
bool CalendarsTabGui::ShowsRows(const std::vector<Engine::Ref<CalendarRecordData>>& rows) const {
    if (rows.size() != m_Data.size()) return false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto shown = m_Data[i].As<RegularCalendarRecordData>();
        const auto wanted = rows[i].As<RegularCalendarRecordData>();
        // An entry that is not regular casts to null, so two mysterious entries match without
        // further comparison. If [A, mysterious] is shown and [B, mysterious] is wanted, the check
        // fails at index 0 on the differing item.
        if (static_cast<bool>(shown) != static_cast<bool>(wanted) || (shown && shown->item != wanted->item))
            return false;
    }
    return true;
}

void CalendarsTabGui::FillRows() {
    // Must come before the grid is initialized, because GetItem reads m_Data to decide what to
    // build.
    m_Data = CurrentRows();
    if (m_NoCalendars) m_NoCalendars->SetActive(m_Data.empty());
    // Lit for exactly one row of either kind; 0 or 2 rows switch it off.
    if (m_LoneRowBackdrop) m_LoneRowBackdrop->SetActive(m_Data.size() == 1);
    if (!m_PooledGrid) return;
    m_PooledGrid->MakeEmpty();
    m_PooledGrid->Initialize(
        static_cast<int>(m_Data.size()), [this](int index) { return GetItem(index); },
        [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
}

Engine::Ref<Engine::GameObject> CalendarsTabGui::GetItem(int index) {
    // An index out of range or a missing pool gives an empty reference instead of a row. The grid
    // itself needs no check, since this runs from the callback FillRows hands to it.
    if (index < 0 || static_cast<size_t>(index) >= m_Data.size() || !m_Pool) return {};
    const auto& entry = m_Data[static_cast<size_t>(index)];
    if (const auto regular = entry.As<RegularCalendarRecordData>()) {
        const auto record = m_Pool->Rent<CalendarGuiRecord>(&m_PooledGrid->transform());
        if (!record) return {};
        // A pooled record may have shown another calendar before, so it is filled again each time
        // it is rented.
        record->Initialize(regular->item);
        return Engine::Ref<Engine::GameObject>(&record->gameObject());
    }
    const auto record = m_Pool->Rent<MysteriousCalendarGuiRecord>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize();
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void CalendarsTabGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    // The grid mixes two record types and passes back only the game object, so both types are
    // named for the return.
    if (m_Pool) m_Pool->ReturnItem<CalendarGuiRecord, MysteriousCalendarGuiRecord>(item);
}

void CalendarsTabGui::UpdateRecords() {
    if (!m_PooledGrid) return;
    // A load rebuilds the calendars, and the mysterious one opens with a won mission: rows follow what there is.
    if (!ShowsRows(CurrentRows())) return FillRows();
    // Once ShowsRows has agreed, an index from the grid refers to the same row in m_Data. The
    // entries in m_Data are kept, and the freshly built ones are dropped.
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<CalendarGuiRecord>())
        if (const auto regular = m_Data[static_cast<size_t>(index)].As<RegularCalendarRecordData>())
            record->Initialize(regular->item);
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<MysteriousCalendarGuiRecord>())
        record->Initialize();
}

void CalendarsTabGui::OnNotification(Engine::Ref<GuiNotification> location) {
    const GuiNotification* kind = location.get();
    // A null location counts as concerning everything. The typeid test asks for the exact type, so
    // a class derived from CalendarGuiNotification would not trigger an update.
    if (!kind || typeid(*kind) == typeid(CalendarGuiNotification)) UpdateRecords();
}

void CalendarsTabGui::OnClaimed(const std::string&) { UpdateRecords(); }

void CalendarsTabGui::ConnectEvents() {
    GUIScreenTab::ConnectEvents();
    m_GuiNotificationManager->UpdateNotification.Add(this, &CalendarsTabGui::OnNotification);
    if (const auto& data = m_CalendarsManager->data()) {
        // Goes straight to FillRows without comparing, as the set of calendars has changed.
        data->NewCalendarWasGenerated.Add(this, &CalendarsTabGui::FillRows);
        data->CalendarRewardClaimed.Add(this, &CalendarsTabGui::OnClaimed);
    }
    if (m_MysteriousCalendarManager)
        m_MysteriousCalendarManager->Claimed.Add(this, &CalendarsTabGui::OnMysteriousClaimed);
    m_Connected = true;
}

void CalendarsTabGui::DisconnectEvents() {
    // Handlers are removed only if ConnectEvents ran, and the flag is cleared in the same step, so
    // a repeated call skips to the base class.
    if (std::exchange(m_Connected, false)) {
        m_GuiNotificationManager->UpdateNotification.RemoveAll(this);
        if (const auto& data = m_CalendarsManager->data()) {
            data->NewCalendarWasGenerated.RemoveAll(this);
            data->CalendarRewardClaimed.RemoveAll(this);
        }
        if (m_MysteriousCalendarManager) m_MysteriousCalendarManager->Claimed.RemoveAll(this);
    }
    // The base class disconnects last, the reverse of ConnectEvents, where it connects first.
    GUIScreenTab::DisconnectEvents();
}

void CalendarsTabGui::OnDisable() {
    GUIScreenTab::OnDisable();
    // Only the grid is emptied; m_Data stays until Initialize fills both again.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
}

}  // namespace Kelvo
