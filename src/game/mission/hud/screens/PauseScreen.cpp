/*
 * Fills the pause window with the mission's texts, its challenges and a list of settings, and
 * passes the button clicks on to the game's managers. FirstInitialize does the lasting work: it
 * rents the challenge rows and builds the setting descriptions in m_Data. Initialize then
 * refreshes the texts and rents a row for the settings, which OnDisable gives back, while the
 * challenge rows stay until OnDestroy. The settings are read and written through small closures
 * over the settings data, so there is no separate step that applies them on closing.
 */
#include "game/mission/hud/screens/PauseScreen.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/consent/GdprConsent.h"
#include "game/menu/profile/accounts/AccountsDialog.h"
#include "game/menu/settings/SettingValueData.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/hud/screens/GameChallengeGuiRecord.h"
#include "game/mission/hud/screens/PauseSettingRecordGui.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/input/ButtonInGame.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/runtime/PauseManager.h"
#include "game/model/data/core/PlayerData.h"
#include "game/model/data/core/VipData.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/missions/IMission.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/CampaignMissionOffline.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/modes/tutorial/TutorialMission.h"
#include "game/start/consent/GDPRExtensions.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/missionend/GameController.h"
#include "game/start/missionrun/KelvoGameManager.h"
#include "game/start/settings/BuildInfoTexts.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo {

KELVO_REGISTER(PauseScreen);

namespace {
constexpr int32_t kNoVipLevel = -1;
// The number of rows rented up front; challenges beyond the third have no row to appear in.
constexpr int kChallengeRows = 3;
// A first width only: SetChallengeSizes replaces it with one taken from the section.
constexpr float kChallengeRowWidth = 420;
// Height the table has besides its rows; it is the starting value of the sum in SetChallengeSizes.
constexpr float kChallengeTablePadding = 42;
}  // namespace

void PauseScreen::Describe(Engine::Type<PauseScreen>& type) {
    type.Name("Kelvo::PauseScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_MissionName", &PauseScreen::m_MissionName)
        .Field("m_MissionDescription", &PauseScreen::m_MissionDescription)
        .Field("m_ChallengesSection", &PauseScreen::m_ChallengesSection)
        .Field("m_Table", &PauseScreen::m_Table)
        .Field("m_ChallengeTemplate", &PauseScreen::m_ChallengeTemplate)
        .Field("m_SettingsList", &PauseScreen::m_SettingsList)
        .Field("m_ResumeButton", &PauseScreen::m_ResumeButton)
        .Field("m_QuitButton", &PauseScreen::m_QuitButton)
        .Field("m_AccountsButton", &PauseScreen::m_AccountsButton)
        .Field("m_PlayerIdText", &PauseScreen::m_PlayerIdText)
        .Field("m_VersionText", &PauseScreen::m_VersionText)
        .Field("m_ConfigurationText", &PauseScreen::m_ConfigurationText)
        .Field("m_RowTemplate", &PauseScreen::m_RowTemplate);
}

// Only the auto-play and the accounts dialog are optional. Without the first, SwitchAutoplayOnWith
// writes the setting directly; without the second, the accounts button does nothing.
void PauseScreen::Construct(Engine::Ref<GameController> gameController, Engine::Ref<PauseManager> pauseManager,
                            Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<SettingsManager> settings,
                            Engine::Ref<KelvoPool> pool, Engine::Ref<TutorialManager> tutorialManager,
                            Engine::Ref<PlayerManager> playerManager,
                            Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                            Engine::Ref<VipManager> vipManager, Engine::Ref<Tarnwick::Core::IGDPRModule> gdprManager,
                            Engine::Optional<Engine::Ref<AutoPlay>> autoPlay,
                            Engine::Optional<Engine::Ref<AccountsDialog>> accountsDialog) {
    m_AccountsDialog = std::move(accountsDialog.value);
    m_GameController = std::move(gameController);
    m_PauseManager = std::move(pauseManager);
    m_GameManager = std::move(gameManager);
    m_Settings = std::move(settings);
    m_Pool = std::move(pool);
    m_TutorialManager = std::move(tutorialManager);
    m_PlayerManager = std::move(playerManager);
    m_ConfigurationsModule = std::move(configurationsModule);
    m_VipManager = std::move(vipManager);
    m_GdprManager = std::move(gdprManager);
    m_AutoPlay = std::move(autoPlay.value);
}

void PauseScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    if (m_ResumeButton) m_ResumeButton->Clicked.Add(this, &PauseScreen::OnResumeClicked);
    if (m_QuitButton) m_QuitButton->Clicked.Add(this, &PauseScreen::OnQuitClicked);
    if (m_AccountsButton) m_AccountsButton->Clicked.Add(this, &PauseScreen::OnAccountsClicked);
    // The pool may already know the template, so it is added only when missing. This has to come
    // before the first Rent of that row type, here for the settings and below for the challenges.
    if (m_Pool && m_RowTemplate && !m_Pool->PoolContainsObject(*m_RowTemplate))
        m_Pool->AddPrefabToPool(m_RowTemplate, "");
    if (m_Pool && m_ChallengeTemplate && !m_Pool->PoolContainsObject(*m_ChallengeTemplate))
        m_Pool->AddPrefabToPool(m_ChallengeTemplate, "");
    // A failed rent is left out, so m_Challenges can hold fewer than three rows, and later code
    // goes by its size rather than by the constant.
    for (int i = 0; i < kChallengeRows && m_Pool; ++i)
        if (auto row = m_Pool->Rent<GameChallengeGuiRecord>()) {
            if (m_Table) row->transform().SetParent(&m_Table->transform(), false);
            row->transform().SetLocalScale({1, 1, 1});
            if (auto rect = Engine::RectTransform::Of(row->gameObject())) {
                rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
                rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, kChallengeRowWidth);
            }
            m_Challenges.push_back(row);
        }
    BuildSettingsList();
}

// Adds to m_Data without clearing it, so it must run only once, as it does from FirstInitialize.
// The order of the calls is the order of the rows on screen. Without settings data the list stays
// empty.
void PauseScreen::BuildSettingsList() {
    auto data = m_Settings ? m_Settings->data() : Engine::Ref<SettingsData>();
    if (!data) return;
    auto vip = m_VipManager;
    // Mind the order: this helper takes the getter before the setter, but the setting's
    // constructor takes the setter first, as the two volume entries also do.
    auto addSwitch = [&](const char* title, auto get, auto set, int32_t level) {
        m_Data.push_back(Engine::New<SettingValueDataBool>(vip, title, set, get, "ID_On", "ID_Off", true, level));
    };
    m_Data.push_back(Engine::New<SettingValueDataFloat>(
        vip, "ID_SFX", [data](float v) { data->SetSfxVolume(v); }, [data] { return data->sfxVolume(); }, true,
        kNoVipLevel));
    m_Data.push_back(Engine::New<SettingValueDataFloat>(
        vip, "ID_Music", [data](float v) { data->SetMusicVolume(v); }, [data] { return data->musicVolume(); }, true,
        kNoVipLevel));
    addSwitch(
        "ID_IsLeftHand", [data] { return data->isLeftHand(); }, [data](bool v) { data->SetIsLeftHand(v); },
        kNoVipLevel);
    addSwitch(
        "ID_BulletCamera", [data] { return data->bulletCameraEnabled(); },
        [data](bool v) { data->SetBulletCameraEnabled(v); }, kNoVipLevel);
    addSwitch(
        "ID_LowGore", [data] { return data->lowGoreModeEnabled(); }, [data](bool v) { data->SetLowGoreModeEnabled(v); },
        kNoVipLevel);
    addSwitch(
        "ID_Vibrations", [data] { return data->haptics(); }, [data](bool v) { data->SetHaptics(v); }, kNoVipLevel);
    // An offline campaign mission has no auto-play to set.
    if (m_GameManager && m_GameManager->mission().As<CampaignMissionOffline>()) return;
    auto vipData = vip ? vip->data() : Engine::Ref<VipData>();
    m_Data.push_back(Engine::New<SettingValueDataHeader>(vip, "ID_AutoplaySettings", kNoVipLevel));
    addSwitch(
        "ID_AutoAbility", [data] { return data->autoPlayAutoAbility(); },
        [this, data](bool v) {
            // The option is stored before auto-play is switched on, so auto-play does not start
            // with the old value.
            data->SetAutoPlayAutoAbility(v);
            SwitchAutoplayOnWith(v);
        },
        vipData ? vipData->autoplayAbilityVipLevel() : kNoVipLevel);
    addSwitch(
        "ID_AutoReload", [data] { return data->autoPlayAutoReload(); },
        [this, data](bool v) {
            data->SetAutoPlayAutoReload(v);
            SwitchAutoplayOnWith(v);
        },
        vipData ? vipData->autoplayReloadVipLevel() : kNoVipLevel);
}

// Works in one direction: turning an option on also turns auto-play on, while turning it off
// leaves auto-play as it is. If auto-play is already enabled it returns early, so SwitchAutoplay
// is reached only while the setting reads off.
void PauseScreen::SwitchAutoplayOnWith(bool optionOn) {
    auto data = m_Settings ? m_Settings->data() : Engine::Ref<SettingsData>();
    if (!optionOn || !data || data->autoPlayEnabled()) return;
    // The switch of the running auto-play records its state in the settings itself.
    if (m_AutoPlay)
        m_AutoPlay->SwitchAutoplay();
    else
        data->SetAutoPlayEnabled(true);
}

// Without localization the raw mission name and description are shown and the player, version and
// configuration texts are left untouched. The challenges and settings do not depend on it and are
// filled before that exit.
void PauseScreen::Initialize() {
    GUIScreen::Initialize();
    auto mission = m_GameManager ? m_GameManager->mission() : Engine::Ref<IMission>();
    if (mission && m_MissionName)
        m_MissionName->SetText(localization ? localization->Localize(mission->missionName()) : mission->missionName());
    if (mission && m_MissionDescription)
        m_MissionDescription->SetText(localization ? localization->Localize(mission->missionDescription())
                                                   : mission->missionDescription());
    ShowChallenges();
    FillRows();
    ShowTutorialButtons();
    if (!localization) return;
    BuildInfoTexts{m_PlayerIdText, m_VersionText, m_ConfigurationText}.Show(*localization, m_PlayerManager,
                                                                            m_ConfigurationsModule);
}

// True in a tutorial mission, and also in an ordinary mission as long as some tutorial is still
// open. With no tutorial manager only the mission's type counts.
bool PauseScreen::InTutorial() const {
    auto mission = m_GameManager ? m_GameManager->mission() : Engine::Ref<IMission>();
    if (mission.As<TutorialMission>()) return true;
    return m_TutorialManager && !m_TutorialManager->allTutorialsComplete();
}

// Quit and accounts are never switched on together: quit needs the tutorials to be over, accounts
// needs them running and consent for game services as well. The consent is read only after
// hasConsent has confirmed there is one.
void PauseScreen::ShowTutorialButtons() {
    const bool inTutorial = InTutorial();
    if (m_QuitButton) m_QuitButton->gameObject().SetActive(!inTutorial);
    const bool gameServices =
        m_GdprManager && m_GdprManager->hasConsent() && GDPRExtensions::HasGameServices(m_GdprManager->consent());
    if (m_AccountsButton) m_AccountsButton->gameObject().SetActive(inTutorial && gameServices);
}

void PauseScreen::ShowChallenges() {
    auto mission = m_GameManager ? m_GameManager->mission() : Engine::Ref<IMission>();
    const bool shown = mission && mission->hasChallenges();
    if (m_ChallengesSection) m_ChallengesSection->gameObject().SetActive(shown);
    if (!shown) return;
    const auto challenges = mission->missionChallenges();
    // A mission may list fewer than three: the rows without a challenge hide.
    for (size_t i = 0; i < m_Challenges.size(); ++i) {
        if (!m_Challenges[i]) continue;
        // Guards against a short list and against an empty entry. With two challenges, rows 0 and
        // 1 show and row 2 hides. A reused row may have been hidden at the last opening, so the
        // state is set both ways.
        const bool present = i < challenges.size() && challenges[i];
        m_Challenges[i]->gameObject().SetActive(present);
        if (present) m_Challenges[i]->Initialize(challenges[i]);
    }
    // Not waited for: the sizes follow a frame later, while Initialize carries on with the
    // settings rows.
    SetChallengeSizes().Forget();
}

Engine::Task<> PauseScreen::SetChallengeSizes() {
    // The section may just have been switched on and the texts just changed, so their sizes are
    // read only after a frame has passed.
    co_await Engine::Wait::NextFrame();
    if (!m_ChallengesSection || !m_Table) co_return;
    const float width = m_ChallengesSection->size().x;
    float height = kChallengeTablePadding;
    for (auto& row : m_Challenges) {
        // Hidden rows add no height, so the table shrinks to the challenges that are present.
        if (!row || !row->gameObject().activeSelf()) continue;
        if (auto rect = Engine::RectTransform::Of(row->gameObject()))
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width - 60);
        // Read after the new width is set, because the row's height follows its text and the text
        // wraps by the width. Rows of 58, 58 and 110 make a table of 42 + 58 + 58 + 110 = 268.
        height += row->size().y;
    }
    m_Table->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

// Gives back the old rows first, so that a repeated Initialize does not list the settings twice. A
// setting whose row cannot be rented is passed over and the rest still appear.
void PauseScreen::FillRows() {
    FreeRows();
    if (!m_Pool) return;
    for (const auto& data : m_Data) {
        auto row = m_Pool->Rent<PauseSettingRecordGui>();
        if (!row) continue;
        if (m_SettingsList) row->transform().SetParent(&m_SettingsList->transform(), false);
        row->transform().SetLocalScale({1, 1, 1});
        row->gameObject().SetActive(true);
        row->Initialize(data);
        m_Rows.push_back(row);
    }
}

// BeforeHide comes before Return, so the row can finish with its setting before the pool may hand
// it out again. The list is emptied at the end, which makes a second call harmless and keeps a row
// from being returned twice.
void PauseScreen::FreeRows() {
    for (auto& row : m_Rows) {
        if (!row) continue;
        row->BeforeHide();
        if (m_Pool) m_Pool->Return(Engine::Ref<Engine::Component>(row));
    }
    m_Rows.clear();
}

void PauseScreen::Show() {
    GUIScreen::Show();
    transform().SetAsLastSibling();
}

// The back action counts as a click on resume, so it also ends the pause.
void PauseScreen::OnBack() {
    GUIScreen::OnBack();
    OnResumeClicked();
}

// Only lifts the pause; this method does not hide the screen itself.
void PauseScreen::OnResumeClicked() {
    Engine::Log::Info("PauseScreen Resume clicked");
    if (m_PauseManager) m_PauseManager->SetPause(false);
}

void PauseScreen::OnAccountsClicked() {
    Engine::Log::Info("PauseScreen Accounts clicked");
    if (m_AccountsDialog) m_AccountsDialog->ShowDialog();
}

// Quitting is a forfeit of the mission, and it is asked for at once, with no question put to the
// player here.
void PauseScreen::OnQuitClicked() {
    Engine::Log::Info("PauseScreen Quit clicked");
    if (m_GameController) m_GameController->Forfeit();
}

// Only the rented rows go; m_Data stays, and the next Initialize builds new rows from it.
void PauseScreen::OnDisable() {
    GUIScreen::OnDisable();
    FreeRows();
}

void PauseScreen::OnDestroy() {
    GUIScreen::OnDestroy();
    for (auto& row : m_Challenges)
        if (row) {
            // The star's tween has to stop before the row returns to the pool, or it would go on
            // animating a row that may already be in use elsewhere.
            row->StopTween();
            if (m_Pool) m_Pool->Return(Engine::Ref<Engine::Component>(row));
        }
    m_Challenges.clear();
    if (m_ResumeButton) m_ResumeButton->Clicked.Remove(this, &PauseScreen::OnResumeClicked);
    if (m_QuitButton) m_QuitButton->Clicked.Remove(this, &PauseScreen::OnQuitClicked);
    if (m_AccountsButton) m_AccountsButton->Clicked.Remove(this, &PauseScreen::OnAccountsClicked);
}

}  // namespace Kelvo
