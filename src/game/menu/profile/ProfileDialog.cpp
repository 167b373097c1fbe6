/*
 * Runs the profile window around its tabs: it opens the window on a chosen tab, writes the support
 * lines and switches two badges. ShowDialog picks the tab and hands the window to the GUI module,
 * and Initialize then fills the texts and badges. While events are connected, the notification
 * manager's UpdateNotification event refreshes the badges through the same method that Initialize
 * calls. The close button's handler is added once in FirstInitialize and lasts until OnDestroy.
 */
#include "game/menu/profile/ProfileDialog.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/module/GUIModule.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/badges/HelpShiftGuiNotification.h"
#include "game/menu/badges/InboxGuiNotification.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

KELVO_REGISTER(ProfileTopButton);
KELVO_REGISTER(ProfileDialog);

void ProfileDialog::Describe(Engine::Type<ProfileDialog>& type) {
    using T = ProfileDialog;
    type.Name("Kelvo::ProfileDialog")
        .Base<Tarnwick::Core::GUIDialogWithTabs>()
        .Field("m_ProfileNotification", &T::m_ProfileNotification)
        .Field("m_InboxNotification", &T::m_InboxNotification)
        .Field("m_AppVersionText", &T::m_AppVersionText)
        .Field("m_PlayerIdText", &T::m_PlayerIdText)
        .Field("m_CloseButton", &T::m_CloseButton);
}

// Both arguments are optional and may leave their members null. Without the notification manager
// the badges keep the state they have.
void ProfileDialog::Construct(Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                              Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications) {
    m_PlayerManager = std::move(playerManager.value);
    m_GuiNotificationManager = std::move(notifications.value);
}

void ProfileDialog::ShowDialog(int tabIndex) {
    // The tab is chosen before the window is shown, so it opens on the requested one.
    SetCurrentIndex(tabIndex);
    if (m_GuiModule) m_GuiModule->ShowDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void ProfileDialog::FirstInitialize() {
    GUIDialogWithTabs::FirstInitialize();
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &ProfileDialog::OnCloseClicked);
}

void ProfileDialog::Initialize() {
    GUIDialogWithTabs::Initialize();
    // A hidden window's texts are emptied, so the build and the player's id are written at every show.
    SettingsDialog::WriteSupportLines(localization.get(), m_PlayerManager.get(), m_AppVersionText.get(),
                                      m_PlayerIdText.get());
    // Null stands for every kind, so both badges are brought up to date here, whatever changed
    // while the events were disconnected.
    UpdateNotifications(nullptr);
}

void ProfileDialog::ConnectEvents() {
    if (m_GuiNotificationManager)
        m_GuiNotificationManager->UpdateNotification.Add(this, &ProfileDialog::UpdateNotifications);
}

void ProfileDialog::DisconnectEvents() {
    if (m_GuiNotificationManager)
        m_GuiNotificationManager->UpdateNotification.Remove(this, &ProfileDialog::UpdateNotifications);
}

// Null refreshes both badges; otherwise only the badge of the changed kind is touched. The state
// is asked from the manager and not taken from the argument, so one handler serves both the
// appearance and the removal of a notification.
void ProfileDialog::UpdateNotifications(Engine::Ref<GuiNotification> changed) {
    if (!m_GuiNotificationManager) return;
    const bool all = !changed;
    if ((all || changed.Is<InboxGuiNotification>()) && m_InboxNotification)
        m_InboxNotification->SetActive(m_GuiNotificationManager->HasNotification<InboxGuiNotification>());
    // The profile button's badge stands for support messages, not for changes to the profile
    // itself.
    if ((all || changed.Is<HelpShiftGuiNotification>()) && m_ProfileNotification)
        m_ProfileNotification->SetActive(m_GuiNotificationManager->HasNotification<HelpShiftGuiNotification>());
}

void ProfileDialog::OnCloseClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void ProfileDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialogWithTabs::OnDestroy();
}

}  // namespace Kelvo
