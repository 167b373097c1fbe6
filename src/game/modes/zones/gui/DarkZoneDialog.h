#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/modes/zones/gui/ZoneMissionDialog.h"
#include "game/modes/zones/gui/ZoneTeamSlots.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUIPooledGrid;
class GUIScreen;
class GuiPool;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class BoostedElementRecordGui;
class CampaignHeroSelectOverlayGUI;
class DialogCache;
class HeroUnlockManager;
class RecommendedPowerManager;
class ZoneLaunchChecks;
class ZoneRequirementsGui;
class CampaignManager;
class DarkZoneHeroSelectOverlayGUI;
class DarkZoneManager;
class DarkZoneMission;
class DarkZoneQuickPlayEndScreen;
class DarkZoneQuickWinLockedDialog;
class DarkZoneTiredDialog;
class GameReward;
class Hero;
class HeroManager;
class IMission;
class MissionHeroGUI;
class SelectDarkZoneManager;
class Wallet;

/// The mission dialog of a dark-zone stage: its name and map, the power it asks for, the team of the stage's
/// weapon class with stamina left (the last team when it still may play), the rewards, Play and, once quick wins
/// are open, a quick win for tickets. It hides itself when nothing is selected.
class DarkZoneDialog : public ZoneMissionDialog {
public:
    static void Describe(Engine::Type<DarkZoneDialog>& type);
    void Construct(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<SelectDarkZoneManager> selection);

    const Engine::Ref<DarkZoneMission>& mission() const { return m_Mission; }
    /// A quick win would go through now: open, with a leader, the tickets and the power the mission asks for.
    bool CanQuickWin() const;
    /// The mission is open and not finished yet: a finished one is neither played nor won again.
    bool IsPlayable() const;
    /// The team's power against the mission, as the slots add it up.
    int32_t TeamPower() const;

protected:
    /// The mission the zone's selection holds.
    virtual Engine::Ref<DarkZoneMission> SelectedMission() const;
    /// The team last sent into a stage of the zone, when it still may play the mission.
    virtual std::vector<Engine::Ref<Hero>> PreviousHeroes(const DarkZoneMission& mission) const;
    virtual bool IsQuickWinLocked() const;
    /// The screen a quick win ends on.
    virtual Engine::Ref<Tarnwick::Core::GUIScreen> QuickPlayEndScreen() const;

private:
    void FirstInitialize() override;
    void OnDestroy() override;
    Engine::Ref<IMission> SelectMission() override;
    Engine::Ref<IMission> shownMission() const override;
    /// The stage's name, its team, rewards and buttons.
    void ShowMission() override;
    CampaignHeroSelectOverlayGUI* heroSelectOverlay() const override;

    void FirstFillHeroes();
    void InitializeHeroes(const Engine::Ref<Hero>& selectedHero) override;
    void InitializeRequirements(const ZoneTeamSlots::Shown& shown);
    void OnUnlockedHero() override;
    std::vector<Engine::Ref<Hero>> AutoFillTeam() override;
    /// The auto-filled team of the mission, left out of the slots.
    std::vector<Engine::Ref<Hero>> AutoFilledTeam();
    void OpenOverlay(int slotIndex) override;
    void SelectHero(const Engine::Ref<Hero>& hero, bool selected) override;
    void SetRewards();
    void SetButtons() override;
    void AssignTeam() override;
    void OnPlayClicked();
    Engine::Task<> LoadDarkZone();
    Engine::Task<bool> Launch(Engine::Ref<IMission> mission) override;
    void OnQuickWinClicked();
    /// Some slot of the team has a hero.
    bool HasTeam() const;
    /// A hero of the stage's class that has no stamina left, for motivation; none when one is rested.
    Engine::Ref<Hero> TiredHero() const;
    void OnMotivateClicked();
    void OnQuickWinLockedClicked();
    /// The rested hero shows once a motivation has given its stamina back.
    void OnHeroStatusChanged();
    void ConnectEvents() override;
    void DisconnectEvents() override;

    Engine::Ref<DarkZoneHeroSelectOverlayGUI> m_HeroSelectOverlay;
    Engine::Ref<Engine::Button> m_QuickWinButton;
    Engine::Ref<Engine::Text> m_QuickWinPrice;
    Engine::Ref<Engine::Text> m_QuickWinLocked;
    Engine::Ref<Engine::Button> m_QuickWinLockedButton;
    Engine::Ref<Engine::Button> m_MotivateButton;
    Engine::Ref<Engine::Text> m_MotivatePrice;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<SelectDarkZoneManager> m_Selection;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneTiredDialog>> m_TiredDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneQuickWinLockedDialog>> m_QuickWinLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DarkZoneQuickPlayEndScreen>> m_QuickPlayEndScreen;

    Engine::Ref<DarkZoneMission> m_Mission;
    bool m_Connected = false;
};

}  // namespace Kelvo
