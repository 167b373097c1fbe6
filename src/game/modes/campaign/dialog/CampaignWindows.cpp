/*
 * Opens the windows that tell the player why a mission cannot go ahead, and falls back to a plain
 * question dialog where it can. The constructor fetches one reference per window from the menu,
 * and a show method resolves its reference when it is called. Where a window reads the dialog
 * cache, the cache is written before the window opens. The energy path differs: it runs as two
 * coroutines started one after the other, the first loading and showing the dialog, the second
 * waiting for it to close before offering a notification.
 */
#include "game/modes/campaign/dialog/CampaignWindows.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundEntry.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/DangerLowPowerDialog.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/dialogs/NotEnoughPowerDialog.h"
#include "game/menu/dialogs/NotEnoughStarsDialog.h"
#include "game/menu/dialogs/NotificationsEnableDialog.h"
#include "game/menu/energy/EnergyDialog.h"

#include "engine/ui/RawImage.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/notifications/NotificationManager.h"
#include "game/menu/shortcuts/currency/FindCurrencyDialog.h"
#include "game/menu/widgets/sales/PriceAndSaleGui.h"
#include "game/menu/widgets/sales/SaleGui.h"
#include "game/model/data/core/EnergyData.h"
#include "game/model/energy/EnergyManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/notices/HardCampaignResetDialog.h"
#include "game/modes/campaign/notices/LocationLockedDialog.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo {

// The GUIMenu is used here to fetch the references and is not kept; the Menu in m_Menu is a
// different object, needed later to show a screen.
CampaignWindows::CampaignWindows(Engine::Ref<Tarnwick::Core::GUIMenu> menu,
                                 Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                 Engine::Ref<Tarnwick::Core::LocalizationModule> localization,
                                 Engine::Ref<DialogCache> dialogCache, Engine::Ref<ConfirmDialog> confirmDialog,
                                 Engine::Ref<EnergyManager> energyManager,
                                 Engine::Ref<NotificationManager> notificationManager, Engine::Ref<Menu> mainMenu)
    : m_GuiModule(std::move(guiModule)),
      m_Localization(std::move(localization)),
      m_DialogCache(std::move(dialogCache)),
      m_ConfirmDialog(std::move(confirmDialog)),
      m_EnergyManager(std::move(energyManager)),
      m_NotificationManager(std::move(notificationManager)),
      m_Menu(std::move(mainMenu)) {
    // Without a menu all eight references stay empty. The methods with a text fallback then use
    // it, the energy dialog logs an error and ShowFindCurrency does nothing.
    if (!menu) return;
    m_EnergyDialog = menu->Reference<EnergyDialog>();
    m_HardCampaignResetDialog = menu->Reference<HardCampaignResetDialog>();
    m_LocationLockedDialog = menu->Reference<LocationLockedDialog>();
    m_NotEnoughStarsDialog = menu->Reference<NotEnoughStarsDialog>();
    m_NotEnoughPowerDialog = menu->Reference<NotEnoughPowerDialog>();
    m_DangerLowPowerDialog = menu->Reference<DangerLowPowerDialog>();
    m_NotificationsEnableDialog = menu->Reference<NotificationsEnableDialog>();
    m_FindCurrencyDialog = menu->Reference<FindCurrencyDialog>();
}

// Has no text fallback: if the reference or its dialog is empty, the call ends without a sign to
// the player.
void CampaignWindows::ShowFindCurrency() {
    if (auto dialog = m_FindCurrencyDialog ? m_FindCurrencyDialog->Value() : nullptr) dialog->ShowDialog();
}

// Without a localization module the id itself is shown, for example "ID_Ok" on the button.
std::string CampaignWindows::Translate(const std::string& id) const {
    return m_Localization ? m_Localization->Localize(id) : id;
}

void CampaignWindows::Notice(const std::string& titleId, const std::string& textId,
                             std::initializer_list<Tarnwick::Core::FormatArg> args) {
    if (!m_ConfirmDialog) {
        Engine::Log::Error("#Campaign# no question dialog to say {}", textId);
        return;
    }
    // Without localization the arguments are dropped along with the translation, so the player
    // sees the bare text id.
    const std::string text = m_Localization ? m_Localization->LocalizeFormat(textId, args) : textId;
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateOneButtonDialog(
        Translate(titleId), text, [](bool) {}, Translate("ID_Ok"), false));
}

void CampaignWindows::Ask(const std::string& titleId, const std::string& textId,
                          std::initializer_list<Tarnwick::Core::FormatArg> args, std::function<void(bool)> answer) {
    // On this path `answer` is not called at all, not even with false, so a caller must not hold
    // anything open until it hears back.
    if (!m_ConfirmDialog) {
        Engine::Log::Error("#Campaign# no question dialog to ask {}", textId);
        return;
    }
    // Formatted right away, because the array behind an initializer_list does not outlive the call
    // and could not be read when the answer arrives.
    const std::string text = m_Localization ? m_Localization->LocalizeFormat(textId, args) : textId;
    m_ConfirmDialog->ShowDialog(ConfirmDialog::ConfirmData::CreateTwoButtonsDialog(
        Translate(titleId), text, std::move(answer), Translate("ID_Yes"), Translate("ID_Cancel"), false));
}

void CampaignWindows::ShowNotEnoughEnergy(int32_t cost) {
    if (m_DialogCache) m_DialogCache->SetDialogToShow(static_cast<int32_t>(EnergyDialog::Type::NotEnoughEnergy));
    // Forget starts the coroutine without waiting for it, so the dialog may still be loading when
    // the reminder below begins.
    ShowEnergyDialog().Forget();
    if (m_NotificationManager && !m_NotificationManager->IsNotificationEnabled(NotificationType::FullEnergy) &&
        !m_NotificationManager->WasReminderConsumed(NotificationReminderType::Energy))
        EnergyReminder(cost).Forget();
}

Engine::Task<> CampaignWindows::ShowEnergyDialog() {
    // The one window here that is awaited with GetValueAsync; the others take Value() at once and
    // treat an empty result as a missing window.
    const auto dialog = m_EnergyDialog ? co_await m_EnergyDialog->GetValueAsync() : Engine::Ref<EnergyDialog>();
    if (!dialog || !m_GuiModule) {
        Engine::Log::Error("#Campaign# the energy dialog could not be loaded");
        co_return;
    }
    m_GuiModule->ShowDialog(dialog);
}

Engine::Task<> CampaignWindows::EnergyReminder(int32_t cost) {
    // The energy dialog opens, and is closed again, before the offer comes.
    co_await Engine::Wait::While([this] { return !m_GuiModule->isDialogInIdleState(); });
    // The energy dialog may still be loading, with the module idle. This wait lasts until a dialog
    // leaves that idle state; without it the next wait would pass at once and the offer would come
    // before the energy dialog.
    co_await Engine::Wait::While([this] { return m_GuiModule->isDialogInIdleState(); });
    co_await Engine::Wait::While([this] { return !m_GuiModule->isDialogInIdleState(); });
    // Checked again because the player may have gained energy in the dialog: at a cost of 10, a
    // reading of 12 ends the reminder here, while 9 goes on.
    if (!m_EnergyManager || m_EnergyManager->data()->energyNumber() >= cost || !m_DialogCache) co_return;
    // A mission that costs more than the cap finds the energy full: no moment comes to tell the player of.
    const int64_t secondsTillFull = m_EnergyManager->data()->remainingTimeTillFullRecharge();
    if (m_EnergyManager->data()->isFull() || secondsTillFull <= 0) co_return;
    const auto dialog =
        m_NotificationsEnableDialog ? m_NotificationsEnableDialog->Value() : Engine::Ref<NotificationsEnableDialog>();
    if (!dialog) co_return;
    // All three values go into the cache before ShowDialog, so the window finds them when it
    // opens.
    m_DialogCache->SetNotificationReminderType(NotificationReminderType::Energy);
    m_DialogCache->SetNotificationReminderSeconds(static_cast<int32_t>(secondsTillFull));
    m_DialogCache->SetNotificationReminderSettings({NotificationType::FullEnergy});
    m_GuiModule->ShowDialog(dialog);
}

void CampaignWindows::ShowHardCampaignReset(const Engine::Ref<CampaignMission>& mission) {
    if (m_DialogCache) m_DialogCache->SetHardCampaignReset(mission);
    const auto dialog =
        m_HardCampaignResetDialog ? m_HardCampaignResetDialog->Value() : Engine::Ref<HardCampaignResetDialog>();
    if (dialog && m_GuiModule) {
        m_GuiModule->ShowDialog(dialog);
        return;
    }
    // The fallback text takes no arguments, so here the mission reaches the player through the
    // cached window alone.
    Notice("ID_HardMode", "ID_HardCampaignNoPlaysLeft");
}

// The window gets nothing from this method, neither through the cache nor as an argument; the
// mission serves the fallback text. A null mission leaves the name in that text blank.
void CampaignWindows::ShowLocationLocked(const Engine::Ref<CampaignMission>& mission) {
    const auto dialog = m_LocationLockedDialog ? m_LocationLockedDialog->Value() : Engine::Ref<LocationLockedDialog>();
    if (dialog && m_GuiModule) {
        m_GuiModule->ShowDialog(dialog);
        return;
    }
    Notice("ID_MissionLocked", "ID_MissionLockedWinPrevious", {mission ? mission->missionUnlockName() : std::string()});
}

void CampaignWindows::ShowNotEnoughMissionStars(int32_t stars) {
    if (m_DialogCache) {
        m_DialogCache->SetNotEnoughStarsMissionDialogRequiredStars(stars);
        // The window has more than one form, so its type is cached together with the star count,
        // as the int32_t that the cache takes.
        m_DialogCache->SetNotEnoughStarsDialogType(
            static_cast<int32_t>(NotEnoughStarsDialog::Type::NotEnoughMissionStars));
    }
    const auto dialog = m_NotEnoughStarsDialog ? m_NotEnoughStarsDialog->Value() : Engine::Ref<NotEnoughStarsDialog>();
    if (dialog && m_GuiModule) {
        m_GuiModule->ShowDialog(dialog);
        return;
    }
    Notice("ID_QuickWin", "ID_QuickWinNeedsThreeStars", {stars});
}

// The two powers are used by the fallback text alone. Their order matters: needing 1200 with a
// team of 900 passes {1200, 900}, and swapping them would reverse what the player reads.
void CampaignWindows::ShowNotEnoughPower(int32_t requiredPower, int32_t teamPower) {
    const auto dialog = m_NotEnoughPowerDialog ? m_NotEnoughPowerDialog->Value() : Engine::Ref<NotEnoughPowerDialog>();
    if (dialog && m_GuiModule) {
        m_GuiModule->ShowDialog(dialog);
        return;
    }
    Notice("ID_NotEnoughPower", "ID_NotEnoughPowerText", {requiredPower, teamPower});
}

void CampaignWindows::AskLowPower(int32_t requiredPower, int32_t teamPower, std::function<void(bool)> answer) {
    const auto dialog = m_DangerLowPowerDialog ? m_DangerLowPowerDialog->Value() : Engine::Ref<DangerLowPowerDialog>();
    // This window is shown through its own ShowDialog, which takes the callback, so no GUI module
    // is needed. The return keeps `answer`, already moved from, from being passed on to Ask.
    if (dialog) {
        dialog->ShowDialog(std::move(answer));
        return;
    }
    Ask("ID_DangerLowPower", "ID_DangerLowPowerText", {requiredPower, teamPower}, std::move(answer));
}

void CampaignWindows::ShowQuickPlayEndScreen() {
    // The screen is looked up by this string, so renaming the class would still compile but would
    // no longer match. Without a main menu, which the constructor allows, nothing is shown.
    if (m_Menu) m_Menu->ShowScreenNamed("Kelvo::CampaignQuickPlayEndScreen");
}

}  // namespace Kelvo
