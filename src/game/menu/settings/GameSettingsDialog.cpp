#include "game/menu/settings/GameSettingsDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/settings/SettingRecordGui.h"
#include "game/menu/settings/SettingValueData.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/missionend/GameController.h"
#include "game/start/settings/BuildInfoTexts.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(GameSettingsDialog);

namespace {
constexpr int32_t kNoVipLevel = -1;
}

void GameSettingsDialog::Describe(Engine::Type<GameSettingsDialog>& type) {
    using D = GameSettingsDialog;
    type.Name("Kelvo::GameSettingsDialog")
        .Base<Tarnwick::Core::GUIDialog>()
        .Field("m_PooledGrid", &D::m_PooledGrid)
        .Field("m_MissionDebug", &D::m_MissionDebug)
        .Field("m_ResumeButton", &D::m_ResumeButton)
        .Field("m_QuitButton", &D::m_QuitButton)
        .Field("m_CloseButton", &D::m_CloseButton)
        .Field("m_PlayerIdText", &D::m_PlayerIdText)
        .Field("m_VersionText", &D::m_VersionText)
        .Field("m_ConfigurationText", &D::m_ConfigurationText);
}

void GameSettingsDialog::Construct(Engine::Ref<SettingsManager> settings, Engine::Ref<VipManager> vipManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> pool,
                                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                                   Engine::Optional<Engine::Ref<GameController>> gameController) {
    m_Settings = std::move(settings);
    m_VipManager = std::move(vipManager);
    m_Pool = std::move(pool.value);
    m_PlayerManager = std::move(playerManager.value);
    m_ConfigurationsModule = std::move(configurations.value);
    m_GameController = std::move(gameController.value);
}

void GameSettingsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    if (m_ResumeButton) m_ResumeButton->onClick.Add(this, &GameSettingsDialog::OnResumeClicked);
    if (m_CloseButton) m_CloseButton->onClick.Add(this, &GameSettingsDialog::OnResumeClicked);
    if (m_QuitButton) m_QuitButton->onClick.Add(this, &GameSettingsDialog::OnQuitClicked);
    BuildRows();
}

void GameSettingsDialog::BuildRows() {
    const auto data = m_Settings ? m_Settings->data() : Engine::Ref<SettingsData>();
    if (!data) return;
    const auto& vip = m_VipManager;
    // The VIP levels of the auto-play rows are those known now, at the first show.
    const auto vipData = vip ? vip->data() : Engine::Ref<VipData>();
    m_Data.push_back(Engine::New<SettingValueDataFloat>(
        vip, "ID_SFX", [data](float v) { data->SetSfxVolume(v); }, [data] { return data->sfxVolume(); }, true,
        kNoVipLevel));
    m_Data.push_back(Engine::New<SettingValueDataFloat>(
        vip, "ID_Music", [data](float v) { data->SetMusicVolume(v); }, [data] { return data->musicVolume(); }, true,
        kNoVipLevel));
    m_Data.push_back(Engine::New<SettingValueDataHeader>(vip, "ID_AutoplaySettings", kNoVipLevel));
    m_Data.push_back(Engine::New<SettingValueDataBool>(
        vip, "ID_AutoAbility", [data](bool v) { data->SetAutoPlayAutoAbility(v); },
        [data] { return data->autoPlayAutoAbility(); }, "ID_On", "ID_Off", true,
        vipData ? vipData->autoplayAbilityVipLevel() : kNoVipLevel));
    m_Data.push_back(Engine::New<SettingValueDataBool>(
        vip, "ID_AutoReload", [data](bool v) { data->SetAutoPlayAutoReload(v); },
        [data] { return data->autoPlayAutoReload(); }, "ID_On", "ID_Off", true,
        vipData ? vipData->autoplayReloadVipLevel() : kNoVipLevel));
}

void GameSettingsDialog::Initialize() {
    GUIDialog::Initialize();
    FillGrid();
    if (m_MissionDebug) m_MissionDebug->SetText("");
    // Only a running mission can be quit.
    if (m_QuitButton) m_QuitButton->gameObject().SetActive(static_cast<bool>(m_GameController));
    ShowVersions();
}

void GameSettingsDialog::FillGrid() {
    if (m_PooledGrid) SettingRecordGui::FillGrid(m_Pool, *m_PooledGrid, m_Data);
}

void GameSettingsDialog::ShowVersions() {
    if (!localization) return;
    BuildInfoTexts{m_PlayerIdText, m_VersionText, m_ConfigurationText}.Show(*localization, m_PlayerManager,
                                                                            m_ConfigurationsModule);
}

void GameSettingsDialog::OnBack() { OnResumeClicked(); }

void GameSettingsDialog::OnResumeClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void GameSettingsDialog::OnQuitClicked() {
    Engine::Log::Info("GameSettingsDialog Quit clicked");
    if (m_GameController) m_GameController->Forfeit();
}

void GameSettingsDialog::OnDisable() {
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    GUIDialog::OnDisable();
}

void GameSettingsDialog::OnDestroy() {
    for (const auto& button : {m_ResumeButton, m_QuitButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
