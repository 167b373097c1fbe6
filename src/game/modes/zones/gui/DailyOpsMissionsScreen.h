#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/menu/badges/BackButtonBadge.h"
#include "game/menu/badges/DailyOpsGuiNotification.h"
#include "game/model/records/core/Enums.h"
#include "game/modes/campaign/map/DistrictSlide.h"

namespace Engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine
namespace Tarnwick::Core {
class GUIMenu;
class GUISwipeDetection;
template <class T>
class GUIReference;
}  // namespace Tarnwick::Core

namespace Kelvo {

class CategoryIndicatorGui;
class DailyOpDialog;
class DailyOpInfoDialog;
class DailyOpGuiRecord;
class DailyOpMission;
class DailyOpPositionsGuiDefinition;
class DailyOpsCategoryLockedGui;
class DailyOpsManager;
class DailyOpsResetDialog;
class CampaignManager;
class CampaignTiledBackgroundGui;
class DailyOpsScreen;
class DialogCache;
class GuiNotificationManager;
class LocationLockedDialog;
class SelectDailyOpsManager;

/// One category's ladder of operations: its rungs on the page, the wins left today and when the day ends, the row
/// of categories and the buttons naming the neighbours to turn the page (or a sideways swipe), the reset of a
/// category whose wins are used up, and the cover of a closed category. After a run it plays what the selection
/// says is still owed: the won rung's new stars and the next rung's padlock shaken off.
class DailyOpsMissionsScreen : public Tarnwick::Core::GUIScreen {
public:
    static void Describe(Engine::Type<DailyOpsMissionsScreen>& type);
    void Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                   Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selection,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                   Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                   Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager = {},
                   Engine::Optional<Engine::Ref<CampaignManager>> campaignManager = {});

    /// Shows the screen on a category; the selection has been set.
    void ShowFor(ElementType category);
    bool animating() const { return !m_TweenList.empty(); }
    bool isSwipeAnimating() const { return m_Slide.isSliding(); }

private:
    /// The page lies on the ground of the campaign's first world.
    void Show() override;
    void FirstInitialize() override;
    void Initialize() override;
    void ConnectEvents() override;
    void DisconnectEvents() override;
    void OnBack() override { OnCloseClicked(); }
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    void InitializeCategory();
    void SetBottomButtons();
    void InitializeBottomCategory(ElementType type, const Engine::Ref<Engine::Text>& name,
                                  const Engine::Ref<Engine::Image>& icon);
    void SetResetButton(ElementType type);
    void SetCategory(ElementType type);
    void SetRemainingTimeText(const std::string& text);
    /// The plate of the top bar fits the wider of the name and the countdown; the lines beside it keep their gap.
    void ResizeTop();
    void SetRemainingWins(ElementType type, bool open);
    void AnimateNewDailyOpOpened();
    void Refresh() { InitializeCategory(); }
    /// The category shown; none while the schedule has none.
    ElementType SelectedCategory() const;
    /// A reset bought for the shown category gives its wins back.
    void OnResetPurchased();
    void OnCategoryUnlocked(ElementType) { InitializeCategory(); }
    void SelectCategory(ElementType category);
    void OnPreviousDailyOpsCategoryClicked();
    void OnNextDailyOpsCategoryClicked();
    void OnSwipe(Engine::Vector2 direction);
    void ChangeCategoryTo(int32_t newCategoryIndex, bool goingToLeft);
    void StopSwipe(bool alsoInitialize);
    /// Each category of the row gets its tab, the selected one lit with its icon.
    void InitializeCategoryIndicators(ElementType selected);
    void SetNavigationInteractable(bool interactable);
    /// The whole screen takes touches and swipes, or none while the ladder shows what a win changed.
    void SetInteractAble(bool isActive);
    /// The name of the first rung shown, for the log of an animation that found no rung.
    std::string FirstShownOpName() const;
    Engine::Ref<DailyOpGuiRecord> ShownRecordOf(int32_t dailyOpId) const;
    void EndOfAnimation();
    void EndAnimationAfter(float seconds);
    void PlaySelectedDailyOp(const Engine::Ref<DailyOpMission>& dailyOp);
    void OnResetClicked();
    void OnCloseClicked();
    void OnInfoClicked();
    void StopAnimations();

    Engine::Ref<Engine::Button> m_CloseButton;
    Engine::Ref<Engine::Button> m_InfoButton;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Image> m_TopGlow;
    Engine::Ref<Engine::RectTransform> m_TopCenter;
    Engine::Ref<Engine::RectTransform> m_TopLeft;
    Engine::Ref<Engine::RectTransform> m_TopRight;
    // The plate's room beside its texts, and the gap between the plate and each line.
    float m_TopPadding = 97;
    float m_TopGap = 64;
    Engine::Ref<Engine::Image> m_CategoryIcon;
    Engine::Ref<Engine::GameObject> m_WinsGroup;
    Engine::Ref<Engine::Text> m_WinsText;
    Engine::Ref<Engine::GameObject> m_TimeGroup;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::RectTransform> m_Page;
    Engine::Ref<Engine::CanvasGroup> m_Heading;
    Engine::Ref<Tarnwick::Core::GUISwipeDetection> m_SwipeDetection;
    Engine::Ref<Engine::CanvasGroup> m_GraphicRayCaster;
    Engine::Ref<CampaignTiledBackgroundGui> m_CampaignTiledBackgroundGui;
    // The animation's step and its wait before the new stars, in seconds.
    float m_Dur = 1.f / 60;
    float m_Delay = 0.35f;
    Engine::Ref<Engine::Button> m_ResetButton;
    Engine::Ref<Engine::Button> m_PreviousButton;
    Engine::Ref<Engine::Text> m_PreviousName;
    Engine::Ref<Engine::Image> m_PreviousIcon;
    Engine::Ref<Engine::Button> m_NextButton;
    Engine::Ref<Engine::Text> m_NextName;
    Engine::Ref<Engine::Image> m_NextIcon;
    Engine::Ref<Engine::GameObject> m_NewsBadge;
    /// The asset that places each category's operations on the page; the default ladder stands in without it.
    std::string m_PositionsDefinition = "definitions/Menu/DailyOps/DailyOpPositions";
    Engine::Ref<DailyOpPositionsGuiDefinition> m_Positions;
    std::vector<Engine::Ref<CategoryIndicatorGui>> m_CategoryIndicators;
    std::vector<Engine::Ref<DailyOpGuiRecord>> m_DailyOpRecords;
    Engine::Ref<DailyOpsCategoryLockedGui> m_LockedCover;

    Engine::Ref<DailyOpsManager> m_DailyOpsManager;
    Engine::Ref<SelectDailyOpsManager> m_Selection;
    Engine::Ref<DialogCache> m_DialogCache;
    Engine::Ref<GuiNotificationManager> m_GuiNotificationManager;
    BackButtonBadge m_BackBadge{typeid(DailyOpsGuiNotification)};
    Engine::Ref<CampaignManager> m_CampaignManager;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsScreen>> m_DailyOpsScreen;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpDialog>> m_DailyOpDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpInfoDialog>> m_InfoDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<DailyOpsResetDialog>> m_ResetDialog;
    Engine::Ref<Tarnwick::Core::GUIReference<LocationLockedDialog>> m_LocationLockedDialog;
    DistrictSlide m_Slide;
    std::vector<Engine::Tween> m_TweenList;
    int32_t m_ShownTime = -1;
    bool m_Connected = false;
};

}  // namespace Kelvo
