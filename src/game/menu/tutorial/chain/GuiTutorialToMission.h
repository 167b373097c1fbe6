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
class FooterWidget;
class GameModesScreen;
class PlayerDetailManager;

/// What the steps that lead the player to a campaign mission's Play share: the game modes' campaign button, a
/// pulsing map record, the mission dialog's Play, and the level-up dialog that may stand in the way.
class GuiTutorialToMission : public GuiTutorial {
public:
    static void Describe(Engine::Type<GuiTutorialToMission>& type) {
        type.Name("Kelvo::GuiTutorialToMission").Base<GuiTutorial>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Ref<CampaignManager> campaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization,
                   Engine::Optional<Engine::Ref<PlayerDetailManager>> playerDetailManager = {});

protected:
    template <class T>
    bool CurrentScreenIs() const {
        return static_cast<bool>(m_GuiModule->currentScreen().template As<T>());
    }
    bool CurrentScreenBusy() const;
    Engine::Task<> UntilScreenSet();
    /// The level-up interlude, when its dialog is up.
    Engine::Task<> LevelUpIfShownAsync();
    /// The same for a level the last rewards raised: the header celebrates it a moment after the screen came.
    Engine::Task<> LevelUpIfPendingAsync();
    bool LevelUpDialogActive() const;
    /// A level reached that its dialog has not celebrated yet.
    bool LevelUpPending() const;
    /// Holds every touch while a campaign end screen presents the mission, then points at its CONTINUE, after the
    /// level-up interlude when one stands over it, until the screen is left.
    Engine::Task<> LeaveEndScreenAsync(Engine::Ref<CampaignEndScreen> end);
    /// Points at the campaign button once the screen stands still; false when the step stopped first.
    Engine::Task<> PointAtCampaignButtonAsync();
    /// Frames a map record once its pulse runs and waits for the mission dialog. Only the next mission's record
    /// pulses: another one, or one whose pulse never comes, is framed as it stands after `kPulseWait`, and the
    /// blocker always goes, also when the step stops or the map is left.
    Engine::Task<> PointAtRecordAsync(Engine::Ref<CampaignGuiRecord> record);
    /// Real seconds a record may take to start its pulse: longer than the map's own step back and unlock.
    static constexpr double kPulseWait = 8;
    Engine::Task<> PlayButtonTutorialAsync(bool instantHide);
    /// Holds every touch until the mission dialog has opened.
    Engine::Task<> UntilMissionDialogIdleAsync();
    /// Points at the mission dialog's Play until the mission starts: no dialog left and the dialogs on the move.
    Engine::Task<> PointAtPlayAsync(bool instantHide);
    Engine::Task<> UntilMapActive();
    Engine::Task<> UntilGameModesActive();
    /// The footer's button shows locked, then plays its unlock under the blocker, and the pointer frames it until
    /// the screen is left. With `blockerFirst` the blocker goes up before the lock is shown.
    Engine::Task<> UnlockFooterButtonAsync(int index, bool blockerFirst);

    Engine::Ref<Tarnwick::Core::GUIModule> m_GuiModule;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<PlayerDetailManager> m_PlayerDetailManager;
    Engine::Ref<GuiTutorialOverlays> m_Overlays;
    Engine::Ref<Tarnwick::Core::GUIMenu> m_Menu;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignScreen>> m_MissionScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignDialog>> m_CampaignDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<PlayerLevelUpDialog>> m_PlayerLevelUpDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<FooterWidget>> m_FooterWidget;
};

}  // namespace Kelvo
