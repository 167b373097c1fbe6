/*
 * Lists the events of one state in a pooled grid and opens the details of an event that its record
 * hands over. Initialize fetches and sorts the events, then the grid asks GetItem for records by
 * index and gives them back through FreeItem. While connected, badge, state and claim signals lead
 * to UpdateEvents, which refreshes the records in place or rebuilds the grid, whereas a data
 * reload goes straight to a rebuild. Grid indexes point into m_Events, so that list and the grid
 * have to change together. Subclasses supply the state and the sort order.
 */
#include "game/menu/events/EventsTabGui.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/ActiveEventsTabGui.h"
#include "game/menu/events/EndedEventsTabGui.h"
#include "game/menu/events/EventsScreen.h"
#include "game/menu/events/FutureEventsTabGui.h"
#include "game/menu/events/RegularEventGuiRecord.h"
#include "game/menu/events/dialog/EventDialog.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/Menu.h"

namespace Kelvo {

KELVO_REGISTER(EventsTabGui);
KELVO_REGISTER(FutureEventsTabGui);
KELVO_REGISTER(ActiveEventsTabGui);
KELVO_REGISTER(EndedEventsTabGui);

using RegularEvents::RegularEvent;

void EventsTabGui::Describe(Engine::Type<EventsTabGui>& type) {
    type.Name("Kelvo::EventsTabGui")
        .Base<Tarnwick::Core::GUIScreenTab>()
        .Field("m_PooledGrid", &EventsTabGui::m_PooledGrid)
        .Field("m_NoteText", &EventsTabGui::m_NoteText);
}

// The events manager and the notification manager are used without a null check later on, so both
// must be given. The optional ones may be null, and each use of them is guarded.
void EventsTabGui::Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                             Engine::Ref<GuiNotificationManager> guiNotification,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                             Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                             Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks) {
    m_GameModesUnlockManager = std::move(unlocks.value);
    m_EventsManager = std::move(eventsManager);
    m_GuiNotification = std::move(guiNotification);
    m_Pool = std::move(pool.value);
    m_DialogCache = std::move(dialogCache.value);
    m_GuiModule = std::move(guiModule.value);
    // Without a menu both dialog references stay null, which OpenEventDetails checks before it
    // shows anything.
    if (!menu.value) return;
    m_EventDialog = menu.value->Reference<EventDialog>();
    m_GameModeLockedDialog = menu.value->Reference<GameModeLockedDialog>();
}

EventsTabGui::Events EventsTabGui::FetchEvents() const {
    const auto& data = m_EventsManager->data();
    // The manager may have no data yet; the tab then counts as empty and shows its note.
    Events events = data ? data->GetEvents(state()) : Events{};
    Sort(events);
    return events;
}

void EventsTabGui::Initialize() {
    GUIScreenTab::Initialize();
    // The list must be in place before the grid is initialised below, because GetItem reads its
    // events from m_Events by index.
    m_Events = FetchEvents();
    if (m_PooledGrid) {
        m_PooledGrid->MakeEmpty();
        if (!m_Events.empty())
            m_PooledGrid->Initialize(
                static_cast<int>(m_Events.size()), [this](int index) { return GetItem(index); },
                [this](const Engine::Ref<Engine::GameObject>& item) { FreeItem(item); });
    }
    // A virtual call, so a subclass can switch further parts together with the note.
    ShowEmpty(m_Events.empty());
}

void EventsTabGui::ShowEmpty(bool empty) {
    if (m_NoteText) m_NoteText->SetActive(empty);
}

void EventsTabGui::UpdateEvents() {
    Events events = FetchEvents();
    // Refreshing in place works only while the grid's item count still fits. Going from three
    // events to three others rebinds the active records; going from three to two, or to none,
    // rebuilds the grid and updates the note.
    if (events.empty() || events.size() != m_Events.size()) return Initialize();
    m_Events = std::move(events);
    UpdateRecords();
}

void EventsTabGui::UpdateRecords() {
    if (!m_PooledGrid) return;
    // The grid reports its active records with their indexes, and just these need rebinding: the
    // others get their event in GetItem when the grid asks for them. The range check keeps an
    // index outside the list from reading past its end.
    for (const auto& [index, record] : m_PooledGrid->GetActiveRecords<RegularEventGuiRecord>())
        if (index >= 0 && index < static_cast<int>(m_Events.size()))
            record->Initialize(m_Events[static_cast<size_t>(index)],
                               [this](const Engine::Ref<RegularEvent>& event) { OpenEventDetails(event); });
}

void EventsTabGui::OnNotification(Engine::Ref<GuiNotification> notification) {
    // A null notification refreshes the tab as well. The typeid test matches the exact class, so a
    // notification of a class derived from EventsGuiNotification would not pass.
    const GuiNotification* kind = notification.get();
    if (!kind || typeid(*kind) == typeid(EventsGuiNotification)) UpdateEvents();
}

void EventsTabGui::ConnectEvents() {
    GUIScreenTab::ConnectEvents();
    m_GuiNotification->UpdateNotification.Add(this, &EventsTabGui::OnNotification);
    m_EventsManager->EventStateChanged.Add(this, &EventsTabGui::UpdateEvents);
    m_EventsManager->TiersClaimed.Add(this, &EventsTabGui::OnTiersClaimed);
    m_EventsManager->EndRewardsClaimed.Add(this, &EventsTabGui::UpdateEvents);
    // A reload disposes every event and builds new ones: the records must show the new ones.
    if ((m_Data = m_EventsManager->data())) m_Data->EventsCreated.Add(this, &EventsTabGui::OnEventsCreated);
    // Tells DisconnectEvents that there are listeners to remove.
    m_Connected = true;
}

void EventsTabGui::DisconnectEvents() {
    // The exchange clears the flag while testing it, so a second call, or one without an earlier
    // connect, skips the removals and just runs the base class.
    if (std::exchange(m_Connected, false)) {
        m_GuiNotification->UpdateNotification.Remove(this, &EventsTabGui::OnNotification);
        m_EventsManager->EventStateChanged.Remove(this, &EventsTabGui::UpdateEvents);
        m_EventsManager->TiersClaimed.Remove(this, &EventsTabGui::OnTiersClaimed);
        m_EventsManager->EndRewardsClaimed.Remove(this, &EventsTabGui::UpdateEvents);
        // Removal goes through the stored m_Data rather than the manager's present data, so the
        // listener leaves the very object it was added to.
        if (m_Data) m_Data->EventsCreated.Remove(this, &EventsTabGui::OnEventsCreated);
        m_Data = nullptr;
    }
    GUIScreenTab::DisconnectEvents();
}

void EventsTabGui::Hide() {
    // The grid is emptied while m_Events still holds the events its indexes refer to; the list is
    // cleared after that.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    m_Events.clear();
    GUIScreenTab::Hide();
}

void EventsTabGui::OpenEventDetails(const Engine::Ref<RegularEvent>& event) {
    if (!event || !m_GuiModule) return;
    // An alliance event behind a locked alliance mode never becomes the current event: the player
    // gets the locked dialog, or nothing when that dialog is unavailable.
    if (event.As<RegularEvents::AllianceRegularEvent>() && m_GameModesUnlockManager &&
        m_GameModesUnlockManager->isAllianceLocked()) {
        const auto locked = m_GameModeLockedDialog ? m_GameModeLockedDialog->Value() : nullptr;
        if (!locked) return;
        // The request is stored before the dialog is shown, so it is already there when the dialog
        // opens.
        m_GameModesUnlockManager->requestedGameMode = GameModesGui::GameMode::Alliance;
        m_GameModesUnlockManager->overrideLocalizations = false;
        m_GuiModule->ShowDialog(locked);
        return;
    }
    // The current event is set first, and it is set even when the event dialog cannot be shown for
    // lack of a cache or a reference.
    m_EventsManager->SetCurrentEvent(event);
    if (m_DialogCache && m_EventDialog)
        EventDialog::ShowFor(event->eventId(), *m_DialogCache, *m_GuiModule, *m_EventDialog);
}

Engine::Ref<Engine::GameObject> EventsTabGui::GetItem(int index) {
    // An index outside the list or a missing pool yields an empty reference instead of a record.
    if (index < 0 || index >= static_cast<int>(m_Events.size()) || !m_Pool || !m_PooledGrid) return {};
    // The record is rented under the grid's own transform. FreeItem returns it under the same
    // record type.
    auto record = m_Pool->Rent<RegularEventGuiRecord>(&m_PooledGrid->transform());
    if (!record) return {};
    record->Initialize(m_Events[static_cast<size_t>(index)],
                       [this](const Engine::Ref<RegularEvent>& event) { OpenEventDetails(event); });
    return Engine::Ref<Engine::GameObject>(&record->gameObject());
}

void EventsTabGui::FreeItem(const Engine::Ref<Engine::GameObject>& item) {
    if (m_Pool) m_Pool->ReturnItem<RegularEventGuiRecord>(item);
}

void ActiveEventsTabGui::Describe(Engine::Type<ActiveEventsTabGui>& type) {
    type.Name("Kelvo::ActiveEventsTabGui")
        .Base<EventsTabGui>()
        .Field("m_CheckUpcomingButton", &ActiveEventsTabGui::m_CheckUpcomingButton)
        .Field("m_EventsScreen", &ActiveEventsTabGui::m_EventsScreen);
}

void ActiveEventsTabGui::FirstInitialize() {
    EventsTabGui::FirstInitialize();
    // Added once for the tab's lifetime and removed in OnDestroy, unlike the manager listeners,
    // which come and go with ConnectEvents and DisconnectEvents.
    if (m_CheckUpcomingButton) m_CheckUpcomingButton->onClick.Add(this, &ActiveEventsTabGui::OnCheckUpcoming);
}

void ActiveEventsTabGui::OnDestroy() {
    if (m_CheckUpcomingButton) m_CheckUpcomingButton->onClick.Remove(this, &ActiveEventsTabGui::OnCheckUpcoming);
    EventsTabGui::OnDestroy();
}

// Reached through the base Initialize, so the button that leads to the future tab appears and
// disappears together with the empty note.
void ActiveEventsTabGui::ShowEmpty(bool empty) {
    EventsTabGui::ShowEmpty(empty);
    if (m_CheckUpcomingButton) m_CheckUpcomingButton->gameObject().SetActive(empty);
}

void ActiveEventsTabGui::OnCheckUpcoming() {
    if (m_EventsScreen) m_EventsScreen->SwitchToFutureTab();
}

}  // namespace Kelvo
