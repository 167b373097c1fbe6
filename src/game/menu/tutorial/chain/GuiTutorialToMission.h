#pragma once
#include <string>

#include "game/menu/tutorial/chain/GuiTutorial.h"
#include "game/menu/tutorial/chain/GuiTutorialOverlays.h"

namespace Tarnwick::Core {
class GUIMenu;
class GUIModule;
class LocalizationModule;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignDialog;
class CampaignEndScreen;
class CampaignGuiRecord;
class CampaignManager;
class CampaignScreen;
class GameModesScreen;

/// What the steps that lead the player to a campaign mission's Play share: the game modes' campaign button, a
/// pulsing map record, the mission dialog's Play, and the level-up dialog that may stand in the way.
class GuiTutorialToMission : public GuiTutorial {
public:
    static void Describe(Engine::Type<GuiTutorialToMission>& type) {
        type.Name("Kelvo::GuiTutorialToMission").Base<GuiTutorial>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization);

protected:
    template <class T>
    bool CurrentScreenIs() const {
        return static_cast<bool>(m_GuiModule->currentScreen().template As<T>());
    }
    bool CurrentScreenBusy() const;
    Engine::Task<> UntilScreenSet();
    /// The level-up interlude, when its dialog is up.
    Engine::Task<> LevelUpIfShownAsync();
    /// Holds every touch while a campaign end screen presents the mission, then points at its CONTINUE, after the
    /// level-up interlude when one stands over it, until the screen is left.
    Engine::Task<> LeaveEndScreenAsync(Engine::Ref<CampaignEndScreen> end);
    /// Points at the campaign button once the screen stands still; false when the step stopped first.
    Engine::Task<> PointAtCampaignButtonAsync();
    /// Frames a map record once its pulse runs and waits for the mission dialog.
    Engine::Task<> PointAtRecordAsync(Engine::Ref<CampaignGuiRecord> record);
    Engine::Task<> PlayButtonTutorialAsync(bool instantHide);
    Engine::Task<> UntilMapActive();

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<GuiTutorialOverlays> m_Overlays;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignScreen>> m_MissionScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignDialog>> m_CampaignDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<PlayerLevelUpDialog>> m_PlayerLevelUpDialog;
};

}  // namespace Kelvo
