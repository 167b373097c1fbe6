/*
 * Fills a settings dialog from a fixed list of setting rows, built once and handed to a pooled
 * grid each time the dialog is initialized. Each value row carries a pair of lambdas that read and
 * write the shared SettingsData, so a change goes straight into the data with no apply step here.
 * The grid rents row views from the pool by index and gives them back when it is emptied, at the
 * latest when the dialog is disabled. The list must stay unchanged while the grid is filled. The
 * buttons only hide the dialog or forfeit through the game controller.
 */
#include "game/menu/settings/GameSettingsDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/scroll/GUIPooledGrid.h"
#include "game/menu/settings/SettingValueData.h"
#include "game/mission/hud/screens/PauseSettingRecordGui.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/runtime/KelvoPool.h"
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
// Passed by the rows that have no VIP level of their own, and by the auto-play rows when there is
// no VIP data to ask.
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
        .Field("m_ConfigurationText", &D::m_ConfigurationText)
        .Field("m_RowTemplate", &D::m_RowTemplate);
}

void GameSettingsDialog::Construct(Engine::Ref<SettingsManager> settings, Engine::Ref<VipManager> vipManager,
                                   Engine::Optional<Engine::Ref<KelvoPool>> pool,
                                   Engine::Optional<Engine::Ref<PlayerManager>> playerManager,
                                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations,
                                   Engine::Optional<Engine::Ref<GameController>> gameController) {
    m_Settings = std::move(settings);
    m_VipManager = std::move(vipManager);
    // An optional dependency that wasn't supplied stays null. The pool and the game controller are
    // tested before use, and the other two are handed to BuildInfoTexts as they are.
    m_Pool = std::move(pool.value);
    m_PlayerManager = std::move(playerManager.value);
    m_ConfigurationsModule = std::move(configurations.value);
    m_GameController = std::move(gameController.value);
}

void GameSettingsDialog::FirstInitialize() {
    GUIDialog::FirstInitialize();
    // Resume and close share a handler, since both only hide the dialog. The subscriptions are
    // removed in OnDestroy and not in OnDisable, so they last through repeated hides.
    if (m_ResumeButton) m_ResumeButton->Clicked.Add(this, &GameSettingsDialog::OnResumeClicked);
    if (m_CloseButton) m_CloseButton->Clicked.Add(this, &GameSettingsDialog::OnResumeClicked);
    if (m_QuitButton) m_QuitButton->Clicked.Add(this, &GameSettingsDialog::OnQuitClicked);
    // The template must be in the pool before the grid can rent rows. The check keeps a pool that
    // already holds it from getting it twice.
    if (m_Pool && m_RowTemplate && !m_Pool->PoolContainsObject(*m_RowTemplate))
        m_Pool->AddPrefabToPool(m_RowTemplate.As<Engine::Component>(), "");
    // BuildRows appends without clearing, so it belongs here and not in Initialize: a second run
    // would turn five rows into ten.
    BuildRows();
}

void GameSettingsDialog::BuildRows() {
    // Without settings data no row is built, and the grid is later filled with a count of 0.
    const auto data = m_Settings ? m_Settings->data() : Engine::Ref<SettingsData>();
    if (!data) return;
    const auto& vip = m_VipManager;
    // The VIP levels of the auto-play rows are those known now, at the first show.
    const auto vipData = vip ? vip->data() : Engine::Ref<VipData>();
    // The lambdas copy the data reference, so the rows keep the settings object alive and go on
    // using the one fetched here.
    m_Data.push_back(Engine::New<SettingValueDataFloat>(
        vip, "ID_SFX", [data](float v) { data->SetSfxVolume(v); }, [data] { return data->sfxVolume(); }, true,
        kNoVipLevel));
    m_Data.push_back(Engine::New<SettingValueDataFloat>(
        vip, "ID_Music", [data](float v) { data->SetMusicVolume(v); }, [data] { return data->musicVolume(); }, true,
        kNoVipLevel));
    m_Data.push_back(Engine::New<SettingValueDataHeader>(vip, "ID_AutoplaySettings", kNoVipLevel));
    // Each auto-play row takes its own required level, so the two can open at different VIP
    // levels.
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
    // OnDisable empties the grid, so it has to be filled again at each show.
    FillGrid();
    if (m_MissionDebug) m_MissionDebug->SetText("");
    // Only a running mission can be quit.
    if (m_QuitButton) m_QuitButton->gameObject().SetActive(static_cast<bool>(m_GameController));
    ShowVersions();
}

void GameSettingsDialog::FillGrid() {
    if (!m_PooledGrid) return;
    m_PooledGrid->MakeEmpty();
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> parent = m_PooledGrid;
    Engine::Ref<KelvoPool> pool = m_Pool;
    // The grid outlives no show of the dialog, whose rows it reads.
    const std::vector<Engine::Ref<SettingValueData>>* rows = &m_Data;
    m_PooledGrid->Initialize(
        static_cast<int>(m_Data.size()),
        [pool, parent, rows](int index) -> Engine::Ref<Engine::GameObject> {
            // With five rows, indices 0 to 4 are served and 5 gives an empty result.
            if (index < 0 || index >= static_cast<int>(rows->size()) || !pool) return {};
            auto row = pool->Rent<PauseSettingRecordGui>();
            if (!row) return {};
            // A rented view may come with another parent and scale, so both are set before it is
            // switched on and bound to its setting.
            row->transform().SetParent(&parent->transform(), false);
            row->transform().SetLocalScale({1, 1, 1});
            row->gameObject().SetActive(true);
            row->Initialize((*rows)[static_cast<size_t>(index)]);
            return Engine::Ref<Engine::GameObject>(&row->gameObject());
        },
        [pool](const Engine::Ref<Engine::GameObject>& item) {
            // The grid hands back a plain game object, so the row component is looked up again; an
            // object without one is left alone.
            auto row = item ? item->GetComponent<PauseSettingRecordGui>() : nullptr;
            if (!row) return;
            // The row must let go of its setting before the pool can rent it out again.
            row->BeforeHide();
            if (pool) pool->Return(Engine::Ref<Engine::Component>(row));
        });
}

void GameSettingsDialog::ShowVersions() {
    if (!localization) return;
    BuildInfoTexts{m_PlayerIdText, m_VersionText, m_ConfigurationText}.Show(*localization, m_PlayerManager,
                                                                            m_ConfigurationsModule);
}

// Going back resumes like the close button and doesn't forfeit the mission.
void GameSettingsDialog::OnBack() { OnResumeClicked(); }

void GameSettingsDialog::OnResumeClicked() {
    if (m_GuiModule) m_GuiModule->HideDialog(Engine::Ref<Tarnwick::Core::GUIDialog>(this));
}

void GameSettingsDialog::OnQuitClicked() {
    Engine::Log::Info("GameSettingsDialog Quit clicked");
    // Forfeits at once, without asking. Nothing here hides the dialog, and without a controller
    // the tap is only logged.
    if (m_GameController) m_GameController->Forfeit();
}

void GameSettingsDialog::OnDisable() {
    // The grid is emptied before the base class runs, so the row views go back while the dialog
    // still holds its pool and rows.
    if (m_PooledGrid) m_PooledGrid->MakeEmpty();
    GUIDialog::OnDisable();
}

void GameSettingsDialog::OnDestroy() {
    for (const auto& button : {m_ResumeButton, m_QuitButton, m_CloseButton})
        if (button) button->Clicked.RemoveAll(this);
    GUIDialog::OnDestroy();
}

}  // namespace Kelvo
