/*
 * Shows one daily-ops category as a page of operation records, with a heading, a countdown, the
 * wins left and ways to reach the other categories. The chosen category is an index held by
 * SelectDailyOpsManager: ChangeCategoryTo writes it and starts a slide, and InitializeCategory
 * lays the whole page out from it. Initialize first ends whatever was still moving, then lays out
 * the page as it was before the last run, and then plays the stars and the unlocking that the run
 * brought. Input is off during that playback and returns in EndOfAnimation. Between layouts,
 * Update keeps the countdown current.
 */
#include "game/modes/zones/gui/DailyOpsMissionsScreen.h"

#include <algorithm>
#include <cmath>
#include "game/modes/zones/gui/ZoneInfoDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/menu/badges/DailyOpsGuiNotification.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/presets/TypeGui.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/looks/WorldLooks.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/map/background/CampaignTiledBackgroundGui.h"
#include "game/modes/campaign/notices/LocationLockedDialog.h"
#include "game/modes/zones/daily-ops/DailyOpsManager.h"
#include "game/modes/zones/daily-ops/SelectDailyOpsManager.h"
#include "game/modes/zones/gui/CategoryIndicatorGui.h"
#include "game/modes/zones/gui/DailyOpDialog.h"
#include "game/modes/zones/gui/DailyOpGuiRecord.h"
#include "game/modes/zones/gui/DailyOpPositionsGuiDefinition.h"
#include "game/modes/zones/gui/DailyOpsCategoryLockedGui.h"
#include "game/modes/zones/gui/DailyOpsGui.h"
#include "game/modes/zones/gui/DailyOpsResetDialog.h"
#include "game/modes/zones/gui/DailyOpsScreen.h"

namespace Kelvo {

KELVO_REGISTER(DailyOpsMissionsScreen);

void DailyOpsMissionsScreen::Describe(Engine::Type<DailyOpsMissionsScreen>& type) {
    using S = DailyOpsMissionsScreen;
    type.Name("Kelvo::DailyOpsMissionsScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_CloseButton", &S::m_CloseButton)
        .Field("m_InfoButton", &S::m_InfoButton)
        .Field("m_Title", &S::m_Title)
        .Field("m_TopGlow", &S::m_TopGlow)
        .Field("m_TopCenter", &S::m_TopCenter)
        .Field("m_TopLeft", &S::m_TopLeft)
        .Field("m_TopRight", &S::m_TopRight)
        .Field("m_TopPadding", &S::m_TopPadding)
        .Field("m_TopGap", &S::m_TopGap)
        .Field("m_CategoryIcon", &S::m_CategoryIcon)
        .Field("m_WinsGroup", &S::m_WinsGroup)
        .Field("m_WinsText", &S::m_WinsText)
        .Field("m_TimeGroup", &S::m_TimeGroup)
        .Field("m_TimeText", &S::m_TimeText)
        .Field("m_Page", &S::m_Page)
        .Field("m_Heading", &S::m_Heading)
        .Field("m_SwipeDetection", &S::m_SwipeDetection)
        .Field("m_GraphicRayCaster", &S::m_GraphicRayCaster)
        .Field("m_CampaignTiledBackgroundGui", &S::m_CampaignTiledBackgroundGui)
        .Field("m_Dur", &S::m_Dur)
        .Field("m_Delay", &S::m_Delay)
        .Field("m_ResetButton", &S::m_ResetButton)
        .Field("m_PreviousButton", &S::m_PreviousButton)
        .Field("m_PreviousName", &S::m_PreviousName)
        .Field("m_PreviousIcon", &S::m_PreviousIcon)
        .Field("m_NextButton", &S::m_NextButton)
        .Field("m_NextName", &S::m_NextName)
        .Field("m_NextIcon", &S::m_NextIcon)
        .Field("m_NewsBadge", &S::m_NewsBadge)
        .Field("m_PositionsDefinition", &S::m_PositionsDefinition)
        .Field("m_CategoryIndicators", &S::m_CategoryIndicators)
        .Field("m_DailyOpRecords", &S::m_DailyOpRecords)
        .Field("m_LockedCover", &S::m_LockedCover);
}

// The injected services may be null, so the methods that use them check first, or rely on a caller
// that has checked.
void DailyOpsMissionsScreen::Construct(Engine::Optional<Engine::Ref<DailyOpsManager>> dailyOpsManager,
                                       Engine::Optional<Engine::Ref<SelectDailyOpsManager>> selection,
                                       Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                       Engine::Optional<Engine::Ref<DialogCache>> dialogCache,
                                       Engine::Optional<Engine::Ref<GuiNotificationManager>> guiNotificationManager,
                                       Engine::Optional<Engine::Ref<CampaignManager>> campaignManager) {
    m_GuiNotificationManager = std::move(guiNotificationManager.value);
    m_CampaignManager = std::move(campaignManager.value);
    m_DailyOpsManager = std::move(dailyOpsManager.value);
    m_Selection = std::move(selection.value);
    m_DialogCache = std::move(dialogCache.value);
    // The menu hands out references whose Value() is asked for at the click. Without a menu they
    // stay empty and the clicks that need them do nothing.
    if (menu.value) {
        m_DailyOpsScreen = menu.value->Reference<DailyOpsScreen>();
        m_DailyOpDialog = menu.value->Reference<DailyOpDialog>();
        m_InfoDialog = menu.value->Reference<DailyOpInfoDialog>();
        m_ResetDialog = menu.value->Reference<DailyOpsResetDialog>();
        m_LocationLockedDialog = menu.value->Reference<LocationLockedDialog>();
    }
}

// The argument is not read: the page takes its category from m_Selection, so the selection must be
// set before this call.
void DailyOpsMissionsScreen::ShowFor(ElementType /*category*/) {
    m_GuiModule->ShowScreen(Engine::Ref<Tarnwick::Core::GUIScreen>(this));
}

void DailyOpsMissionsScreen::Show() {
    GUIScreen::Show();
    // The looks are fetched anew at each Show; without a campaign manager or looks the background
    // is left as it is.
    const auto looks = m_CampaignManager ? m_CampaignManager->worldLooks() : nullptr;
    if (m_CampaignTiledBackgroundGui && looks) m_CampaignTiledBackgroundGui->Initialize(looks->GetBackgroundSetting(1));
}

void DailyOpsMissionsScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    // The slide needs its page before ChangeCategoryTo can start it.
    m_Slide.SetContent(m_Page);
    // A failed load leaves m_Positions null, and InitializeCategory then asks DailyOpLook for the
    // default position of each record.
    m_Positions = Engine::DefinitionAssets::Load<DailyOpPositionsGuiDefinition>(m_PositionsDefinition);
    if (!m_Positions)
        Engine::Log::Warning("DailyOpsMissionsScreen no operation positions at {}; the default ladder is used",
                             m_PositionsDefinition);
    // The flag keeps a second call from adding the handlers twice, which would make one click act
    // twice. OnDestroy uses the same flag to decide whether there is anything to remove.
    if (!m_Connected) {
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &DailyOpsMissionsScreen::OnCloseClicked);
        if (m_InfoButton) m_InfoButton->onClick.Add(this, &DailyOpsMissionsScreen::OnInfoClicked);
        if (m_ResetButton) m_ResetButton->onClick.Add(this, &DailyOpsMissionsScreen::OnResetClicked);
        if (m_PreviousButton)
            m_PreviousButton->onClick.Add(this, &DailyOpsMissionsScreen::OnPreviousDailyOpsCategoryClicked);
        if (m_NextButton) m_NextButton->onClick.Add(this, &DailyOpsMissionsScreen::OnNextDailyOpsCategoryClicked);
        if (m_SwipeDetection) m_SwipeDetection->OnSwipeEnd.Add(this, &DailyOpsMissionsScreen::OnSwipe);
        m_Connected = true;
    }
}

void DailyOpsMissionsScreen::OnInfoClicked() {
    if (const auto dialog = m_InfoDialog ? m_InfoDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

// The order matters. Pending animations and slides are finished first, because finishing them can
// itself lay out the page or end a playback. The layout follows, and the playback comes last since
// it looks up its records among those just shown.
void DailyOpsMissionsScreen::Initialize() {
    GUIScreen::Initialize();
    SetInteractAble(true);
    StopAnimations();
    StopSwipe(true);
    InitializeCategory();
    AnimateNewDailyOpOpened();
}

void DailyOpsMissionsScreen::ConnectEvents() {
    // The badge gets its widget and its manager before it connects.
    m_BackBadge.Set(m_NewsBadge, m_GuiNotificationManager);
    m_BackBadge.Connect();
    if (!m_DailyOpsManager) return;
    m_DailyOpsManager->CategoryUnlocked.Add(this, &DailyOpsMissionsScreen::OnCategoryUnlocked);
    // Bought wins change just the counter and the reset button, so this event has a lighter
    // handler than a full refresh.
    m_DailyOpsManager->data()->ExtraWinsPurchased.Add(this, &DailyOpsMissionsScreen::OnResetPurchased);
    m_DailyOpsManager->DailyOpsCreated.Add(this, &DailyOpsMissionsScreen::Refresh);
}

// Mirrors ConnectEvents: an event added there needs its RemoveAll here, or the manager would go on
// calling a screen that no longer listens.
void DailyOpsMissionsScreen::DisconnectEvents() {
    m_BackBadge.Disconnect();
    if (!m_DailyOpsManager) return;
    m_DailyOpsManager->CategoryUnlocked.RemoveAll(this);
    m_DailyOpsManager->data()->ExtraWinsPurchased.RemoveAll(this);
    m_DailyOpsManager->DailyOpsCreated.RemoveAll(this);
}

void DailyOpsMissionsScreen::InitializeCategory() {
    if (!m_DailyOpsManager || !m_Selection) return;
    const auto& categories = SelectDailyOpsManager::categories;
    const int32_t index = m_Selection->indexCategories();
    // An index outside the list falls back to the first category, and this must happen before
    // SelectedCategory reads it.
    if (index < 0 || index >= static_cast<int32_t>(categories.size())) m_Selection->SetCategory(0);
    const ElementType category = SelectedCategory();
    SetCategory(category);
    InitializeCategoryIndicators(category);
    const bool open = m_DailyOpsManager->IsCategoryActiveToday(category);
    // The countdown is visible for a category open today or tomorrow; a locked one has no time to
    // show.
    if (m_TimeGroup)
        m_TimeGroup->SetActive(DailyOpsGui::GetCategoryState(*m_DailyOpsManager, category) !=
                               DailyOpsGui::DailyOpState::Locked);
    SetRemainingWins(category, open);
    SetResetButton(category);
    SetBottomButtons();
    // -1 matches no countdown of zero or more, so the Update below must write the text. Two
    // categories can share the number and still differ in wording, for example one that ends in 5
    // hours and one that starts in 5 hours.
    m_ShownTime = -1;
    Update();

    // These two hold what the last run opened and earned; both may be null when there is nothing
    // to play.
    const auto opened = m_Selection->dailyOpOpened();
    const auto earned = m_Selection->starsEarned();
    const auto& ops = m_Selection->CategoryOps(category);
    // The loop runs over the records, not the operations: with 5 records and 3 operations, records
    // 3 and 4 are hidden, while operations beyond the last record are not shown.
    for (size_t i = 0; i < m_DailyOpRecords.size(); ++i) {
        const auto& record = m_DailyOpRecords[i];
        if (!record) continue;
        record->gameObject().SetActive(i < ops.size());
        if (i >= ops.size()) continue;
        const auto& op = ops[i];
        // What a run opened is shown as it was, and then played.
        const bool lockShown = op->locked() || (opened && opened->newOpenedDailyOp &&
                                                opened->newOpenedDailyOp->dailyOpId() == op->dailyOpId());
        // The operation just played starts from its stars before the run, so that
        // AnimateMissionFinished can count up to the new number.
        const int32_t stars = earned && earned->dailyOpId == op->dailyOpId() ? earned->beforeMissionStars : op->stars();
        // The last argument is true for an operation in an open category that is shown unlocked
        // and without stars. The record keeps the callback, which captures this screen.
        record->Initialize(
            op, [this](const Engine::Ref<DailyOpMission>& chosen) { PlaySelectedDailyOp(chosen); }, stars, lockShown,
            open && !lockShown && stars == 0);
        if (auto rect = Engine::RectTransform::Of(record->gameObject())) {
            const auto index = static_cast<int32_t>(i);
            const auto look =
                m_Positions ? m_Positions->GetDailyOpLook(category, index) : DailyOpLook::GetDefaultPosition(index);
            // Equal minimum and maximum anchors pin the record to one point of its parent, given
            // as fractions of the parent's size, so it follows the page without being stretched.
            rect->SetAnchorMin({look->positionX, look->positionY});
            rect->SetAnchorMax({look->positionX, look->positionY});
        }
    }
    // The cover is filled in just for a closed category, but Animate is called in both cases, so
    // that a cover left from the previous category also learns that this one is open.
    if (m_LockedCover) {
        if (!open) m_LockedCover->Initialize(category);
        m_LockedCover->Animate(!open);
    }
}

ElementType DailyOpsMissionsScreen::SelectedCategory() const {
    const auto& categories = SelectDailyOpsManager::categories;
    // A negative index is read as 0, and one past the end gives None. m_Selection must not be null
    // here; the callers check it.
    const auto index = static_cast<size_t>(std::max(0, m_Selection->indexCategories()));
    return index < categories.size() ? categories[index] : ElementType::None;
}

// Updates the two parts that depend on the number of wins and leaves the records, the countdown
// and a running slide alone.
void DailyOpsMissionsScreen::OnResetPurchased() {
    if (!m_DailyOpsManager || !m_Selection) return;
    const ElementType category = SelectedCategory();
    SetResetButton(category);
    SetRemainingWins(category, m_DailyOpsManager->IsCategoryActiveToday(category));
}

void DailyOpsMissionsScreen::SetCategory(ElementType type) {
    if (m_TopGlow) {
        // The glow keeps its own strength behind the title; only its colour follows the element.
        Engine::Color colour = ElementTypeGui::GetColor(type);
        colour.a = m_TopGlow->color().a;
        m_TopGlow->SetColor(colour);
    }
    if (m_CategoryIcon) m_CategoryIcon->SetSprite(ElementTypeGui::GetIconSpriteName(type));
    if (m_Title && localization) m_Title->SetText(localization->Localize(ElementTypeGui::GetCategoryTitle(type)));
    // The new title may be wider or narrower than the old one, so the header is measured again.
    ResizeTop();
}

// Needs m_TimeText, which Update has checked. The header is sized by the wider of title and time,
// so each new text calls for a new measurement.
void DailyOpsMissionsScreen::SetRemainingTimeText(const std::string& text) {
    m_TimeText->SetText(text);
    ResizeTop();
}

void DailyOpsMissionsScreen::ResizeTop() {
    if (!m_TopCenter) return;
    const float name = m_Title ? m_Title->preferredWidth() : 0.0f;
    const float time = m_TimeText ? m_TimeText->preferredWidth() : 0.0f;
    // With a title 200 wide, a time 140 wide, a padding of 40 and a gap of 10, the centre becomes
    // 240 wide and the wing 130. The left part then ends at -130 and the right part starts at 130,
    // while their vertical offsets stay as they were.
    const float width = std::max(name, time) + m_TopPadding;
    m_TopCenter->SetSizeDelta({width, m_TopCenter->sizeDelta().y});
    const float wing = width * 0.5f + m_TopGap;
    if (m_TopLeft) m_TopLeft->SetOffsetMax({-wing, m_TopLeft->offsetMax().y});
    if (m_TopRight) m_TopRight->SetOffsetMin({wing, m_TopRight->offsetMin().y});
}

// Expects a manager. For a closed category the group is hidden and the text emptied, so no count
// from another category remains.
void DailyOpsMissionsScreen::SetRemainingWins(ElementType type, bool open) {
    if (m_WinsGroup) m_WinsGroup->SetActive(open);
    if (!m_WinsText || !localization) return;
    m_WinsText->SetText(
        open ? DailyOpsGui::RemainingWinsText(*localization, m_DailyOpsManager->data()->GetRemainingWins(type))
             : std::string());
}

void DailyOpsMissionsScreen::SetResetButton(ElementType type) {
    // Only an open category can have used up its wins; a closed one is bought open from its cover first.
    const bool noneLeft =
        m_DailyOpsManager->IsCategoryActiveToday(type) && m_DailyOpsManager->data()->GetRemainingWins(type) == 0;
    // The button appears once an open category has 0 wins left, and OnResetPurchased hides it
    // again when bought wins raise that number.
    if (m_ResetButton) m_ResetButton->gameObject().SetActive(noneLeft);
}

void DailyOpsMissionsScreen::SetBottomButtons() {
    const auto& categories = SelectDailyOpsManager::categories;
    const auto count = static_cast<int32_t>(categories.size());
    const int32_t index = m_Selection->indexCategories();
    if (count == 0 || index < 0) return;
    // Adding count before the remainder keeps the left neighbour from going negative. With 5
    // categories, index 0 has (0 + 4) % 5 = 4 before it and 1 after it; index 4 has 3 before it
    // and 0 after it.
    InitializeBottomCategory(categories[static_cast<size_t>((index + count - 1) % count)], m_PreviousName,
                             m_PreviousIcon);
    InitializeBottomCategory(categories[static_cast<size_t>((index + 1) % count)], m_NextName, m_NextIcon);
    // Gives back the navigation that ChangeCategoryTo switched off, as soon as the new category is
    // laid out.
    SetNavigationInteractable(true);
}

void DailyOpsMissionsScreen::InitializeBottomCategory(ElementType type, const Engine::Ref<Engine::Text>& name,
                                                      const Engine::Ref<Engine::Image>& icon) {
    if (name && localization) name->SetText(localization->Localize(ElementTypeGui::GetCategoryTitle(type)));
    if (icon) icon->SetSprite(ElementTypeGui::GetIconSpriteName(type));
}

void DailyOpsMissionsScreen::InitializeCategoryIndicators(ElementType selected) {
    const auto& categories = SelectDailyOpsManager::categories;
    for (size_t i = 0; i < m_CategoryIndicators.size(); ++i) {
        if (!m_CategoryIndicators[i]) continue;
        // Spare indicators are hidden when there are fewer categories than indicators.
        m_CategoryIndicators[i]->gameObject().SetActive(i < categories.size());
        if (i < categories.size())
            m_CategoryIndicators[i]->Initialize(categories[i], categories[i] == selected,
                                                [this](ElementType type) { SelectCategory(type); });
    }
}

void DailyOpsMissionsScreen::SetNavigationInteractable(bool interactable) {
    if (m_PreviousButton) m_PreviousButton->SetInteractable(interactable);
    if (m_NextButton) m_NextButton->SetInteractable(interactable);
    // This is the indicator's own SetActive, not the one of its game object, which
    // InitializeCategoryIndicators uses to hide spare indicators.
    for (const auto& indicator : m_CategoryIndicators)
        if (indicator) indicator->SetActive(interactable);
}

void DailyOpsMissionsScreen::OnPreviousDailyOpsCategoryClicked() {
    const auto count = static_cast<int32_t>(SelectDailyOpsManager::categories.size());
    const int32_t index = m_Selection ? m_Selection->indexCategories() : -1;
    if (count == 0 || index < 0) return;
    // From the first category this wraps to the last. The flag makes the page move as it does when
    // going back.
    ChangeCategoryTo(index < 1 ? count - 1 : index - 1, true);
}

void DailyOpsMissionsScreen::OnNextDailyOpsCategoryClicked() {
    const auto count = static_cast<int32_t>(SelectDailyOpsManager::categories.size());
    const int32_t index = m_Selection ? m_Selection->indexCategories() : -1;
    if (count == 0 || index < 0) return;
    // From the last category this wraps to the first, and the page still moves forward.
    ChangeCategoryTo(index + 1 >= count ? 0 : index + 1, false);
}

void DailyOpsMissionsScreen::OnSwipe(Engine::Vector2 direction) {
    // The swipe turns the page itself, so it works while the buttons wait for a slide to end.
    if (animating() || !m_GuiModule->visibleDialogs.empty() || !m_GuiModule->isDialogInIdleState()) return;
    // Mostly vertical swipes and exact diagonals are ignored: (-80, 30) leads to the next
    // category, (50, 50) does nothing, and neither does a swipe of zero length.
    if (std::abs(direction.y) >= std::abs(direction.x)) return;
    if (direction.x < 0)
        OnNextDailyOpsCategoryClicked();
    else
        OnPreviousDailyOpsCategoryClicked();
}

// Buttons, swipes and indicators all come through here. The selection changes at once, while the
// page keeps the old category until the slide calls InitializeCategory.
void DailyOpsMissionsScreen::ChangeCategoryTo(int32_t newCategoryIndex, bool goingToLeft) {
    if (!m_Selection || animating()) return;
    // Must come before the two lines below. Stopping a slide may lay out the category it was
    // heading for, which reads the selection and switches the navigation on again.
    StopSwipe(false);
    SetNavigationInteractable(false);
    m_Selection->SetCategory(newCategoryIndex);
    // The heading does not move with the slide's content here but fades out and in, each time over
    // the slide's own duration.
    const auto fade = [this](bool show) {
        return MapParts::Fade(m_Heading, show ? 1.0f : 0.0f, DistrictSlide::kSeconds);
    };
    // Going to the previous category, the old page leaves to the right and the new one comes in from the left.
    m_Slide.Start(goingToLeft, fade, [this] { InitializeCategory(); });
}

void DailyOpsMissionsScreen::StopSwipe(bool alsoInitialize) {
    // Stopped in its first half, the slide never laid out the category it was going to.
    if (m_Slide.Stop()) InitializeCategory();
    // ChangeCategoryTo passes false because a new slide begins right away. Initialize and
    // OnDisable pass true, which puts the page back in place and makes the heading opaque,
    // wherever the slide was interrupted.
    if (!alsoInitialize) return;
    m_Slide.Home();
    MapParts::SetAlpha(m_Heading, 1.0f);
}

// Relies on InitializeCategory having just shown the earlier stars and the closed lock, since the
// animations start from that state.
void DailyOpsMissionsScreen::AnimateNewDailyOpOpened() {
    if (!m_Selection || !m_Selection->isSomethingToAnimate()) return;
    const auto opened = m_Selection->dailyOpOpened();
    const auto earned = m_Selection->starsEarned();
    if (!earned) {
        if (opened) {
            Engine::Log::Error("DailyOpsMissionsScreen No data for stars earned but daily op opened!!!");
            Engine::Log::Error("{}", opened->ToString());
        }
        // Even with nothing to play, the selection has to be told that the animations are over.
        EndOfAnimation();
        return;
    }
    // From here on each way out must reach EndOfAnimation, directly or through EndAnimationAfter,
    // or the screen would stay without input.
    SetInteractAble(false);
    const auto earnedRecord = ShownRecordOf(earned->dailyOpId);
    if (!earnedRecord) {
        Engine::Log::Error("DailyOpsMissionsScreen Did not find daily op {} in shown daily ops {}!!!",
                           earned->ToString(), FirstShownOpName());
        EndOfAnimation();
        return;
    }
    // The wait below depends on both numbers. From 0 to 2 stars it is m_Delay plus (2 + 1) * 6 +
    // 20 = 38 steps of m_Dur, as a first win counts one extra; from 1 to 3 stars it is 2 * 6 + 20
    // = 32 steps.
    const int32_t before = earned->beforeMissionStars, after = earned->afterMissionStars;
    earnedRecord->AnimateMissionFinished(before, after, m_Delay, m_Dur);
    // The stars six steps apart, and twenty more for the record to settle; a first win also ends its glow.
    const float starsEnd = m_Delay + m_Dur * (static_cast<float>((after - before + (before == 0 ? 1 : 0)) * 6) + 20);
    // A run can earn stars without opening anything; the playback then ends with the stars.
    if (opened && opened->newOpenedDailyOp) {
        const auto openedRecord = ShownRecordOf(opened->newOpenedDailyOp->dailyOpId());
        if (!openedRecord) {
            Engine::Log::Error("DailyOpsMissionsScreen Did not find opened daily op {} in shown daily ops {}!!!",
                               earned->ToString(), FirstShownOpName());
            EndOfAnimation();
            return;
        }
        // The padlock waits for the stars to finish. Its 7 * 4 + 16 = 44 steps are added to
        // theirs, so a run from 0 to 2 stars that opens an operation ends after m_Delay plus 82
        // steps.
        openedRecord->AnimateUnlockMission(starsEnd, m_Dur);
        // Seven turns of the padlock of four steps each, then sixteen for the burst.
        EndAnimationAfter(m_Dur * 44 + starsEnd);
        return;
    }
    EndAnimationAfter(starsEnd);
}

// The delayed call is kept in m_TweenList so that StopAnimations can complete it early when the
// screen is disabled or initialized again.
void DailyOpsMissionsScreen::EndAnimationAfter(float seconds) {
    m_TweenList.push_back(Engine::Tween::DelayedCall(seconds, [this] { EndOfAnimation(); }, this));
}

// Hidden records are skipped because InitializeCategory does not clear them: they may still hold
// an operation of a category shown earlier. Returns null when no visible record matches.
Engine::Ref<DailyOpGuiRecord> DailyOpsMissionsScreen::ShownRecordOf(int32_t dailyOpId) const {
    for (const auto& record : m_DailyOpRecords)
        if (record && record->gameObject().activeSelf() && record->dailyOp() &&
            record->dailyOp()->dailyOpId() == dailyOpId)
            return record;
    return nullptr;
}

// Serves the error messages above, with a fixed word when no record is visible.
std::string DailyOpsMissionsScreen::FirstShownOpName() const {
    for (const auto& record : m_DailyOpRecords)
        if (record && record->gameObject().activeSelf() && record->dailyOp())
            return std::string(record->dailyOp()->dailyOpName());
    return "empty";
}

// The common end of the playback, whether it ran its course, was cut short or had nothing to show.
// Input comes back before the selection is told.
void DailyOpsMissionsScreen::EndOfAnimation() {
    m_TweenList.clear();
    SetInteractAble(true);
    if (m_Selection) m_Selection->DailyOpsMissionsScreenAnimationsFinished();
}

// Taps and swipes have separate switches, so both are set together; otherwise a swipe could still
// change the category during the playback.
void DailyOpsMissionsScreen::SetInteractAble(bool isActive) {
    if (m_GraphicRayCaster) {
        m_GraphicRayCaster->SetInteractable(isActive);
        m_GraphicRayCaster->SetBlocksRaycasts(isActive);
    }
    if (m_SwipeDetection) m_SwipeDetection->SetEnabled(isActive);
}

void DailyOpsMissionsScreen::Update() {
    if (!m_TimeText || !m_DailyOpsManager || !m_Selection) return;
    const int32_t seconds = m_DailyOpsManager->timeRemaining();
    // The seconds are reduced to whole units of the size that matters at the moment. With a unit
    // of 60, for example, 125 and 121 seconds both give 2, and 119 gives 1.
    const int32_t shown = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    // Formatting and measuring the header are skipped while that number stays the same.
    // InitializeCategory resets m_ShownTime to get past this check.
    if (shown == m_ShownTime) return;
    m_ShownTime = shown;
    const auto& categories = SelectDailyOpsManager::categories;
    const int32_t index = m_Selection->indexCategories();
    if (index < 0 || index >= static_cast<int32_t>(categories.size())) return;
    const ElementType category = categories[static_cast<size_t>(index)];
    const auto state = DailyOpsGui::GetCategoryState(*m_DailyOpsManager, category);
    // An empty text also lets the header shrink back to the width of its title.
    if (state == DailyOpsGui::DailyOpState::Locked || !localization) {
        SetRemainingTimeText(std::string());
        return;
    }
    // The flag matters for a category open today: if it is open tomorrow too the text speaks of a
    // reset, otherwise of an end.
    const char* id = DailyOpsGui::MissionsCountdownId(state, m_DailyOpsManager->IsCategoryActiveTomorrow(category));
    SetRemainingTimeText(
        localization->LocalizeFormat(id, {Tarnwick::Core::NumberFormatting::FormatTime(seconds, *localization)}));
}

void DailyOpsMissionsScreen::SelectCategory(ElementType category) {
    if (animating() || !m_Selection) return;
    const auto& categories = SelectDailyOpsManager::categories;
    const auto to =
        static_cast<int32_t>(std::find(categories.begin(), categories.end(), category) - categories.begin());
    // std::find returns the end for a category that is not in the list, which makes the index
    // equal to the size; such a choice is ignored.
    if (to >= static_cast<int32_t>(categories.size())) return;
    const auto& current = m_Selection->currentDailyOp();
    const auto from = current
                          ? static_cast<int32_t>(std::find(categories.begin(), categories.end(), current->element()) -
                                                 categories.begin())
                          : m_Selection->indexCategories();
    // The direction follows the plain order without wrapping. Going from 4 to 0 here moves the
    // page backwards, whereas the next button makes the same step forwards.
    ChangeCategoryTo(to, to < from);
}

void DailyOpsMissionsScreen::PlaySelectedDailyOp(const Engine::Ref<DailyOpMission>& dailyOp) {
    // A tap is dropped while the playback or a slide is running, so no operation is chosen from a
    // page that is about to change.
    if (isBusy() || animating() || isSwipeAnimating() || !m_Selection || !dailyOp) return;
    if (dailyOp->locked()) {
        const auto dialog = m_LocationLockedDialog ? m_LocationLockedDialog->Value() : nullptr;
        if (!dialog || !m_DialogCache) return;
        // A locked operation goes into the dialog cache and leaves the selection untouched. It is
        // stored before the dialog is shown, so it is already there when the dialog opens.
        m_DialogCache->SetDailyOp(dailyOp);
        m_GuiModule->ShowDialog(dialog);
        return;
    }
    // The selection is set first, so the dialog opens with this operation already chosen.
    m_Selection->SetDailyOp(dailyOp);
    if (const auto dialog = m_DailyOpDialog ? m_DailyOpDialog->Value() : nullptr) m_GuiModule->ShowDialog(dialog);
}

void DailyOpsMissionsScreen::OnResetClicked() {
    const auto dialog = m_ResetDialog ? m_ResetDialog->Value() : nullptr;
    const auto& categories = SelectDailyOpsManager::categories;
    const int32_t index = m_Selection ? m_Selection->indexCategories() : -1;
    // All conditions are tested before the cache is written, so a click that cannot open the
    // dialog leaves no category behind.
    if (!dialog || !m_DialogCache || index < 0 || index >= static_cast<int32_t>(categories.size())) return;
    // Records which category the dialog is about. A purchase comes back to this screen through
    // ExtraWinsPurchased, not from the dialog directly.
    m_DialogCache->SetAttemptedDailyOpCategory(categories[static_cast<size_t>(index)]);
    m_GuiModule->ShowDialog(dialog);
}

void DailyOpsMissionsScreen::OnCloseClicked() {
    // Closing leads to the screen with the daily-ops categories; if that reference is empty, this
    // screen stays.
    if (const auto screen = m_DailyOpsScreen ? m_DailyOpsScreen->Value() : nullptr) m_GuiModule->ShowScreen(screen);
}

// Waiting calls are completed rather than dropped, so EndOfAnimation still runs: input returns and
// the selection learns that the playback is over. The records then stop their own animations.
void DailyOpsMissionsScreen::StopAnimations() {
    // A completed call may add to the list: walk it by index.
    for (size_t i = 0; i < m_TweenList.size(); ++i) m_TweenList[i].Kill(true);
    m_TweenList.clear();
    for (const auto& record : m_DailyOpRecords)
        if (record) record->StopAnimations();
}

// Leaves the page at rest before it is hidden, so that it does not come back halfway through a
// slide, a fade or a playback.
void DailyOpsMissionsScreen::OnDisable() {
    StopAnimations();
    StopSwipe(true);
    // Comes after StopSwipe, which may lay out a category and so start the cover's animation once
    // more.
    if (m_LockedCover) m_LockedCover->FinishTween();
    GUIScreen::OnDisable();
}

void DailyOpsMissionsScreen::OnDestroy() {
    if (m_Connected) {
        // The widgets may be missing, so each is checked. Removing the handlers keeps a button
        // that outlives this screen from calling into it.
        for (const auto& button : {m_CloseButton, m_InfoButton, m_ResetButton, m_PreviousButton, m_NextButton})
            if (button) button->onClick.RemoveAll(this);
        if (m_SwipeDetection) m_SwipeDetection->OnSwipeEnd.RemoveAll(this);
    }
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
