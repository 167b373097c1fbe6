#pragma once
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"
#include "game/menu/tutorial/menu/MenuTutorial.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/SelectCampaignManager.h"

namespace Kelvo {

class CampaignManager;
class CampaignScreen;
class GameModeUnlockedDialog;
class GameModesUnlockManager;
class SelectCampaignManager;

/// When the dialog that celebrates the opened hard campaign is up, it leads from its button to the campaign map,
/// shows the difficulty switch, turns the campaign to Hard at its first mission, and tells that the switch may be
/// used at any time. It is done once the hard mode's notices have all been shown.
class MenuTutorialHardMode : public MenuTutorial {
public:
    static void Describe(Engine::Type<MenuTutorialHardMode>& type) {
        type.Name("Kelvo::MenuTutorialHardMode").Base<MenuTutorial>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                   Engine::Ref<GameModesUnlockManager> gameModesUnlockManager,
                   Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    bool isCompleted() const override;
    void Dispose() override;

protected:
    void StartCheck() override;
    bool Check() override;
    void StartTutorial() override;

private:
    void OnDialogStateChanged() { CheckAndStartTutorial(); }
    bool UnlockDialogShown() const;
    Engine::Task<> Run();
    Engine::Task<> UnlockDialogPart();
    Engine::Task<> DifficultyButtonPart(Engine::Ref<CampaignScreen> map);
    void SwitchToHard(const Engine::Ref<CampaignScreen>& map);
    Engine::Task<> AnytimePart(Engine::Ref<CampaignScreen> map);

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<GuiTutorialOverlays> m_Overlays;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModeUnlockedDialog>> m_GameModeUnlockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignScreen>> m_CampaignScreen;
    bool m_ListeningToDialogs = false;
};

}  // namespace Kelvo
