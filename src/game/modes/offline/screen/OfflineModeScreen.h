/*
 * Declares a screen that keeps three district references side by side, the one on show and its two
 * neighbours, and lists of map nodes, connectors and district dots drawn from them. Control enters
 * through the GUIScreen overrides, through the swipe and arrow handlers and through PlayCampaign,
 * and changing the district is a separate step that the handlers can share. Two kinds of motion
 * have their own state: the slide between districts lives in m_Slide, and the replay after a
 * mission is a task with its own cancellation source. Code that needs a still map has to ask about
 * both.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/modes/campaign/map/DistrictSlide.h"
#include "game/start/events/MissionOpenedEvents.h"

namespace Engine {
// Forward declarations are enough because the class holds these types through Ref. A source file
// that calls into them has to include their headers itself.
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
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CampaignDistrictOffline;
class CampaignGuiRecord;
class CampaignManagerOffline;
class CampaignMissionBase;
class CampaignMissionOffline;
class CampaignRecordsConnectorGuiRecord;
class CampaignTiledBackgroundGui;
class MissionPositionsGUIDefinition;
class OfflineModeDialog;
class OfflineModeDistrictIndicatorGui;
class OfflineModeDistrictLockedGui;
class OfflineModeLockedDialog;

/// The offline map: one district of the offline campaign at a time, its mission nodes joined by dotted paths on
/// the first world's streets, the row of district dots, arrows, swipes and a panel over locked districts. After a
/// mission it replays the stars earned and the opening of the next mission or district.
class OfflineModeScreen : public Tarnwick::Core::GUIScreen {
public:
    // Taken from DistrictSlide instead of being written out again, so the screen and the slide
    // can't drift apart when the duration is changed.
    static constexpr float SWIPE_TWEEN_DURATION = DistrictSlide::kSeconds;
    static constexpr int kRecords = 10;
    static constexpr int kConnectors = 11;
    // IndicatorGridWidth multiplies this by the count and adds nothing between dots, so the
    // spacing has to be part of the 66: five districts take 330.
    static constexpr float kIndicatorWidth = 66;
    static constexpr float kIndicatorY = 68;
    // The path is plain text, so the compiler doesn't notice when the definition is moved or
    // renamed.
    static constexpr const char* kPositionsPath = "definitions/Menu/Missions/MissionPositionsOffline";

    static void Describe(Engine::Type<OfflineModeScreen>& type);
    // The pool and the menu default to empty, so the screen can be constructed with the manager
    // alone, and whatever reads them has to allow for their absence.
    void Construct(Engine::Ref<CampaignManagerOffline> campaignManagerOffline,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GuiPool>> guiPool = {},
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu = {});

    /// The play callback of every node: the mission dialog, or the locked one.
    void PlayCampaign(Engine::Ref<CampaignMissionBase> mission);
    // Reports the screen's own flag and says nothing about a swipe. A caller that must not disturb
    // any motion has to check isSwipeAnimating as well.
    bool isAnimating() const { return m_Animating; }
    // Asked of the slide each time instead of being copied into a flag, so there is no second
    // value to keep in step.
    bool isSwipeAnimating() const { return m_Slide.isSliding(); }
    /// The width the indicator grid takes and where it starts, for a count of districts and the map's width.
    static float IndicatorGridWidth(int count) { return kIndicatorWidth * static_cast<float>(count); }
    static float IndicatorGridX(int count, float parentWidth);
    // Returned by reference: it follows later changes to the list, and an iterator taken from it
    // doesn't survive a rebuild. The same holds for connectors().
    const std::vector<Engine::Ref<CampaignGuiRecord>>& records() const { return m_CampaignRecords; }
    const std::vector<Engine::Ref<CampaignRecordsConnectorGuiRecord>>& connectors() const { return m_RecordConnectors; }

private:
    void OnDestroy() override;
    void OnDisable() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;

    void SetInteractable(bool active);
    void ResetAnimatedParts();
    void SetUpWorld();
    void InitializeIndicators();
    void InitializeDistrict();
    void InitializeRecords(int count);
    void InitializeConnectors(int count);
    void InitializeNeighbours();
    void ResetNextDistrictHint();
    void AnimateNextDistrictHint();
    void ChangeDistrict(Engine::Ref<CampaignDistrictOffline> district);
    // Both parameters are bool, so swapped arguments still compile. resetAnchors comes first, as
    // it does in StopShaking.
    void StopSwipe(bool resetAnchors, bool hiding);
    void StopShaking(bool resetAnchors);
    void Shake(bool towardsNext);
    void FadeComingSoon(bool shown);
    void OnSwipe(Engine::Vector2 direction);
    void OnPreviousDistrictClicked();
    void OnNextDistrictClicked();
    void OnDistrictChanged();
    void OnMissionReloaded();
    bool AnyDialogVisible() const;

    void StartReplay();
    // The token is taken by value, so a coroutine body keeps its own copy across its suspensions,
    // even if m_ReplayFlowCancel is reset or replaced in the meantime.
    Engine::Task<> ReplayAsync(Engine::CancellationToken token);
    void PlayOpening(const Engine::Ref<NewOfflineMissionOpenedEvent>& opened, float step, float delay);
    void EndReplay();
    int IndexOfShownMission(int32_t missionId) const;
    Engine::Task<> WaitForBuildThenShow();
    bool readyToDraw() const;

    Engine::Ref<CampaignTiledBackgroundGui> m_CampaignTiledBackgroundGui;
    Engine::Ref<Engine::CanvasGroup> m_OverlayCanvasGroup;
    Engine::Ref<Engine::Image> m_OverlayBackground;
    Engine::Ref<Engine::Text> m_WorldTitle;
    Engine::Ref<Engine::Text> m_DistrictTitle;
    Engine::Ref<Engine::RectTransform> m_ConnectorsParent;
    Engine::Ref<Engine::RectTransform> m_Parent;
    Engine::Ref<Engine::CanvasGroup> m_WorldButtonsCanvasGroup;
    Engine::Ref<Engine::Button> m_PreviousDistrictSideButton;
    Engine::Ref<Engine::Button> m_NextDistrictSideButton;
    Engine::Ref<Engine::Image> m_NextDistrictArrow;
    Engine::Ref<Engine::Image> m_NextDistrictGlow;
    Engine::Ref<OfflineModeDistrictLockedGui> m_CampaignDistrictLockedGui;
    Engine::Ref<Engine::CanvasGroup> m_ComingSoonCanvasGroup;
    Engine::Ref<Tarnwick::Core::GUISwipeDetection> m_SwipeDetection;
    Engine::Ref<Engine::RectTransform> m_IndicatorParentRectTransform;
    Engine::Ref<Engine::RectTransform> m_GridRectTransform;
    Engine::Ref<Tarnwick::Core::GUIGrid> m_Grid;
    Engine::Ref<Engine::Button> m_PreviousDistrictButton;
    Engine::Ref<Engine::Button> m_NextDistrictButton;
    Engine::Ref<Engine::Text> m_PreviousDistrictButtonName;
    Engine::Ref<Engine::Text> m_NextDistrictButtonName;
    Engine::Ref<Engine::Image> m_PreviousDistrictButtonLock;
    Engine::Ref<Engine::Image> m_NextDistrictButtonLock;
    // The float literal matters: 1 / 60 in integers would be 0, while this is about 0.0167.
    float m_Dur = 1.0f / 60;
    float m_Delay = 0.35f;
    /// The screen's touch input.
    Engine::Ref<Engine::CanvasGroup> m_GraphicRayCaster;

    Engine::Ref<CampaignManagerOffline> m_CampaignManagerOffline;
    Engine::Ref<Tarnwick::Core::GuiPool> m_Pool;
    Engine::Ref<Tarnwick::Core::GUIReference<OfflineModeDialog>> m_OfflineModeDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<OfflineModeLockedDialog>> m_OfflineModeLockedDialog;
    Engine::Ref<MissionPositionsGUIDefinition> m_Positions;
    std::vector<Engine::Ref<CampaignGuiRecord>> m_CampaignRecords;
    std::vector<Engine::Ref<OfflineModeDistrictIndicatorGui>> m_DistrictIndicators;
    std::vector<Engine::Ref<CampaignRecordsConnectorGuiRecord>> m_RecordConnectors;
    // These three describe one position in the campaign and have to change together, or an arrow
    // would lead somewhere that doesn't adjoin the district on show.
    Engine::Ref<CampaignDistrictOffline> m_PreviousDistrict, m_District, m_NextDistrict;
    // Two lists, so the arrow's tweens and the replay's can be ended separately.
    std::vector<Engine::Tween> m_ArrowTweenList, m_ReplayTweenList;
    // Held by value, so it exists as long as the screen does and isSwipeAnimating needs no null
    // check.
    DistrictSlide m_Slide;
    Engine::Tween m_ComingSoonTween;
    bool m_Animating = false;
    // Empty until a source is put in, so it has to be tested before it is cancelled.
    std::optional<Engine::CancellationSource> m_ReplayFlowCancel;
    // Starts true while the flags around it start false: the screen counts as interactable until
    // something turns that off.
    bool m_Interactable = true;
    bool m_Connected = false;
    bool m_EventsConnected = false;
    bool m_WaitingForBuild = false;
};

}  // namespace Kelvo
