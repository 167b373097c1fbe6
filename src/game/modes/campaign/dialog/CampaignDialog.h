/*
 * Holds the state and declares the steps of the dialog that prepares one campaign mission for
 * launch. The mission with its two neighbours, the difficulty, the three team slots and the
 * figures derived from them are plain members, and none of the private Set methods takes a
 * mission, so that state has to be in place before they draw. GUIDialog drives the dialog through
 * the private overrides, while taps and game events come in through the On handlers. Play leads to
 * Launch, a coroutine, and the notices about something missing are opened through the
 * CampaignWindows object in m_Windows.
 */
#pragma once
#include <array>
#include <cstdint>
#include <vector>
#include "game/menu/tutorial/menu/MenuTutorialQuickWinShort.h"

#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/model/parsing/ConfigEnums.h"
#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/modes/campaign/dialog/MissionDialogParts.h"
#include "game/modes/campaign/dialog/TeamPowerCountUp.h"
#include "game/modes/campaign/records/ChallengeTable.h"

namespace Engine {
// Forward declarations are enough for types that this class holds through Ref. ChallengeTable and
// TeamPowerCountUp are members by value, and Difficulty is nested in CampaignMissionBase, so those
// need their full headers above.
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUITable;
class GUIPooledGrid;
class GuiPool;
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdvertisementManager;
class BoostedElementRecordGui;
class CampaignHeroSelectOverlayGUI;
class CampaignManager;
class CampaignMission;
class CampaignQuickPlayGui;
class CampaignWindows;
class ConfirmDialog;
class DialogCache;
class EnergyManager;
class GameReward;
class Hero;
class HeroManager;
class HeroUnlockedEvent;
class MissionHeroGUI;
class Menu;
class MissionPreselects;
class NotificationManager;
class RecommendedPowerManager;
class ScreenCache;
class SelectCampaignManager;
class OffersGuiManager;
namespace Offers {
class HeroOffer;
class OffersManager;
}  // namespace Offers

/// The mission dialog: one campaign mission at the difficulty the campaign is set to, with its goal, the enemy
/// elements it boosts, its challenges and rewards, and the team of a leader and two wingmen against the suggested
/// power. Play runs the launch checks in order and sends the team into the mission; quick play, the previous and
/// next missions of the world and the team's auto-fill are a tap away.
class CampaignDialog : public Tarnwick::Core::GUIDialog {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    // Taken from MissionDialogParts instead of being written out again, so the dialog and its
    // parts keep the same delay.
    static constexpr float kFlashDelay = MissionDialogParts::kFlashDelay;

    static void Describe(Engine::Type<CampaignDialog>& type);
    // The first five collaborators are required; the others are Optional, and the last five of
    // those may be left out of the call altogether. Neither widgets nor a mission are passed here.
    // The two menus differ: `menu` is the GUIMenu that hands out dialog references, `mainMenu` the
    // Menu that shows screens. `menu`, `confirmDialog` and `notificationManager` have no field in
    // this class; the constructor of CampaignWindows takes all three.
    void Construct(Engine::Ref<HeroManager> heroManager, Engine::Ref<EnergyManager> energyManager,
                   Engine::Ref<CampaignManager> campaignManager, Engine::Ref<MissionPreselects> missionPreselects,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<NotificationManager>> notificationManager,
                   Engine::Optional<Engine::Ref<RecommendedPowerManager>> recommendedPowerManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                   Engine::Optional<Engine::Ref<Menu>> mainMenu,
                   Engine::Optional<Engine::Ref<AdvertisementManager>> advertisementManager = {},
                   Engine::Optional<Engine::Ref<ScreenCache>> screenCache = {},
                   Engine::Optional<Engine::Ref<Offers::OffersManager>> offersManager = {},
                   Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager = {},
                   Engine::Optional<Engine::Ref<MenuTutorialQuickWinShort>> quickWinShortTutorial = {});

    /// How the team measures up to the mission's power.
    enum class PowerState { Recommended, Enough, TooLow };
    // Static, so the verdict comes from the three numbers passed in and not from m_Team or
    // m_Difficulty; it can be asked for a team that is not the equipped one.
    static PowerState PowerStateOf(int32_t teamPower, int32_t requiredPower, float recommendedMultiplier);
    /// The tier requirement's icon for a team: no leader, a leader alone, or a leader with a wingman.
    static const char* TierIcon(bool hasLeader, bool hasWingman);
    /// The rewards a mission shows at a difficulty: the first-win rewards until it has a star there.
    static const std::vector<Engine::Ref<GameReward>>& RewardsShown(const CampaignMissionBase& mission,
                                                                    Difficulty difficulty);
    /// Puts a hero into a slot of a team; the other slots that held it become empty.
    static void PlaceHero(std::array<Engine::Ref<Hero>, 3>& team, int slot, const Engine::Ref<Hero>& hero);

    // Takes the tapped hero widget, whereas the private OpenOverlay works with a slot index, so
    // the widget has to be matched to its slot on the way.
    void OpenOverlayForSelectingHeroClick(const Engine::Ref<MissionHeroGUI>& record);
    void SelectHero(const Engine::Ref<Hero>& hero, bool selected);
    std::vector<Engine::Ref<Hero>> AutoFillHeroes();
    void TutorialClickQuickWin();
    void SetQuickWinTutorial();
    /// Presses Play: the launch checks, then the launch.
    void OnPlayClicked();

    // Has three entries whatever the team looks like: an empty slot comes back as an empty Ref. A
    // leader without wingmen still gives a size of 3, so callers must test each entry and not take
    // the size for a head count.
    std::vector<Engine::Ref<Hero>> equippedHeroes() const { return {m_Team[0], m_Team[1], m_Team[2]}; }
    // Only Hard maps to HardMode. Any other difficulty, including one added later, falls through
    // to NormalMode without a compile error.
    GameModesGui::GameMode gameMode() const {
        return m_Difficulty == Difficulty::Hard ? GameModesGui::GameMode::HardMode : GameModesGui::GameMode::NormalMode;
    }
    // A reference to the member itself, so it follows the dialog when another mission becomes
    // current. Copy the Ref to keep hold of one particular mission.
    const Engine::Ref<CampaignMission>& currentCampaign() const { return m_CurrentCampaign; }
    // Reads the stored figure and does not add up m_Team again: it is 0 until a power has been
    // stored, and as fresh as the last write to m_TeamPowerValue.
    int32_t teamPower() const { return m_TeamPowerValue; }
    const Engine::Ref<Engine::RectTransform>& heroesRectTransform() const { return m_HeroesRectTransform; }
    const Engine::Ref<Engine::RectTransform>& playButtonRectTransform() const { return m_PlayButtonRectTransform; }
    /// The quick win's part of the dialog: its buttons while they are open, else the button that opens them.
    const Engine::Ref<Engine::RectTransform>& quickWinRectTransform() const;
    const Engine::Ref<Engine::RectTransform>& quickWinButtonRectTransform() const;

private:
    // These overrides are private, so outside code reaches them through the GUIDialog interface
    // and not through a CampaignDialog.
    void OnDestroy() override;
    void OnDisable() override;
    void Show() override;
    void Hide() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;
    // Whatever is connected here needs its counterpart in DisconnectEvents; a handler left behind
    // would go on changing the team or the mission of a dialog that is no longer shown.
    void ConnectEvents() override;
    void DisconnectEvents() override;

    void UpdateAutoFill();
    void FillTeam(const std::vector<Engine::Ref<Hero>>& heroes);
    void FillTeamFromAutoFill();
    void SetBackground();
    void SetHeader();
    void SetHeroes(const Engine::Ref<Hero>& selectedHero);
    void SetRequirements();
    void SetChallenges();
    void SetRewards();
    void SetButtons();
    void SetNavigation();
    void ClearRewards();
    void OpenOverlay(int index);
    // Takes a Hero by reference, as IsHeroLowTier does, so an empty slot has to be ruled out
    // before the call.
    bool IsHeroOk(const Hero& hero) const;
    bool IsHeroLowTier(const Hero& hero) const;
    bool IsAutoFillTeam() const;
    int32_t requiredPower() const;
    int32_t energyCost() const;
    // A coroutine that can suspend, so the dialog may receive taps and events between its steps.
    // Members read before a co_await can hold something else after it.
    Engine::Task<> Launch();
    void OnAutoFillClicked();
    void OnUpgradeClicked();
    void OnResetClicked();
    void OnQuickWinWithAdClicked();
    // Gets the mission as its own argument, since an advertisement ends long after the tap that
    // started it and m_CurrentCampaign may have moved to a neighbour by then.
    void OnQuickWinAdRewardReceived(Engine::Ref<CampaignMission> mission);
    void OnLeftClicked();
    void OnRightClicked();
    void OnCloseClicked();
    /// Shows the shortcut to the hero offer for this mission exactly while there is one.
    void UpdateHeroOffer();
    void OnHeroOfferClicked();
    void OnDifficultyChanged(Difficulty difficulty);
    // Carries a mission id and not the mission, so the event may concern a mission other than the
    // one on display.
    void OnHardCampaignReset(int32_t missionId);
    void OnHeroUnlocked(const Engine::Ref<HeroUnlockedEvent>& unlocked);
    void OnDebugHeroesPowerChanged();
    void OnAdStateUpdate();
    // Asked for the next mission alone; the left side has neither such a check nor a lock image to
    // go with m_RightCampaignLock.
    bool nextLocked() const;

    // Widgets.
    Engine::Ref<Engine::Image> m_TopBackground;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::GameObject> m_CurrenciesPart;
    Engine::Ref<Engine::Text> m_CampaignNumber;
    Engine::Ref<Engine::Image> m_CampaignTypeIcon;
    Engine::Ref<Engine::Text> m_CampaignName;
    Engine::Ref<Engine::Text> m_CampaignDescription;
    Engine::Ref<Engine::Text> m_CampaignWorld;
    Engine::Ref<Engine::Image> m_TierOk;
    Engine::Ref<Engine::Text> m_TierInfo;
    Engine::Ref<Engine::Image> m_PowerOk;
    Engine::Ref<Engine::Text> m_RequiredPower;
    std::vector<Engine::Ref<BoostedElementRecordGui>> m_Boosted;
    Engine::Ref<Engine::RectTransform> m_HeroesRectTransform;
    Engine::Ref<Engine::GameObject> m_HeroOfferPart;
    Engine::Ref<Engine::Button> m_HeroOfferButton;
    std::vector<Engine::Ref<MissionHeroGUI>> m_Heroes;
    Engine::Ref<CampaignHeroSelectOverlayGUI> m_CampaignHeroSelectOverlayGui;
    Engine::Ref<Engine::Text> m_TeamPower;
    Engine::Ref<Engine::Button> m_AutoFillButton;
    Engine::Ref<Engine::Button> m_UpgradeButton;
    Engine::Ref<Engine::GameObject> m_BestTeamPart;
    Engine::Ref<Tarnwick::Core::GUITable> m_Table;
    Engine::Ref<Tarnwick::Core::GUIPooledGrid> m_PooledGrid;
    Engine::Ref<Engine::GameObject> m_PurpleGlow;
    Engine::Ref<Engine::GameObject> m_PlayPart;
    Engine::Ref<Engine::Button> m_PlayButton;
    Engine::Ref<Engine::GameObject> m_PlayButtonEffectAnimation;
    Engine::Ref<Engine::Text> m_RequiredEnergy;
    Engine::Ref<Engine::RectTransform> m_PlayButtonRectTransform;
    Engine::Ref<Engine::RectTransform> m_QuickWinRectTransform;
    Engine::Ref<CampaignQuickPlayGui> m_CampaignQuickPlayGui;
    Engine::Ref<Engine::GameObject> m_ResetPart;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::RectTransform> m_ResetButtonRectTransform;
    Engine::Ref<Engine::Text> m_HardCampaignLimit;
    Engine::Ref<Engine::Button> m_QuickWinWithAdButton;
    Engine::Ref<Engine::GameObject> m_WatchAdIcon;
    Engine::Ref<Engine::Button> m_LeftCampaignSelect;
    Engine::Ref<Engine::Text> m_LeftCampaignName;
    Engine::Ref<Engine::Button> m_RightCampaignSelect;
    Engine::Ref<Engine::Text> m_RightCampaignName;
    Engine::Ref<Engine::Image> m_RightCampaignLock;
    Engine::Ref<Engine::Button> m_CloseDialog;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_DialogOpened;

    // Collaborators.
    Engine::Ref<HeroManager> m_HeroManager;
    Engine::Ref<EnergyManager> m_EnergyManager;
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<MissionPreselects> m_MissionPreselects;
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    // This and the other collaborators passed to Construct as Optional can be empty, so test them
    // before use; the five managers above are required.
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<RecommendedPowerManager> m_RecommendedPowerManager;
    // Not a parameter of Construct, unlike its neighbours: it is built from collaborators such as
    // the menu, the dialog cache and the energy manager.
    Engine::Ref<CampaignWindows> m_Windows;
    Engine::Ref<Menu> m_Menu;
    Engine::Ref<AdvertisementManager> m_AdvertisementManager;
    Engine::Ref<ScreenCache> m_ScreenCache;
    Engine::Ref<Offers::OffersManager> m_OffersManager;
    Engine::Ref<OffersGuiManager> m_OffersGuiManager;
    /// The running hero offer whose hero would lead this mission; none without one.
    Engine::Ref<Offers::HeroOffer> m_HeroOffer;

    // State.
    Engine::Ref<CampaignMission> m_CurrentCampaign;
    Engine::Ref<CampaignMission> m_PreviousCampaign;
    Engine::Ref<CampaignMission> m_NextCampaign;
    Difficulty m_Difficulty = Difficulty::Normal;
    // One entry per slot, with an empty Ref for a free one. A hero stands in one slot at most:
    // when PlaceHero puts the hero of slot 2 into slot 0, slot 2 becomes empty and the hero that
    // was in slot 0 leaves the team.
    std::array<Engine::Ref<Hero>, 3> m_Team;
    std::vector<Engine::Ref<Hero>> m_AutofillHeroes;
    // Valid slots are 0 to 2. The initial -1 lies outside m_Team and means that no slot is being
    // filled, so it must not be used as an index.
    int m_SelectingIndex = -1;
    WeaponType m_Type = WeaponType::None;
    // Both flags start false, so a team that has not been measured yet counts as too weak and not
    // as strong enough.
    bool m_HasEnoughPower = false;
    bool m_HasRecommendedPower = false;
    int32_t m_TeamPowerValue = 0;
    // The dialog's own list, separate from the vector inside the mission that RewardsShown returns
    // by reference.
    std::vector<Engine::Ref<GameReward>> m_Rewards;
    ChallengeTable m_Challenges;
    TeamPowerCountUp m_PowerCountUp;
    bool m_CheckForQuickWinShortTutorial = false;
    Engine::Ref<MenuTutorialQuickWinShort> m_QuickWinShortTutorial;
    // Kept as a member because Launch can be suspended while the Play button still takes taps; a
    // local variable could not tell a second tap that a launch is under way.
    bool m_Launching = false;
};

}  // namespace Kelvo
