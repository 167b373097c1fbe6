/*
 * Fills in the dark zone's notices about quick wins and locked rewards. Each runs the base
 * notice's initialisation, sets its icon and then adds its own part: the unlocking stage, a seen
 * mark or the number of keys. Their manager or cache comes through Construct and has to be there
 * before initialisation.
 */
#include "game/modes/zones/gui/ZoneNoticeDialogs.h"

#include "engine/ui/Text.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneQuickWinLockedDialog);
KELVO_REGISTER(DarkZoneQuickWinUnlockDialog);
KELVO_REGISTER(DarkZoneRewardLockedDialog);

namespace {
constexpr const char* kTicketsIcon = "kelvo-menu-card-tickets-big";
constexpr const char* kKeyIcon = "kelvo-menu-key-ico-big";
}  // namespace

void DarkZoneQuickWinLockedDialog::Describe(Engine::Type<DarkZoneQuickWinLockedDialog>& type) {
    type.Name("Kelvo::DarkZoneQuickWinLockedDialog")
        .Base<NoticeDialog>()
        .Field("m_Description", &DarkZoneQuickWinLockedDialog::m_Description);
}

void DarkZoneQuickWinLockedDialog::Initialize() {
    NoticeDialog::Initialize();
    ShowIcon(kTicketsIcon);
    // Without the text part or the localisation the notice still opens with its icon, only lacking
    // the stage number.
    if (m_Description && localization)
        m_Description->SetText(localization->LocalizeFormat(
            "ID_DarkZoneQuickWinLockedDescription",
            {Tarnwick::Core::NumberFormatting::Format(m_DarkZoneManager->data()->unlockStageForQuickWin())}));
}

void DarkZoneQuickWinUnlockDialog::Describe(Engine::Type<DarkZoneQuickWinUnlockDialog>& type) {
    type.Name("Kelvo::DarkZoneQuickWinUnlockDialog").Base<NoticeDialog>();
}

void DarkZoneQuickWinUnlockDialog::Initialize() {
    NoticeDialog::Initialize();
    ShowIcon(kTicketsIcon);
    const auto& data = m_DarkZoneManager->data();
    // The test makes the mark a one-time step: opening the notice again finds it set and does not
    // report it a second time.
    if (!data->wasQuickWinUnlockShown()) data->QuickWinUnlockShown();
}

void DarkZoneRewardLockedDialog::Describe(Engine::Type<DarkZoneRewardLockedDialog>& type) {
    type.Name("Kelvo::DarkZoneRewardLockedDialog")
        .Base<NoticeDialog>()
        .Field("m_Description", &DarkZoneRewardLockedDialog::m_Description);
}

void DarkZoneRewardLockedDialog::Initialize() {
    NoticeDialog::Initialize();
    ShowIcon(kKeyIcon);
    // Read on each initialisation, so the opener must store the count before showing the notice.
    const int32_t keys = m_DialogCache->darkZoneRequiredKeys();
    if (!m_Description || !localization) return;
    // One key has its own text without a number; other counts are put into the plural text, so 3
    // keys pass 3 as its argument.
    m_Description->SetText(keys == 1 ? localization->Localize("ID_GetRewardByEarningOneKey")
                                     : localization->LocalizeFormat("ID_GetRewardByEarningXKeys", {keys}));
}

}  // namespace Kelvo
