/*
 * Lists the game's settings as rows and answers the page's reset, redeem and download buttons.
 * FirstInitialize connects the buttons and calls BuildRows, which puts the row objects into
 * m_Data; Initialize then hands that list to the grid. The row objects keep no value of their own:
 * their getters and setters are lambdas over the SettingsData found when the rows were built. That
 * is why the callback after a reset only has to run Initialize again for the rows to be drawn from
 * the current values.
 */
#include "game/menu/settings/SettingsGameTab.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/NotAvailableNotice.h"
#include "game/menu/profile/giftcodes/GiftCodeGuiManager.h"
#include "game/menu/settings/SettingValueData.h"
#include "game/menu/settings/SettingsReset.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/start/downloads/AssetsPreDownloadManager.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(SettingsGameTab);

void SettingsGameTab::Describe(Engine::Type<SettingsGameTab>& type) {
    using T = SettingsGameTab;
    type.Name("Kelvo::SettingsGameTab")
        .Base<SettingRowsTab>()
        .Field("m_ResetButton", &T::m_ResetButton)
        .Field("m_RedeemCodeButton", &T::m_RedeemCodeButton)
        .Field("m_DownloadRectTransform", &T::m_DownloadRectTransform)
        .Field("m_DownloadButton", &T::m_DownloadButton);
}

void SettingsGameTab::Construct(Engine::Ref<SettingsManager> settings,
                                Engine::Optional<Engine::Ref<VipManager>> vipManager,
                                Engine::Optional<Engine::Ref<AssetsPreDownloadManager>> assetsPreDownloadManager,
                                Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                                Engine::Optional<Engine::Ref<GiftCodeGuiManager>> giftCodes) {
    m_Settings = std::move(settings);
    m_VipManager = std::move(vipManager.value);
    m_AssetsPreDownloadManager = std::move(assetsPreDownloadManager.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_GiftCodes = std::move(giftCodes.value);
}

void SettingsGameTab::FirstInitialize() {
    if (m_ResetButton) m_ResetButton->onClick.Add(this, &SettingsGameTab::OnResetClicked);
    if (m_RedeemCodeButton) m_RedeemCodeButton->onClick.Add(this, &SettingsGameTab::OnRedeemClicked);
    if (m_DownloadButton) m_DownloadButton->onClick.Add(this, &SettingsGameTab::OnDownloadClicked);
    BuildRows();
}

// Appends to m_Data without clearing it, so it must run once per tab; a second call would list
// each setting twice. Without settings data the list stays empty and the page has no rows.
void SettingsGameTab::BuildRows() {
    const auto data = m_Settings ? m_Settings->data() : Engine::Ref<SettingsData>();
    if (!data) return;
    // A row is locked when the player's level is below the required one. Without a VIP manager the
    // level is 0, and 0 < -1 is false, so a row with this value stays open.
    constexpr int32_t kNoVipLevel = -1;
    const auto& vip = m_VipManager;
    // Both helpers take the getter before the setter, while the row constructors take the setter
    // first. The true passed here is the zero-off look, so a volume handle greys at 0.
    const auto slider = [&](const char* title, SettingValueDataFloat::GetFloat get,
                            SettingValueDataFloat::SetFloat set) {
        m_Data.push_back(
            Engine::New<SettingValueDataFloat>(vip, title, std::move(set), std::move(get), true, kNoVipLevel));
    };
    const auto toggle = [&](const char* title, SettingValueDataBool::GetBool get, SettingValueDataBool::SetBool set,
                            const char* on = "ID_On", const char* off = "ID_Off", bool dim = true,
                            int32_t vipLevel = kNoVipLevel) {
        m_Data.push_back(
            Engine::New<SettingValueDataBool>(vip, title, std::move(set), std::move(get), on, off, dim, vipLevel));
    };
    // The lambdas capture data by value because the local variable is gone by the time a row calls
    // them.
    slider("ID_SFX", [data] { return data->sfxVolume(); }, [data](float v) { data->SetSfxVolume(v); });
    slider("ID_Music", [data] { return data->musicVolume(); }, [data](float v) { data->SetMusicVolume(v); });
    // On stands for the 24-hour clock and off for the 12-hour one. Dimming is turned off here,
    // since neither choice means that something is disabled.
    toggle(
        "ID_TimeFormat", [data] { return data->timeFormat(); }, [data](bool v) { data->SetTimeFormat(v); },
        "ID_TwentyFourHours", "ID_TwelveHours", false);
    toggle("ID_IsLeftHand", [data] { return data->isLeftHand(); }, [data](bool v) { data->SetIsLeftHand(v); });
    toggle(
        "ID_BulletCamera", [data] { return data->bulletCameraEnabled(); },
        [data](bool v) { data->SetBulletCameraEnabled(v); });
    toggle(
        "ID_LowGore", [data] { return data->lowGoreModeEnabled(); },
        [data](bool v) { data->SetLowGoreModeEnabled(v); });
    toggle("ID_Vibrations", [data] { return data->haptics(); }, [data](bool v) { data->SetHaptics(v); });
    // Rows appear in the order they are added, so the header has to come before the auto-play rows
    // it heads.
    m_Data.push_back(Engine::New<SettingValueDataHeader>(vip, "ID_AutoplaySettings", kNoVipLevel));
    // The VIP levels of the auto-play rows are those known when the rows are built.
    const auto vipData = vip ? vip->data() : Engine::Ref<VipData>();
    // If the VIP data gives level 3, a player at level 2 finds the row locked and one at level 3
    // finds it open. Without VIP data the row needs no level.
    toggle(
        "ID_AutoAbility", [data] { return data->autoPlayAutoAbility(); },
        [data](bool v) { data->SetAutoPlayAutoAbility(v); }, "ID_On", "ID_Off", true,
        vipData ? vipData->autoplayAbilityVipLevel() : kNoVipLevel);
    toggle(
        "ID_AutoReload", [data] { return data->autoPlayAutoReload(); },
        [data](bool v) { data->SetAutoPlayAutoReload(v); }, "ID_On", "ID_Off", true,
        vipData ? vipData->autoplayReloadVipLevel() : kNoVipLevel);
}

void SettingsGameTab::Initialize() {
    FillGrid();
    if (m_RedeemCodeButton) m_RedeemCodeButton->gameObject().SetActive(true);
    if (m_DownloadRectTransform) {
        // Moves only the left edge, to 7 units right of the parent's middle; the y values are read
        // back unchanged. In a parent 600 wide the edge lies at 0.5 * 600 + 7 = 307.
        m_DownloadRectTransform->SetAnchorMin({0.5f, m_DownloadRectTransform->anchorMin().y});
        m_DownloadRectTransform->SetOffsetMin({7, m_DownloadRectTransform->offsetMin().y});
    }
}

void SettingsGameTab::OnResetClicked() {
    if (!m_ConfirmDialog || !localization) return;
    // The answer may come after the tab is gone. The weak reference does not keep the tab alive,
    // and Lock then gives null, so nothing is redrawn.
    Engine::Weak<SettingsGameTab> self = Engine::Ref<SettingsGameTab>(this);
    AskToResetSettings(*m_ConfirmDialog, *localization, m_Settings, [self] {
        if (auto tab = self.Lock()) tab->Initialize();
    });
}

void SettingsGameTab::OnRedeemClicked() {
    if (m_GiftCodes && m_GiftCodes->ShowDialog()) return;
    // A menu without the gift-code dialog (the offline one) says so rather than doing nothing.
    Engine::Log::Info("The gift codes are not available here");
    ShowNotAvailableYet(m_ConfirmDialog.get(), localization.get());
}

void SettingsGameTab::OnDownloadClicked() {
    if (m_AssetsPreDownloadManager) m_AssetsPreDownloadManager->DownloadAllAssets();
}

void SettingsGameTab::OnDestroy() {
    for (const auto& button : {m_ResetButton, m_RedeemCodeButton, m_DownloadButton})
        if (button) button->onClick.RemoveAll(this);
    // Dropping the rows also drops their lambdas and the references to the settings data these
    // hold.
    m_Data.clear();
}

}  // namespace Kelvo
