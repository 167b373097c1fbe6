/*
 * Ties the campaign map's layout parts, injected services and run-time state together for one
 * screen. The selection itself lives in SelectCampaignManager: the timed flows select a district
 * there, then call InitializeDistrict to show it. Moving from one district to another is left to
 * m_Slide, while the after-mission and tutorial flows are tasks and delayed calls that share
 * m_Animating, the touch state and m_WorldTweenList. A flow that closes the map to touches has to
 * end in EndOfAnimation, which clears m_Animating, opens the map again and reports to the manager.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/modes/campaign/CampaignMissionBase.h"
#include "game/modes/campaign/map/DistrictSlide.h"
#include "game/start/events/MissionOpenedEvents.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIGrid;
class GUIMenu;
class GUISwipeDetection;
class GuiPool;
class SoundEntryBase;
class SoundsManager;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AdditionalGUIRecord;
class CampaignDialog;
class CampaignDifficultyButton;
class CampaignDistrict;
class CampaignDistrictLockedGui;
class CampaignGuiRecord;
class CampaignManager;
class CampaignMission;
class CampaignRecordsConnectorGuiRecord;
class CampaignTiledBackgroundGui;
class CampaignWorld;
class ChooseWorldGui;
class DialogCache;
class DistrictCrateGui;
class DistrictIndicatorGui;
class DistrictPackGui;
class ElementDistrictsGui;
class GameModeUnlockedDialog;
class GameModesScreen;
class GameModesUnlockManager;
class GuiNotification;
class GuiNotificationManager;
class LocationLockedDialog;
class MenuStoryOverlay;
class MissionLook;
class MissionPositionsGUIDefinition;
class NewWorldUnlockedDialog;
class SelectCampaignManager;
class TutorialManager;

/// The campaign map: one district of one world at a time, with its mission nodes on a hand-made layout, the
/// dotted connectors between them, the world's tiled background, the district's crate, a row of district
/// indicators, buttons to the neighbouring districts, the normal/hard switch and the world chooser. After a
/// mission it plays the stars just earned and the opening of the next mission; tutorials run an intro on it.
class CampaignScreen : public Tarnwick::Core::GUIScreen {
public:
    using Difficulty = CampaignMissionBase::Difficulty;
    static constexpr int kMissionRecords = 10;
    static constexpr int kAdditionalRecords = 2;
    // Derived from the record count, one more than it: 10 records give 11 connectors.
    static constexpr int kConnectors = kMissionRecords + 1;
    // Taken from the slide so that the two cannot drift apart. It is the length of one half: a
    // whole change of district takes 0.2 s out and 0.2 s in, 0.4 s together.
    static constexpr float SWIPE_TWEEN_DURATION = DistrictSlide::kSeconds;
    static constexpr float kIndicatorWidth = 66;
    static constexpr float kIndicatorRowY = 68;

    static void Describe(Engine::Type<CampaignScreen>& type);
    // The two campaign managers are required and the rest may be absent. The flows therefore test
    // the dialog cache, the sounds and the tutorial manager before using them, but use the select
    // manager without a test.
    void Construct(Engine::Ref<CampaignManager> campaignManager,
                   Engine::Ref<SelectCampaignManager> selectCampaignManager,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool,
                   Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> soundsManager,
                   Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu);

    // For the tutorials.
    bool isAnimating() const { return m_Animating; }
    Engine::Ref<Engine::RectTransform> difficultyButtonRectTransform() const;
    Engine::Ref<CampaignGuiRecord> GetCampaignRecord(int index) const;
    Engine::Ref<MissionLook> GetCampaignLook(int index) const;
    // Rolls through the districts from the last to the first, plays the first mission's opening
    // and returns only when that has ended and swiping is off.
    Engine::Task<> StartCampaignTutorialAsync();
    // Waits until the map no longer animates before it closes the map, because the end of an
    // animation would open it again.
    Engine::Task<> TutorialDisableSwipeAsync();

    // The map's own callbacks, also reached by taps.
    void PlayCampaign(Engine::Ref<CampaignMission> mission);
    void SelectDistrict(Engine::Ref<CampaignDistrict> district) { ChangeDistrictTo(std::move(district)); }
    void OnSwipe(Engine::Vector2 direction);
    // Besides taps, the special unlock flow calls this to move on by itself, and then waits for
    // m_Slide to come to rest.
    void OnNextDistrictClicked();
    void OnPreviousDistrictClicked();
    void OnCloseClicked();

    // What the screen shows, for the tests and the driver.
    const Engine::Ref<CampaignDistrict>& shownDistrict() const { return m_District; }
    const Engine::Ref<CampaignDistrict>& previousDistrict() const { return m_PreviousDistrict; }
    const Engine::Ref<CampaignDistrict>& nextDistrict() const { return m_NextDistrict; }
    Difficulty difficulty() const { return m_Difficulty; }
    // True through both halves of a slide, including the moment between them when the new district
    // is set up. A shake does not count.
    bool isSwipeAnimating() const { return m_Slide.isSliding(); }
    const std::vector<Engine::Ref<CampaignGuiRecord>>& missionRecords() const { return m_CampaignRecords; }
    const std::vector<Engine::Ref<CampaignRecordsConnectorGuiRecord>>& connectors() const { return m_RecordConnectors; }
    const std::vector<Engine::Ref<DistrictIndicatorGui>>& indicators() const { return m_DistrictIndicators; }
    const Engine::Ref<ChooseWorldGui>& chooseWorldGui() const { return m_ChooseWorldGui; }
    const Engine::Ref<Engine::Text>& previousButtonName() const { return m_PreviousDistrictButtonName; }
    const Engine::Ref<Engine::Text>& nextButtonName() const { return m_NextDistrictButtonName; }
    float comingSoonAlpha() const;
    bool interactable() const { return m_Interactable; }

protected:
    void OnDestroy() override;
    void OnDisable() override;
    void OnBack() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

private:
    void Update() override;
    void RentRecords();
    void StopAnimations();
    void InitializeWorld();
    void SetCorrectAmountOfDistrictIndicators();
    // The tutorial calls this right after selecting a district in the manager, so the selection
    // has to be made first.
    void InitializeDistrict();
    void InitializeMissionRecords(int count);
    void InitializeConnectors(int count);
    void InitializeAdditionalLabels();
    void InitializeNeighbours();
    void InitializeDistrictIndicators();
    void InitializeDistrictCrate(const Engine::Ref<CampaignDistrict>& district);
    void InitializeDistrictPack(const Engine::Ref<CampaignDistrict>& district);
    void AnimateComingSoon(bool show);
    void InitializeDifficulty(bool animate);
    void OnDifficultyChanged(Difficulty newDifficulty);
    void OnWorldChanged(Engine::Ref<CampaignWorld> previousWorld, Engine::Ref<CampaignWorld> currentWorld);
    void OnDistrictChanged() { InitializeDistrict(); }
    // Refreshes only the pack of the district on show, without setting the whole district up
    // again.
    void OnOffersChanged() { InitializeDistrictPack(m_District); }
    void SelectWorld(int aroundIndex, bool selectLastCampaign);
    void ChangeDistrictTo(Engine::Ref<CampaignDistrict> newDistrict);
    /// Fades the parts that go with a district or world change; the world buttons' fade is returned.
    Engine::Tween AnimateAlphaPart(bool show, float duration, bool worldChange);
    void ShakeCampaigns(bool isNextDistrict);
    void StopShaking(bool alsoInitialize);
    void StopSwipe(bool alsoInitialize, bool screenIsHiding);
    void ResetAllAnimatedStuff();
    void ResetNextDistrictButton();
    // The after-mission and tutorial flows pass false when they start and rely on EndOfAnimation
    // to pass true. An early return from such a flow still has to get there, or the map stays
    // closed to touches.
    void SetInteractAble(bool active);
    void SetNavigationInteractable(bool interactable);
    // Places the content at once, without a tween. The tutorial uses it to put the content back on
    // the left while it is out of view.
    void SetAnchors(Engine::Vector2 min, Engine::Vector2 max);
    void UpdateNotification(Engine::Ref<GuiNotification> location);
    void CheckModeUnlocks();
    bool AnyDialogVisible() const;
    std::string WorldName(int32_t world) const;

    // After a mission.
    void AnimateNewCampaignOpened();
    // The token covers only the wait for open dialogs. What follows is timed by delayed calls kept
    // in m_WorldTweenList.
    Engine::Task<> AnimateNewCampaignOpenedAsync(Engine::CancellationToken token);
    // Takes the step length first and the delay second, while AnimateUnlock takes them the other
    // way round. Both are floats, so the compiler will not notice a swap.
    void AnimateOpenCampaign(Engine::Ref<NewCampaignMissionOpenedEvent> event, float dur, float delay);
    void AnimateUnlock(Engine::Ref<NewCampaignMissionOpenedEvent> event, float delay, float dur);
    void AnimateNextDistrictButton();
    // The common end of the after-mission paths, also taken when there is nothing to play or the
    // mission is not on show.
    void EndOfAnimation();
    void PublishMissionOpened(const Engine::Ref<NewCampaignMissionOpenedEvent>& event);
    // The result indexes both the district's campaigns and m_CampaignRecords, or is -1. Callers
    // check it against the record list as well, since that list has its own length and may hold
    // empty entries.
    int IndexOfShownMission(int32_t missionId) const;
    Engine::Task<> SpecialDistrictUnlockFlow(float delay);
    // Called with number falling from count - 1 to 0. The first and last steps are special, as the
    // content starts and ends in view.
    Engine::Task<> TutorialChangeDistrictAsync(int number, int count);
    Engine::Ref<CampaignDistrict> DistrictOfCurrentWorld(int number) const;

    // Set in the layout.
    Engine::Ref<CampaignTiledBackgroundGui> m_CampaignTiledBackgroundGui;
    Engine::Ref<Engine::Image> m_NormalDifficultyBackground;
    Engine::Ref<Engine::Image> m_HardDifficultyBackground;
    Engine::Ref<Engine::CanvasGroup> m_OverlayCanvasGroup;
    Engine::Ref<Engine::Image> m_OverlayBackground;
    Engine::Ref<Engine::Text> m_WorldTitle;
    Engine::Ref<ElementDistrictsGui> m_ElementGui;
    Engine::Ref<CampaignDifficultyButton> m_CampaignDifficultyButton;
    Engine::Ref<CampaignDistrictLockedGui> m_CampaignDistrictLockedGui;
    Engine::Ref<DistrictPackGui> m_DistrictPackGui;
    Engine::Ref<DistrictCrateGui> m_DistrictCrateGui;
    Engine::Ref<ChooseWorldGui> m_ChooseWorldGui;
    Engine::Ref<Engine::RectTransform> m_Parent;
    Engine::Ref<Engine::RectTransform> m_ConnectorsParent;
    Engine::Ref<Engine::CanvasGroup> m_WorldButtonsCanvasGroup;
    Engine::Ref<Engine::Button> m_PreviousDistrictSideButton;
    Engine::Ref<Engine::Button> m_NextDistrictSideButton;
    // The arrow and the glow form one hint: both turn gold, but only the arrow beats. Their tweens
    // are kept in m_ArrowTweenList.
    Engine::Ref<Engine::Image> m_NextDistrictArrow;
    Engine::Ref<Engine::Image> m_NextDistrictGlow;
    Engine::Ref<Engine::Button> m_PreviousDistrictButton;
    Engine::Ref<Engine::Text> m_PreviousDistrictButtonName;
    Engine::Ref<Engine::Image> m_PreviousDistrictButtonLock;
    Engine::Ref<Engine::Button> m_NextDistrictButton;
    Engine::Ref<Engine::Text> m_NextDistrictButtonName;
    Engine::Ref<Engine::Image> m_NextDistrictButtonLock;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Image> m_MenuNotification;
    Engine::Ref<Engine::CanvasGroup> m_ComingSoonCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUISwipeDetection> m_SwipeDetection;
    /// What takes the screen's touches; switched off while the map animates.
    Engine::Ref<Engine::CanvasGroup> m_GraphicRayCaster;
    Engine::Ref<Engine::RectTransform> m_IndicatorParentRectTransform;
    Engine::Ref<Engine::RectTransform> m_GridRectTransform;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_Grid;
    // Played at each tutorial step but the first.
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_TutorialChangeDistrict;
    // Seconds for one full tutorial step before slowing; the steps near the first district take up
    // to twice as long.
    float m_TutDur = 0.35f;
    // In milliseconds, unlike the other times here: 2000 holds the last district in view for 2 s
    // before the roll starts.
    int m_TutDelay = 2000;
    // Length in seconds of one animation step, a sixtieth of a second. The star and unlock times
    // are step counts multiplied by this, so changing it stretches both the node animations and
    // the waits for them.
    float m_Dur = 0.016666668f;
    // Seconds of pause before the stars light, and again between the stars and the opening of the
    // next mission.
    float m_Delay = 0.35f;

    // Injected.
    Engine::Ref<CampaignManager> m_CampaignManager;
    // Holds the current world and the two pending events, starsEarned and missionOpened, that the
    // after-mission flow reads.
    Engine::Ref<SelectCampaignManager> m_SelectCampaignManager;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<GameModesUnlockManager> m_GameModesUnlockManager;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    // Both the reference and the overlay it yields may be null; the special flow then has no story
    // to wait for.
    Engine::Ref<Tarnwick::Core::GUIReference<MenuStoryOverlay>> m_MenuStoryOverlay;
    Engine::Ref<TutorialManager> m_TutorialManager;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<CampaignDialog>> m_CampaignDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<LocationLockedDialog>> m_LocationLockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModeUnlockedDialog>> m_GameModeUnlockedDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<NewWorldUnlockedDialog>> m_NewWorldUnlockedDialog;

    // Run-time state.
    Engine::Ref<MissionPositionsGUIDefinition> m_Positions;
    Difficulty m_Difficulty = Difficulty::Normal;
    // Entry i stands for the shown district's campaigns[i], which is how a mission's index finds
    // its node.
    std::vector<Engine::Ref<CampaignGuiRecord>> m_CampaignRecords;
    std::vector<Engine::Ref<AdditionalGUIRecord>> m_AdditionalGuiRecords;
    std::vector<Engine::Ref<CampaignRecordsConnectorGuiRecord>> m_RecordConnectors;
    std::vector<Engine::Ref<DistrictIndicatorGui>> m_DistrictIndicators;
    Engine::Ref<CampaignDistrict> m_PreviousDistrict;
    // May be null, in which case no mission counts as shown.
    Engine::Ref<CampaignDistrict> m_District;
    Engine::Ref<CampaignDistrict> m_NextDistrict;
    // Keeps its own swipe and shake tweens, whose callbacks point back into this object; that is
    // why it cannot be copied.
    DistrictSlide m_Slide;
    // The arrow's beat loops without end, so it stays here until the hint is reset or started
    // anew.
    std::vector<Engine::Tween> m_ArrowTweenList;
    // Also holds the delayed calls that lead to EndOfAnimation. Whoever stops these tweens early
    // has to settle m_Animating and the touch state too.
    std::vector<Engine::Tween> m_WorldTweenList;
    std::vector<Engine::Tween> m_DifficultyTweens;
    Engine::Tween m_ComingSoonTween;
    // Tutorials poll this to learn when the map has come to rest, so it must become false on every
    // way out of the after-mission flow.
    bool m_Animating = false;
    // Set from the start of the intro until swiping has been disabled, so it also covers the first
    // mission's opening.
    bool m_Tutorial = false;
    bool m_Interactable = true;
    std::optional<Engine::CancellationSource> m_ReplayFlowCancel;
    // Separate from the replay's source, because the special flow is started by the replay and
    // goes on after it has returned.
    std::optional<Engine::CancellationSource> m_SpecialFlowCancel;
    bool m_SwipeSubscribed = false;
    bool m_ClicksConnected = false;
};

}  // namespace Kelvo
