/*
 * Runs two dialogs around notification permission: one offers to switch on a set of notification
 * kinds, the other shows a fixed text when they are denied. The first takes its kinds, reminder
 * type and remaining seconds from the dialog cache as it initialises, and marks the reminder as
 * consumed at that moment, not when the player answers. A yes hides the dialog and then enables
 * the kinds, asking for the permission first if it is still lacking. Both load the same bell
 * picture and deal with it again in OnDisable.
 */
#include "game/menu/dialogs/NotificationsEnableDialog.h"

#include <algorithm>

#include "framework/core/formatting/NumberFormatting.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/notifications/NotificationManager.h"

namespace Kelvo {

KELVO_REGISTER(NotificationsEnableDialog);
KELVO_REGISTER(NotificationsDeniedDialog);

namespace {
constexpr const char* kBellPicture = "kelvo-menu-notification-bell-icon";
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::map<NotificationReminderType, std::string>& NotificationsEnableDialog::descriptions() {
    static const std::map<NotificationReminderType, std::string> table = {
        {NotificationReminderType::Raids, "ID_EnableNotificationsRaid"},
        {NotificationReminderType::Energy, "ID_EnableNotificationsEnergy"},
        {NotificationReminderType::SkillPoints, "ID_EnableNotificationsSkillPoints"},
    };
    return table;
}

void NotificationsEnableDialog::Construct(Engine::Ref<Tarnwick::Core::MenuTexturesLoader> menuTexturesLoader,
                                          Engine::Ref<DialogCache> dialogCache,
                                          Engine::Ref<NotificationManager> notificationManager) {
    m_MenuTexturesLoader = std::move(menuTexturesLoader);
    m_DialogCache = std::move(dialogCache);
    m_NotificationManager = std::move(notificationManager);
}

void NotificationsEnableDialog::FirstInitialize() {
    m_YesButton->onClick.Add(this, &NotificationsEnableDialog::OnYes);
    m_CloseButton->onClick.Add(this, &NotificationsEnableDialog::OnClose);
}

void NotificationsEnableDialog::OnDestroy() {
    if (m_YesButton) m_YesButton->onClick.Remove(this, &NotificationsEnableDialog::OnYes);
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &NotificationsEnableDialog::OnClose);
    GUIDialog::OnDestroy();
}

void NotificationsEnableDialog::Initialize() {
    // The dialog keeps its own list of kinds, so a yes works on what was offered even if the cache
    // is filled anew in the meantime.
    m_Settings = m_DialogCache->notificationReminderSettings();
    const NotificationReminderType type = m_DialogCache->notificationReminderType();
    m_MenuTexturesLoader->SetTexture(kBellPicture, m_LoadedTexture, *m_Image);
    // A type without an entry leaves the description untouched; otherwise the remaining seconds
    // are formatted as a time and put into the localized text.
    const auto found = descriptions().find(type);
    if (found != descriptions().end())
        m_Description->SetText(localization->LocalizeFormat(
            found->second, {Tarnwick::Core::NumberFormatting::FormatTime(m_DialogCache->notificationReminderSeconds(),
                                                                         *localization)}));
    // With two kinds of which one is already on, this is false and the reminder is consumed. With
    // both on, or with an empty list, for which all_of yields true, nothing is consumed.
    const bool allEnabled = std::ranges::all_of(
        m_Settings, [this](NotificationType kind) { return m_NotificationManager->IsNotificationEnabled(kind); });
    if (!allEnabled && !m_NotificationManager->WasReminderConsumed(type)) m_NotificationManager->ConsumeReminder(type);
}

Engine::Task<> NotificationsEnableDialog::SwitchOn() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
    // The list is copied into the coroutine before it can suspend, because showing the dialog
    // again during the permission request would replace m_Settings.
    const std::vector<NotificationType> settings = m_Settings;
    // With the permission already given, yes switches the kinds on at once rather than doing nothing.
    if (m_NotificationManager->HasPermission()) {
        Enable(settings);
        co_return;
    }
    // When the system can no longer be asked, the kinds stay as they are; the dialog is already
    // hidden by then. A refused request ends the same way.
    if (!m_NotificationManager->CanRequestPermission()) co_return;
    if (co_await m_NotificationManager->RequestPermission()) Enable(settings);
}

void NotificationsEnableDialog::Enable(const std::vector<NotificationType>& settings) {
    for (NotificationType kind : settings) m_NotificationManager->SetNotificationEnabled(kind, true);
}

void NotificationsEnableDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void NotificationsEnableDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_Image && m_MenuTexturesLoader) m_MenuTexturesLoader->SetTexture("", m_LoadedTexture, *m_Image);
}

void NotificationsDeniedDialog::FirstInitialize() {
    m_CloseButton->onClick.Add(this, &NotificationsDeniedDialog::OnClose);
}

void NotificationsDeniedDialog::OnDestroy() {
    if (m_CloseButton) m_CloseButton->onClick.Remove(this, &NotificationsDeniedDialog::OnClose);
    GUIDialog::OnDestroy();
}

// The text and picture are fixed, so this dialog needs no dialog cache and its opener has nothing
// to prepare.
void NotificationsDeniedDialog::Initialize() {
    m_MenuTexturesLoader->SetTexture(kBellPicture, m_LoadedTexture, *m_Image);
    m_Description->SetText(localization->Localize("ID_NotificationsDeniedAndroid"));
}

void NotificationsDeniedDialog::OnClose() { m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this)); }

void NotificationsDeniedDialog::OnDisable() {
    GUIDialog::OnDisable();
    if (m_Image && m_MenuTexturesLoader) m_MenuTexturesLoader->SetTexture("", m_LoadedTexture, *m_Image);
}

}  // namespace Kelvo
