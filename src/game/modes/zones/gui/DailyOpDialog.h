#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "game/modes/campaign/records/ChallengeTable.h"
#include "game/modes/zones/gui/ZoneMissionDialog.h"
#include "game/modes/zones/gui/ZoneTeamSlots.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GUITable;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BoostedElementRecordGui;
class CampaignHeroSelectOverlayGUI;
class CampaignManager;
class ZoneRequirementsGui;
class DailyOpQuickPlayButton;
class DailyOpQuickPlayGui;
class DailyOpMission;
class DailyOpsManager;
class DailyOpsQuickPlayEndScreen;
class DailyOpsResetDialog;
class DialogCache;
class LocationLockedDialog;
class RecommendedPowerManager;
class ZoneLaunchChecks;
class MissionHeroSelectOverlayGUI;
class GameReward;
class Hero;
class HeroManager;
class IMission;
class MissionHeroGUI;
class SelectDailyOpsManager;
class Wallet;

/// The mission dialog of a daily operation: its rung and difficulty, the enemies' elements, its challenges and
/// rewards, the suggested power and the team the game picks for it, and Play. An operation won with all three
/// challenges can be quick-won one to three times for tickets; a category without wins left offers its reset for
/// gold instead. Arrows step along the selection's list.
class DailyOpDialog : public ZoneMissionDialog {
public:
    static void Describe(Engine::Type<DailyOpDialog>& type);
    void Construct(Engine::Ref<DailyOpsManager> dailyOpsManager, Engine::Ref<SelectDailyOpsManager> selection);

    const Engine::Ref<DailyOpMission>& dailyOp() const { return m_DailyOp; }
    /// Quick wins of `count` may be bought now.
    bool CanQuickPlay(int32_t count) const;

private:
    void FirstInitialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The open dialog quiets the menu's ambient layer until it hides.
    void Show() override;
    void Hide() override;
    void OnUnlockedHero() override;
    Engine::Ref<IMission> SelectMission() override;
    Engine::Ref<IMission> shownMission() const override;
    /// The op's rung, kind and name, its team, challenges, rewards and buttons.
    void ShowMission() override;
    CampaignHeroSelectOverlayGUI* heroSelectOverlay() const override;

    void SetTeam();
    void InitializeHeroes(const Engine::Ref<Hero>& selectedHero) override;
    void InitializeRequirements(const ZoneTeamSlots::Shown& shown);
    std::vector<Engine::Ref<Hero>> AutoFillTeam() override;
    void OpenOverlay(int slotIndex) override;
    /// An empty team is no team: the play button reads the team as a list of heroes.
    void SelectHero(const Engine::Ref<Hero>& hero, bool selected) override;
    void SetRewards();
    void SetButtons() override;
    /// The rungs below and above, by name; a locked one above is marked.
    void ShowNeighbours();
    void OnPlayClicked();
    Engine::Task<> LoadDailyOp();
    void AssignTeam() override;
    Engine::Task<bool> Launch(Engine::Ref<IMission> mission) override;
    void QuickPlayClick(int32_t numberOfQuickWins);
    void OnResetClicked();
    /// A bought reset gives the category its wins back while the dialog is open.
    void OnWinsBought() { Initialize(); }
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnPreviousClicked();
    void OnNextClicked();
    /// The kind of mission the op plays, by its mission's icon.
    void ShowOpType();

    Engine::Ref<Engine::Text> m_Number;
    Engine::Ref<Engine::Image> m_OpTypeImage;
    Engine::Ref<Engine::Text> m_WinsText;
    Engine::Ref<MissionHeroSelectOverlayGUI> m_HeroSelectOverlay;
    Engine::Ref<Tarnwick::Core::GUITable> m_Table;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Text> m_ResetPrice;
    Engine::Ref<DailyOpQuickPlayGui> m_QuickPlayGui;
    std::vector<Engine::Ref<DailyOpQuickPlayButton>> m_QuickPlayButtons;
    Engine::Ref<Engine::Button> m_PreviousButton;
    Engine::Ref<Engine::Text> m_PreviousName;
    Engine::Ref<Engine::Text> m_NextName;
    Engine::Ref<Engine::Image> m_NextLock;
    Engine::Ref<Engine::Button> m_NextButton;

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<SelectDailyOpsManager> m_Selection;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsResetDialog>> m_ResetDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<LocationLockedDialog>> m_LocationLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsQuickPlayEndScreen>> m_QuickPlayEndScreen;

    ChallengeTable m_Challenges;
    Engine::Ref<DailyOpMission> m_DailyOp;
    bool m_Connected = false;
};

}  // namespace Kelvo
