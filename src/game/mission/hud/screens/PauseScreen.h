/*
 * Declares the pause view of a mission together with the state it works on: the texts, buttons and
 * templates it shows, the services handed to Construct, and the lists behind the settings table.
 * Setting values sit in m_Data and their row views in m_Rows; both can be read from outside but
 * not changed there. The button handlers are public, while building, filling and freeing the rows
 * stay private to the screen. The game's own types are only forward declared, so code that works
 * with them through this header needs their headers too.
 */
#pragma once
#include <vector>

#include "engine/tasks/Task.h"
#include "framework/gui/windows/GUIScreen.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class ConfigurationsModule;
class IGDPRModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AutoPlay;
class ButtonInGame;
class GameChallengeGuiRecord;
class GameController;
class KelvoGameManager;
class KelvoPool;
class PauseManager;
class PauseSettingRecordGui;
class PlayerManager;
class SettingValueData;
class SettingsManager;
class TutorialManager;
class VipManager;
class AccountsDialog;

/// The screen shown while a mission is paused: the mission's name and description, the settings that matter during
/// play, the player's id with the app and configuration versions, and buttons to resume or to quit the mission; during
/// the tutorial there is no quit, and a player who allowed game services may open the accounts instead.
class PauseScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<PauseScreen>& type);
    // The autoplay helper and the accounts dialog are the two services that may be absent. The
    // dialog comes last and defaults to none, so a caller that passes only the first eleven
    // arguments still compiles.
    void Construct(Engine::Ref<GameController> gameController, Engine::Ref<PauseManager> pauseManager,
                   Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<SettingsManager> settings,
                   Engine::Ref<KelvoPool> pool, Engine::Ref<TutorialManager> tutorialManager,
                   Engine::Ref<PlayerManager> playerManager,
                   Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurationsModule,
                   Engine::Ref<VipManager> vipManager, Engine::Ref<Tarnwick::Core::IGDPRModule> gdprManager,
                   Engine::Optional<Engine::Ref<AutoPlay>> autoPlay,
                   Engine::Optional<Engine::Ref<AccountsDialog>> accountsDialog = {});

    // Gives the screen's own list, not a copy: the reference lasts only as long as the screen, and
    // iterators taken from it may not outlive a change to the list.
    const std::vector<Engine::Ref<SettingValueData>>& settingsList() const { return m_Data; }
    const std::vector<Engine::Ref<PauseSettingRecordGui>>& rows() const { return m_Rows; }
    void OnResumeClicked();
    void OnQuitClicked();
    void OnAccountsClicked();

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;

private:
    void BuildSettingsList();
    void FillRows();
    void FreeRows();
    void SwitchAutoplayOnWith(bool optionOn);
    void ShowChallenges();
    bool InTutorial() const;
    void ShowTutorialButtons();
    // Returns a task, so the work may go on past the call; the caller has to await it or let it
    // go.
    Engine::Task<> SetChallengeSizes();

    Engine::Ref<Engine::Text> m_MissionName;
    Engine::Ref<Engine::Text> m_MissionDescription;
    Engine::Ref<Engine::RectTransform> m_ChallengesSection;
    Engine::Ref<Engine::RectTransform> m_Table;
    Engine::Ref<Engine::RectTransform> m_SettingsList;
    Engine::Ref<ButtonInGame> m_ResumeButton;
    Engine::Ref<ButtonInGame> m_QuitButton;
    Engine::Ref<ButtonInGame> m_AccountsButton;
    Engine::Ref<AccountsDialog> m_AccountsDialog;
    Engine::Ref<Engine::Text> m_PlayerIdText;
    Engine::Ref<Engine::Text> m_VersionText;
    Engine::Ref<Engine::Text> m_ConfigurationText;
    /// The settings row the scene's pool copies.
    Engine::Ref<PauseSettingRecordGui> m_RowTemplate;
    Engine::Ref<GameChallengeGuiRecord> m_ChallengeTemplate;
    std::vector<Engine::Ref<GameChallengeGuiRecord>> m_Challenges;

    Engine::Ref<GameController> m_GameController;
    Engine::Ref<PauseManager> m_PauseManager;
    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<SettingsManager> m_Settings;
    Engine::Ref<KelvoPool> m_Pool;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<PlayerManager> m_PlayerManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_ConfigurationsModule;
    Engine::Ref<VipManager> m_VipManager;
    Engine::Ref<Tarnwick::Core::IGDPRModule> m_GdprManager;
    // Construct takes it as optional, so it can be empty and needs a test before use.
    Engine::Ref<AutoPlay> m_AutoPlay;
    std::vector<Engine::Ref<SettingValueData>> m_Data;
    std::vector<Engine::Ref<PauseSettingRecordGui>> m_Rows;
};

}  // namespace Kelvo
