#pragma once
#include <cstdint>

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/menu/badges/BackButtonBadge.h"
#include "game/menu/badges/DarkZoneGuiNotification.h"
#include "game/modes/campaign/map/DistrictSlide.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIDialog;
class GUIMenu;
class GuiPool;
class GUISwipeDetection;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DarkZoneManager;
class DarkZoneMission;
class DarkZoneStageBase;
class DarkZoneStageGui;
class DialogCache;
class GameModesScreen;
class GuiNotificationManager;
class SearchForManager;
class ShortcutLocationManager;
class StageIndicatorGui;
class StoreDialog;
class ZoneScreenBackground;
class ZoneSelectionManager;

/// A zone's stages of one kind, one a page: the stage's number of all, its card, a row of dots and buttons to
/// the stages beside it, and the countdown to the zone's renewal. The page slides out and in on a swipe, a button
/// or a dot, and shakes at either end; after a stage's reward is claimed it moves on by itself once the reward
/// is gone. Once the whole ladder is won on the screen, the congratulations follow.
class ZoneStagesScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<ZoneStagesScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcuts = {},
                   Engine::Optional<Engine::Ref<SearchForManager>> search = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {},
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications = {});

    int32_t selectedIndex() const { return m_SelectedIndex; }
    /// Turns the page to a stage of the kind, sliding.
    void SelectStage(int32_t newStageIndex) { ChangeStageTo(newStageIndex); }

protected:
    template <class T>
    static Engine::Ref<T> Window(const Engine::Ref<Tarnwick::Core::GUIReference<T>>& reference) {
        return reference ? reference->Value() : nullptr;
    }

    void ConstructStages(Engine::Ref<DarkZoneManager> darkZoneManager, Engine::Ref<ZoneSelectionManager> selection,
                         Engine::Ref<Tarnwick::Core::GuiPool> guiPool, Engine::Ref<DialogCache> dialogCache,
                         Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> storeDialog);
    /// The dark-zone token store, in the store dialog that lets the player flip to the other stores.
    void OnDarkZoneShopClicked();
    /// Back to a card search in progress, else to the hub on the dark zone's mode.
    void OnCloseClicked();
    void OnBack() override { OnCloseClicked(); }

    void FirstInitialize() override;
    void Initialize() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

    /// The kind's stages are there to show; the abyssal ones wait for their own load.
    virtual bool IsLoaded() const { return true; }
    /// An empty page waits for its stages; the abyssal one only until its load, as a loaded ladder may have none.
    virtual bool IsWaiting(int32_t count) const { return count < 1; }
    /// What a page shows beside the card: called with the shown stage, or none on the empty page.
    virtual void ShowStageExtras(const DarkZoneStageBase* stage) { (void)stage; }
    virtual void OnMissionTapped(const Engine::Ref<DarkZoneMission>& mission) = 0;
    virtual Engine::Ref<Tarnwick::Core::GUIDialog> CongratulationsDialog() const = 0;
    /// The screen's own notices after the congratulations, when nothing is in the way; true when one showed.
    virtual bool ShowFollowUpDialog() { return false; }

    void InitializeScreenContent();
    void ChangeStageTo(int32_t index);
    /// The kind's last stage was claimed while the ladder goes on beyond it.
    virtual void OnLastStageClaimed() {}
    /// The kind's whole ladder is claimed, so a claim no longer moves the page to the next stage.
    virtual bool IsLadderWon() const { return false; }
    /// A stage's rewards were just claimed on the shown page.
    virtual void OnStageClaimed() {}
    std::vector<Engine::Ref<DarkZoneStageBase>> Stages() const;
    const DarkZoneStageBase* ShownStage() const;
    /// Neither an animation of the screen runs nor a dialog shows or moves.
    bool IsIdle() const;

    Engine::Ref<DarkZoneManager> m_DarkZoneManager;
    Engine::Ref<DarkZoneStageGui> m_StageGui;
    Engine::Ref<ZoneScreenBackground> m_ScreenBackground;
    /// The time unit and the pause of the animation of a won mission.
    float m_Dur = 1.0f / 60.0f;
    float m_Delay = 0.35f;
    int32_t m_SelectedIndex = 0;
    /// The whole ladder is won, and the congratulations on it have been shown; both start as the record is on
    /// every show, so that only a win seen on the screen is congratulated.
    bool m_IsCompleted = false;
    bool m_WasClaimed = false;

private:
    void AnimateNewDarkZoneOpened();
    void ShowIndicators(int32_t count);
    void ShowNeighbour(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::Text>& text,
                       const Engine::Ref<Engine::GameObject>& lock, int32_t index);
    void SetNavigationInteractable(bool interactable);
    void ShakeMissions(bool towardsNext);
    void OnSwipe(Engine::Vector2 direction);
    void OnPreviousStageClicked() { ChangeStageTo(m_SelectedIndex - 1); }
    void OnNextStageClicked() { ChangeStageTo(m_SelectedIndex + 1); }
    /// The stage card's claim of the shown stage's reward.
    void OnAfterClaim();
    /// After a claim, the page moves on to the next stage once the reward dialog is gone (the screen idle); past
    /// the kind's last stage the screen says what follows. True when it acted.
    bool AutoSwipeToNextStageAfterRewardDialogIsHidden();
    void UpdateTime(bool forced);
    /// The lines either side of the page's title keep their distance from its text, whatever its length.
    void ResizeTop();
    void ShowCongratulationsWhenIdle();
    void ReleaseIndicators();

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::RectTransform> m_LeftTitleFrame;
    Engine::Ref<Engine::RectTransform> m_RightTitleFrame;
    Engine::Ref<Engine::Text> m_TimeText;
    /// The picture and note shown while the zone has no stages.
    Engine::Ref<Engine::GameObject> m_WaitingPart;
    Engine::Ref<Engine::RectTransform> m_Page;
    Engine::Ref<Engine::RectTransform> m_IndicatorRow;
    Engine::Ref<Engine::Button> m_PreviousButton;
    Engine::Ref<Engine::Text> m_PreviousText;
    Engine::Ref<Engine::GameObject> m_PreviousLock;
    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_NextButton;
    Engine::Ref<Engine::Text> m_NextText;
    Engine::Ref<Engine::GameObject> m_NextLock;
    Engine::Ref<Tarnwick::Core::GUISwipeDetection> m_SwipeDetection;
    Engine::Ref<Engine::GameObject> m_NewsBadge;

    Engine::Ref<ZoneSelectionManager> m_ZoneSelection;
    Engine::Ref<Tarnwick::Core::GuiPool> m_GuiPool;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> m_StoreDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<GameModesScreen>> m_GameModesScreen;
    Engine::Ref<ShortcutLocationManager> m_Shortcuts;
    Engine::Ref<SearchForManager> m_Search;
    Engine::Ref<GuiNotificationManager> m_Notifications;
    BackButtonBadge m_BackBadge{typeid(DarkZoneGuiNotification)};
    std::vector<Engine::Ref<StageIndicatorGui>> m_StageIndicators;
    DistrictSlide m_Slide;
    std::vector<Engine::Tween> m_TweenList;
    int32_t m_ShownTime = -1;
    int32_t m_PendingMove = -1;
    bool m_Connected = false;
};

}  // namespace Kelvo
