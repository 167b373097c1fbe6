#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorial.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignDialog;
class CampaignManager;
class CampaignScreen;
class GameModesScreen;
class TutorialEndScreen;

/// The chain's first step: from the first mission's end screen to the game modes, to the campaign map, which runs
/// back through the world's districts to the first, to the first mission's record and to Play. Its menu part ends
/// when that mission starts.
class GuiTutorialCampaignIntroduction : public GuiTutorial {
public:
    static void Describe(Engine::Type<GuiTutorialCampaignIntroduction>& type) {
        type.Name("Kelvo::GuiTutorialCampaignIntroduction").Base<GuiTutorial>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

    void StartTutorial() override;

protected:
    std::string m_Id() const override;

private:
    Engine::Task<> Script();
    Engine::Task<> NavigateToGameModeFromEndAsync();
    Engine::Task<> IsInGameModesScreenAsync();
    Engine::Task<> SwitchToCampaignScreenAsync();
    Engine::Task<> CampaignScreenTutorialAsync();
    Engine::Task<> PlayButtonTutorialAsync();
    template <class T>
    bool CurrentScreenIs() const;

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<GuiTutorialOverlays> m_Overlays;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignScreen>> m_MissionScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<TutorialEndScreen>> m_TutorialEndScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignDialog>> m_CampaignDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<PlayerLevelUpDialog>> m_PlayerLevelUpDialog;
};

}  // namespace Kelvo
