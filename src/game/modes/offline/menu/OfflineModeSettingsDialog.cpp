/*
 * Shows the offline settings as a list of rows in a dialog. FirstInitialize builds the row data
 * once, as pairs of getter and setter over the shared settings object, and Initialize rents a
 * pooled record for each row. Hiding the dialog returns the records, while the row data stays for
 * the next show. A reset runs Initialize again, so that the records are bound to the data afresh.
 */
#include "game/modes/offline/menu/OfflineModeSettingsDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/environment/ServerEnviroment.h"
#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/settings/SettingRecordGui.h"
#include "game/menu/settings/SettingValueData.h"
#include "game/menu/settings/SettingsReset.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(OfflineModeSettingsDialog);

namespace {
constexpr int32_t kNoVipLevel = -1;
}

void OfflineModeSettingsDialog::Construct(Engine::Ref<SettingsManager> settingsManager,
                                          Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                                          Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog) {
    m_SettingsManager = std::move(settingsManager);
    // Both optional services may be null from here on; each use checks for that.
    m_GuiPool = std::move(guiPool.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
}

void OfflineModeSettingsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // A second FirstInitialize must not add the handlers again, or one click would run them twice.
    if (!m_Connected) {
        if (m_ResetButton) m_ResetButton->onClick.Add(this, &OfflineModeSettingsDialog::OnResetClicked);
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &OfflineModeSettingsDialog::OnCloseClicked);
        m_Connected = true;
    }
    BuildRows();
}

void OfflineModeSettingsDialog::BuildRows() {
    // Cleared first, so that building again replaces the rows instead of doubling them.
    m_Data.clear();
    auto data = m_SettingsManager ? m_SettingsManager->data() : Engine::Ref<SettingsData>();
    // Without settings the list stays empty and the dialog opens with no rows.
    if (!data) return;
    const auto slider = [&](const char* title, SettingValueDataFloat::GetFloat get,
                            SettingValueDataFloat::SetFloat set) {
        m_Data.push_back(Engine::New<SettingValueDataFloat>(nullptr, title, set, get, true, kNoVipLevel));
    };
    const auto toggle = [&](const char* title, SettingValueDataBool::GetBool get, SettingValueDataBool::SetBool set) {
        m_Data.push_back(
            Engine::New<SettingValueDataBool>(nullptr, title, set, get, "ID_On", "ID_Off", true, kNoVipLevel));
    };
    // The lambdas capture the settings reference by value, which keeps that object alive as long
    // as the rows. The order of these calls is the order on screen.
    slider("ID_SFX", [data] { return data->sfxVolume(); }, [data](float v) { data->SetSfxVolume(v); });
    slider("ID_Music", [data] { return data->musicVolume(); }, [data](float v) { data->SetMusicVolume(v); });
    toggle("ID_IsLeftHand", [data] { return data->isLeftHand(); }, [data](bool v) { data->SetIsLeftHand(v); });
    toggle(
        "ID_BulletCamera", [data] { return data->bulletCameraEnabled(); },
        [data](bool v) { data->SetBulletCameraEnabled(v); });
    toggle(
        "ID_LowGore", [data] { return data->lowGoreModeEnabled(); },
        [data](bool v) { data->SetLowGoreModeEnabled(v); });
}

void OfflineModeSettingsDialog::Initialize() {
    GUIDialog::Initialize();
    // After a reset this runs with no OnDisable in between, so the old records have to go back
    // first or the rows would appear twice.
    EmptyRows();
    if (m_GuiPool && m_Rows)
        for (const auto& row : m_Data)
            if (auto record = m_GuiPool->Rent<SettingRecordGui>(&m_Rows->transform())) {
                record->transform().SetLocalScale({1, 1, 1});
                record->Initialize(row);
                // Holds just the records that were really rented; a failed rent leaves its row
                // out.
                m_Shown.push_back(record);
            }
    if (m_AppVersion && localization)
        m_AppVersion->SetText(
            localization->LocalizeFormat("ID_AppVersionX", {Tarnwick::Core::ClientVersion::GetAppVersion()}));
}

void OfflineModeSettingsDialog::EmptyRows() {
    if (m_GuiPool) m_GuiPool->ReturnItems(m_Shown);
}

void OfflineModeSettingsDialog::OnResetClicked() {
    // With no way to ask, nothing is reset, so settings are not lost without a question.
    if (!m_ConfirmDialog || !localization) return;
    // Held weakly because the answer may come after this dialog is gone; the callback then does
    // nothing.
    Engine::Weak<OfflineModeSettingsDialog> self = Engine::Ref<OfflineModeSettingsDialog>(this);
    AskToResetSettings(*m_ConfirmDialog, *localization, m_SettingsManager, [self] {
        if (auto dialog = self.Lock()) dialog->Initialize();
    });
}

void OfflineModeSettingsDialog::OnCloseClicked() {
    m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void OfflineModeSettingsDialog::OnDisable() {
    // Records go back before the base class finishes the hide, and the next Initialize rents new
    // ones.
    EmptyRows();
    GUIDialog::OnDisable();
}

void OfflineModeSettingsDialog::OnDestroy() {
    if (m_ResetButton) m_ResetButton->onClick.RemoveAll(this);
    if (m_CloseButton) m_CloseButton->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
