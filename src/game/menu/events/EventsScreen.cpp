/*
 * Runs the tabbed screen of the live events: which tab it opens on, its badges, its title and the
 * room the cycle banners take. The Show methods pick the tab first and then hand the screen to the
 * GUI module; Initialize fills everything around the lists. While connected, rebuilt events and
 * notifications refresh the badges, and a starting or ending secondary cycle lays the top out
 * again. An event asked for by id may have to wait in m_PendingEventId until the events exist, and
 * that wait has a subscription of its own, apart from ConnectEvents.
 */
#include "game/menu/events/EventsScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/events/EventsScreenTopButton.h"
#include "game/menu/events/EventsTabGui.h"
#include "game/menu/events/cycles/EventScreenTopBannersGui.h"
#include "game/menu/events/dialog/EventDialog.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/profile/name/ChangeNameDialog.h"
#include "game/model/energy/EnergyManager.h"

namespace Kelvo {

KELVO_REGISTER(EventsScreen);

using GameModesGui::GameMode;
using RegularEvents::State;

void EventsScreen::Describe(Engine::Type<EventsScreen>& type) {
    type.Name("Kelvo::EventsScreen")
        .Base<Tarnwick::Core::GUIScreenWithTabs>()
        .Field("m_Title", &EventsScreen::m_Title)
        .Field("m_EventScreenTopBannersGui", &EventsScreen::m_EventScreenTopBannersGui)
        .Field("m_TabsRectTransform", &EventsScreen::m_TabsRectTransform)
        .Field("m_TitleRectTransform", &EventsScreen::m_TitleRectTransform)
        .Field("m_MiddleRectTransform", &EventsScreen::m_MiddleRectTransform)
        .Field("m_OneBannerShift", &EventsScreen::m_OneBannerShift)
        .Field("m_TwoBannersShift", &EventsScreen::m_TwoBannersShift)
        .Field("m_Notifications", &EventsScreen::m_Notifications)
        .Field("m_CloseButton", &EventsScreen::m_CloseButton);
    DescribeTabs(type);
}

void EventsScreen::Construct(Engine::Ref<RegularEvents::EventsManager> eventsManager,
                             Engine::Ref<GuiNotificationManager> guiNotification,
                             Engine::Optional<Engine::Ref<GameModesUnlockManager>> unlocks,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                             Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                             Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager) {
    m_EventsManager = std::move(eventsManager);
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_GuiNotification = std::move(guiNotification);
    m_GameModesUnlockManager = std::move(unlocks.value);
    m_DialogCache = std::move(dialogCache.value);
    // The optional dependencies may be empty, so their users check for null first. Without a menu
    // the three references stay null: closing then leads nowhere and no event dialog opens.
    if (menu.value) {
        m_GameModesScreen = menu.value->Reference<GameModesScreen>();
        m_EventDialog = menu.value->Reference<EventDialog>();
        m_ChangeNameDialog = menu.value->Reference<ChangeNameDialog>();
    }
}

const std::string& EventsScreen::TitleTextId(int index) {
    // The ids follow the order of Tab. The result is a reference, so an index out of range gets a
    // static empty string that outlives the call.
    static const std::array<std::string, kTabCount> ids{"ID_FutureEvents", "ID_ActiveEvents", "ID_EndedEvents"};
    static const std::string none;
    return index >= 0 && index < kTabCount ? ids[static_cast<size_t>(index)] : none;
}

// Before the manager has data the answer is Future. It is Future as well with no active event and
// three ended ones of which none has a notification, since ended events count only while they have
// one.
int EventsScreen::GetTabToShow() const {
    const auto& data = m_EventsManager->data();
    if (!data) return Future;
    if (!data->GetEvents(State::Active).empty()) return Active;
    for (const auto& event : data->GetEvents(State::Ended))
        if (event->hasNotification()) return Ended;
    return Future;
}

EventsScreen::Badges EventsScreen::GetNotifications() const {
    Badges badges{};
    const auto& data = m_EventsManager->data();
    if (!data) return badges;
    for (const auto& [id, event] : data->events()) {
        const int state = static_cast<int>(event->currentState());
        // The state's number is used as the tab index, so the first three states must be numbered
        // as Tab is. A state outside 0 to 2 has no tab and is skipped. The |= lets one claimable
        // event light the badge whatever the others of its tab say.
        if (state >= Future && state <= Ended) badges[static_cast<size_t>(state)] |= event->hasNotification();
    }
    return badges;
}

void EventsScreen::ShowScreen() {
    SetTabIndex(GetTabToShow());
    m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(this));
}

void EventsScreen::ShowActiveTab() {
    SetTabIndex(Active);
    m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(this));
}

// The screen goes up first, so that the dialog lands above it. A second call before the events are
// built replaces the waiting id, so the last one asked for wins.
void EventsScreen::ShowEvent(std::string eventId) {
    ShowScreen();
    const auto& data = m_EventsManager->data();
    if (!data) return;
    m_PendingEventId = std::move(eventId);
    // The events are built a frame after the player data; a start from a notification comes before that.
    if (data->regularEventsCreated()) return OpenPendingEvent();
    // Removing before adding leaves a single subscription however often this is called during the
    // wait.
    data->EventsCreated.Remove(this, &EventsScreen::OpenPendingEvent);
    data->EventsCreated.Add(this, &EventsScreen::OpenPendingEvent);
}

void EventsScreen::OpenPendingEvent() {
    const auto& data = m_EventsManager->data();
    // The wait ends here whether or not the event is found, so a later rebuild of the events does
    // not open the dialog again. Taking the id with exchange empties the field for the next
    // request.
    data->EventsCreated.Remove(this, &EventsScreen::OpenPendingEvent);
    const std::string eventId = std::exchange(m_PendingEventId, {});
    const auto event = data->GetEvent(eventId);
    if (!event || !m_DialogCache || !m_EventDialog) return;
    // The manager's current event is set before the dialog is shown, so both refer to the same
    // event from the start.
    m_EventsManager->SetCurrentEvent(event);
    EventDialog::ShowFor(eventId, *m_DialogCache, *m_GuiModule, *m_EventDialog);
}

void EventsScreen::SwitchToFutureTab() {
    SetTabIndex(Future);
    // The screen is already open, so it is filled again directly instead of being shown through
    // the GUI module.
    Initialize();
}

void EventsScreen::FirstInitialize() {
    GUIScreenWithTabs::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &EventsScreen::OnCloseClicked);
    // The template places everything for no banner; the banners push it down.
    m_BaseLayout = {m_TabsRectTransform ? m_TabsRectTransform->anchoredPosition().y : 0,
                    m_TitleRectTransform ? m_TitleRectTransform->anchoredPosition().y : 0,
                    m_MiddleRectTransform ? m_MiddleRectTransform->offsetMax().y : 0};
    if (m_EventScreenTopBannersGui) m_EventScreenTopBannersGui->FirstInitialize();
}

void EventsScreen::SetLook() {
    if (!m_EventScreenTopBannersGui) return;
    m_EventScreenTopBannersGui->Initialize();
    const int32_t banners = m_EventScreenTopBannersGui->count();
    // The shift is always taken from the base heights and not from the current ones, so repeated
    // calls do not add up. With a tab base of -100 and a one-banner shift of 80 the tabs sit at
    // -180 on every call, and return to -100 once there are no banners.
    const float shift = banners >= 2 ? m_TwoBannersShift : banners == 1 ? m_OneBannerShift : 0;
    if (m_TabsRectTransform)
        m_TabsRectTransform->SetAnchoredPosition({m_TabsRectTransform->anchoredPosition().x, m_BaseLayout.x - shift});
    if (m_TitleRectTransform)
        m_TitleRectTransform->SetAnchoredPosition({m_TitleRectTransform->anchoredPosition().x, m_BaseLayout.y - shift});
    if (m_MiddleRectTransform)
        m_MiddleRectTransform->SetOffsetMax({m_MiddleRectTransform->offsetMax().x, m_BaseLayout.z - shift});
}

void EventsScreen::Initialize() {
    GUIScreenWithTabs::Initialize();
    SetLook();
    SetNotifications();
    // A fade still running from a tab change would go on altering the title, so it is stopped
    // before the text is set at once.
    m_TitleFade.Stop();
    SetTitle(currentIndex());
    MarkUnlockSeen();
}

void EventsScreen::MarkUnlockSeen() {
    if (!m_GameModesUnlockManager || !m_GameModesUnlockManager->data()) return;
    const auto& data = m_GameModesUnlockManager->data();
    // The name question below is reached only on a visit that finds the unlock notification still
    // set.
    if (!data->IsScreenUnlockNotification(GameMode::Event)) return;
    data->SetUnlockAsSeen(GameMode::Event, true);
    // Events rank players by name: one who never chose a name is asked for one first.
    ChangeNameDialog::AskForFirstName(m_ChangeNameDialog);
}

void EventsScreen::SetNotifications() {
    const Badges badges = GetNotifications();
    // The loop stops at the shorter of the two lists, so a template with fewer marks than tabs is
    // accepted, as is an empty slot.
    for (size_t i = 0; i < m_Notifications.size() && i < badges.size(); ++i)
        if (m_Notifications[i]) m_Notifications[i]->SetActive(badges[i]);
}

void EventsScreen::OnNotification(Engine::Ref<GuiNotification> notification) {
    const GuiNotification* kind = notification.get();
    // A null notification stands for no particular kind and refreshes the badges too. The typeid
    // of the dereferenced pointer gives the object's real class, so other badges' updates are
    // ignored.
    if (!kind || typeid(*kind) == typeid(EventsGuiNotification)) SetNotifications();
}

void EventsScreen::SetTitle(int index) {
    if (m_Title) m_TitleFade.Set(*m_Title, localization.get(), TitleTextId(index));
}

void EventsScreen::ShowTab(int index) {
    GUIScreenWithTabs::ShowTab(index);
    // A tab change fades the title over m_Duration, whereas Initialize sets it without a fade.
    m_TitleFade.FadeTo(m_Title, m_Duration, localization.get(), TitleTextId(index));
}

void EventsScreen::ConnectEvents() {
    GUIScreenWithTabs::ConnectEvents();
    m_GuiNotification->UpdateNotification.Add(this, &EventsScreen::OnNotification);
    if (const auto& cycles = m_EventCycleManager ? m_EventCycleManager->data() : nullptr) {
        cycles->SecondaryEventCycleStart.Add(this, &EventsScreen::SetLook);
        cycles->SecondaryEventCycleEnd.Add(this, &EventsScreen::SetLook);
    }
    // The data object is remembered so that DisconnectEvents removes the handler from this same
    // one, even if the manager has another by then.
    if ((m_Data = m_EventsManager->data())) m_Data->EventsCreated.Add(this, &EventsScreen::SetNotifications);
    m_Connected = true;
}

void EventsScreen::DisconnectEvents() {
    // OnDestroy calls this as well, possibly after an earlier disconnect; the exchange lets the
    // notification handler be removed once per connect.
    if (std::exchange(m_Connected, false) && m_GuiNotification)
        m_GuiNotification->UpdateNotification.Remove(this, &EventsScreen::OnNotification);
    if (m_Data) m_Data->EventsCreated.Remove(this, &EventsScreen::SetNotifications);
    m_Data = nullptr;
    if (const auto& cycles = m_EventCycleManager ? m_EventCycleManager->data() : nullptr) {
        cycles->SecondaryEventCycleStart.Remove(this, &EventsScreen::SetLook);
        cycles->SecondaryEventCycleEnd.Remove(this, &EventsScreen::SetLook);
    }
    GUIScreenWithTabs::DisconnectEvents();
}

void EventsScreen::OnDestroy() {
    m_TitleFade.Stop();
    // DisconnectEvents leaves the wait for a pending event in place, so it has to be dropped here,
    // or the signal would call into a destroyed screen.
    if (m_EventsManager && m_EventsManager->data())
        m_EventsManager->data()->EventsCreated.Remove(this, &EventsScreen::OpenPendingEvent);
    DisconnectEvents();
    GUIScreenWithTabs::OnDestroy();
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &EventsScreen::OnCloseClicked);
}

void EventsScreen::OnCloseClicked() {
    if (const auto modes = m_GameModesScreen ? m_GameModesScreen->Value() : nullptr)
        modes->ShowScreenScrolledTo(GameMode::Event);
}

void EventsScreen::OnBack() {
    GUIScreenWithTabs::OnBack();
    // Going back takes the same way as the close button: to the game modes, scrolled to the
    // events.
    OnCloseClicked();
}

}  // namespace Kelvo
