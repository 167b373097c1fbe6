/*
 * Runs the tabbed management screen: which tab it opens on, the badge for join requests, the rise
 * of the open tab's button and the way back to the detail screen. ShowManageScreen picks the tab
 * before asking the GUI module to show the screen. Show then sets a flag that Update consumes once
 * the screen is no longer busy. The badge is read afresh in Initialize and again on matching
 * notification changes while events are connected.
 */
#include "game/social/alliances/manage/AllianceManageScreen.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/social/alliances/badges/AllianceJoinRequestGuiNotification.h"
#include "game/social/alliances/detail/AllianceDetailScreen.h"
#include "game/social/alliances/manage/AllianceManageTopButton.h"
#include "game/social/alliances/requests/AllianceJoinRequestsCache.h"

namespace Kelvo {

KELVO_REGISTER(AllianceManageScreen);
// The top button's class lives wholly in its header, so it is registered here beside the screen
// that uses it.
KELVO_REGISTER(AllianceManageTopButton);

void AllianceManageScreen::Describe(Engine::Type<AllianceManageScreen>& type) {
    type.Name("Kelvo::AllianceManageScreen")
        .Base<Tarnwick::Core::GUIScreenWithTabs>()
        .Field("m_JoinRequestNotification", &AllianceManageScreen::m_JoinRequestNotification)
        .Field("m_CloseButton", &AllianceManageScreen::m_CloseButton);
}

void AllianceManageScreen::Construct(Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications,
                                     Engine::Optional<Engine::Ref<Alliances::AllianceJoinRequestsCache>> requests,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu) {
    // Keeps a reference of its own, because the base class takes the optional by move and the
    // detail screen is looked up afterwards.
    const auto guiMenu = menu.value;
    GUIScreenWithTabs::Construct(std::move(menu));
    m_Notifications = std::move(notifications.value);
    m_Requests = std::move(requests.value);
    if (guiMenu) m_DetailScreen = guiMenu->Reference<AllianceDetailScreen>();
}

void AllianceManageScreen::ShowManageScreen() {
    // Without pending requests the index is left untouched, which keeps the tab last shown.
    if (m_Requests && !m_Requests->GetJoinRequests(false).empty()) SetTabIndex(kJoinRequestsTab);
    m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(this));
}

void AllianceManageScreen::Show() {
    GUIScreenWithTabs::Show();
    m_AfterShowUp = true;
}

// Runs its body once per Show: the flag is cleared before the checks below, so a missing button is
// not tried again each frame.
void AllianceManageScreen::Update() {
    if (!m_AfterShowUp || isBusy()) return;
    m_AfterShowUp = false;
    // A negative index becomes a huge number in the cast, so the one comparison below rejects both
    // ends; -1 is turned away like an index past the last button.
    const auto index = static_cast<size_t>(currentIndex());
    if (index >= m_TabButtons.size()) return;
    if (const auto button = m_TabButtons[index].As<AllianceManageTopButton>()) button->AnimateShow(m_Duration);
}

void AllianceManageScreen::FirstInitialize() {
    GUIScreenWithTabs::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &AllianceManageScreen::OnCloseClicked);
}

void AllianceManageScreen::Initialize() {
    GUIScreenWithTabs::Initialize();
    ShowJoinRequestBadge();
}

void AllianceManageScreen::ShowJoinRequestBadge() {
    if (m_JoinRequestNotification)
        m_JoinRequestNotification->SetActive(m_Notifications &&
                                             m_Notifications->HasNotification<AllianceJoinRequestGuiNotification>());
}

void AllianceManageScreen::OnBadgeChanged(Engine::Ref<GuiNotification> changed) {
    // A change that names no notification may concern any of them, so it refreshes the badge too.
    if (!changed || changed.As<AllianceJoinRequestGuiNotification>()) ShowJoinRequestBadge();
}

void AllianceManageScreen::ConnectEvents() {
    GUIScreenWithTabs::ConnectEvents();
    if (m_Notifications) m_Notifications->UpdateNotification.Add(this, &AllianceManageScreen::OnBadgeChanged);
    m_Connected = true;
}

void AllianceManageScreen::DisconnectEvents() {
    if (std::exchange(m_Connected, false) && m_Notifications) m_Notifications->UpdateNotification.RemoveAll(this);
    GUIScreenWithTabs::DisconnectEvents();
}

// The close button's listener lasts from FirstInitialize until here, longer than the badge's,
// which comes and goes with the events. Disconnecting again is harmless to the badge listener, as
// m_Connected is false by then.
void AllianceManageScreen::OnDestroy() {
    DisconnectEvents();
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIScreenWithTabs::OnDestroy();
}

void AllianceManageScreen::OnBack() {
    GUIScreenWithTabs::OnBack();
    OnCloseClicked();
}

// Also serves OnBack, so both ways out lead to the detail screen; if that reference yields no
// screen, this one stays.
void AllianceManageScreen::OnCloseClicked() {
    if (const auto screen = m_DetailScreen ? m_DetailScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

}  // namespace Kelvo
