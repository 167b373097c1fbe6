/*
 * Shows a zone's stages one page at a time and slides between them. InitializeScreenContent builds
 * the page from the zone selection; ChangeStageTo puts the new stage into that selection and hands
 * the same builder to the slide. What follows a claim is not done on the spot: OnAfterClaim leaves
 * m_IsCompleted or m_PendingMove behind, and Update acts on them once no dialog, slide or
 * animation is in the way. ConstructStages has to run before the screen is initialized, as it
 * supplies the manager and selection used from then on. OnDisable ends what is still moving and
 * drops the pending move.
 */
#include "game/modes/zones/gui/ZoneStagesScreen.h"
#include "framework/core/assets/MenuTexturesLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/menu/heroes/evolve/HeroEvolveManager.h"
#include "game/menu/heroes/unlock/HeroUnlockManager.h"
#include "game/model/rewards/RewardManagerGui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/formatting/NumberFormatting.h"
#include "framework/core/formatting/TimeTools.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/references/GUIReference.h"
#include "framework/gui/widgets/GUISwipeDetection.h"
#include "game/menu/badges/DarkZoneGuiNotification.h"
#include "game/menu/badges/GuiNotificationManager.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/menu/hub/CampaignGameModeButton.h"
#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/GameModesScreen.h"
#include "game/menu/hub/ModeButtons.h"
#include "game/menu/hub/SocialLinksGui.h"
#include "game/menu/shop/stores/StoreDialog.h"
#include "game/menu/shortcuts/SearchForManager.h"
#include "game/menu/shortcuts/ShortcutLocationManager.h"
#include "game/modes/campaign/map/MapParts.h"
#include "game/modes/campaign/records/GuiParts.h"
#include "game/modes/zones/dark-zone/DarkZoneManager.h"
#include "game/modes/zones/dark-zone/DarkZoneMission.h"
#include "game/modes/zones/dark-zone/ZoneSelectionManager.h"
#include "game/modes/zones/gui/DarkZoneStageGui.h"
#include "game/modes/zones/gui/StageIndicatorGui.h"
#include "game/modes/zones/gui/ZoneScreenBackground.h"

namespace Kelvo {

KELVO_REGISTER(ZoneStagesScreen);

namespace {
using GuiParts::SetActive;
using GuiParts::SetText;
using Tarnwick::Core::NumberFormatting;
/// The row gives each dot this much room.
constexpr float kIndicatorWidth = 66;
/// The room between the title's text and the lines either side of it.
constexpr float kTitleFrameGap = 27;
}  // namespace

void ZoneStagesScreen::Describe(Engine::Type<ZoneStagesScreen>& type) {
    using S = ZoneStagesScreen;
    type.Name("Kelvo::ZoneStagesScreen")
        .Base<Tarnwick::Core::GUIScreen>()
        .Field("m_Title", &S::m_Title)
        .Field("m_LeftTitleFrame", &S::m_LeftTitleFrame)
        .Field("m_RightTitleFrame", &S::m_RightTitleFrame)
        .Field("m_TimeText", &S::m_TimeText)
        .Field("m_WaitingPart", &S::m_WaitingPart)
        .Field("m_StageGui", &S::m_StageGui)
        .Field("m_ScreenBackground", &S::m_ScreenBackground)
        .Field("m_Dur", &S::m_Dur)
        .Field("m_Delay", &S::m_Delay)
        .Field("m_Page", &S::m_Page)
        .Field("m_IndicatorRow", &S::m_IndicatorRow)
        .Field("m_PreviousButton", &S::m_PreviousButton)
        .Field("m_PreviousText", &S::m_PreviousText)
        .Field("m_PreviousLock", &S::m_PreviousLock)
        .Field("m_NextButton", &S::m_NextButton)
        .Field("m_NextText", &S::m_NextText)
        .Field("m_NextLock", &S::m_NextLock)
        .Field("m_CloseButton", &S::m_CloseButton)
        .Field("m_SwipeDetection", &S::m_SwipeDetection)
        .Field("m_NewsBadge", &S::m_NewsBadge);
}

void ZoneStagesScreen::Construct(Engine::Optional<Engine::Ref<ShortcutLocationManager>> shortcuts,
                                 Engine::Optional<Engine::Ref<SearchForManager>> search,
                                 Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                 Engine::Optional<Engine::Ref<GuiNotificationManager>> notifications) {
    m_Shortcuts = std::move(shortcuts.value);
    m_Notifications = std::move(notifications.value);
    m_Search = std::move(search.value);
    if (menu.value) m_GameModesScreen = menu.value->Reference<GameModesScreen>();
}

void ZoneStagesScreen::OnCloseClicked() {
    // A player who came here while searching for something goes back to the search; otherwise the
    // hub opens, scrolled to the dark zone's mode. If the hub's window cannot be had, the tap does
    // nothing.
    if (m_Shortcuts && m_Search && m_Shortcuts->isSearchingForSomething()) return m_Search->OpenSearchingScreen();
    if (const auto hub = Window(m_GameModesScreen)) hub->ShowScreenScrolledTo(GameModesGui::GameMode::DarkZone);
}

void ZoneStagesScreen::ConstructStages(Engine::Ref<DarkZoneManager> darkZoneManager,
                                       Engine::Ref<ZoneSelectionManager> selection,
                                       Engine::Ref<Tarnwick::Core::GuiPool> guiPool,
                                       Engine::Ref<DialogCache> dialogCache,
                                       Engine::Ref<Tarnwick::Core::GUIReference<StoreDialog>> storeDialog) {
    m_DarkZoneManager = std::move(darkZoneManager);
    m_ZoneSelection = std::move(selection);
    m_GuiPool = std::move(guiPool);
    m_DialogCache = std::move(dialogCache);
    m_StoreDialog = std::move(storeDialog);
}

void ZoneStagesScreen::OnDarkZoneShopClicked() {
    const auto dialog = Window(m_StoreDialog);
    if (!dialog || !m_DialogCache) return;
    // The zone's own record serves as the store's data. It goes into the cache before the dialog
    // is shown, so the dialog does not open on the data of a store shown earlier.
    m_DialogCache->SetStoreData(m_DarkZoneManager->data().As<IStoreData>());
    m_DialogCache->SetCanChangeStore(true);
    m_GuiModule->ShowDialog(dialog.As<Tarnwick::Core::GUIDialog>());
}

void ZoneStagesScreen::FirstInitialize() {
    GUIScreen::FirstInitialize();
    m_Slide.SetContent(m_Page);
    if (m_ScreenBackground) m_ScreenBackground->FirstInitialize();
    // The handlers stay on until OnDestroy, so they are added once. With a second set, one tap on
    // the next button would ask for two moves.
    if (!m_Connected) {
        if (m_PreviousButton) m_PreviousButton->onClick.Add(this, &ZoneStagesScreen::OnPreviousStageClicked);
        if (m_NextButton) m_NextButton->onClick.Add(this, &ZoneStagesScreen::OnNextStageClicked);
        if (m_CloseButton) m_CloseButton->onClick.Add(this, &ZoneStagesScreen::OnCloseClicked);
        if (m_SwipeDetection) m_SwipeDetection->OnSwipeEnd.Add(this, &ZoneStagesScreen::OnSwipe);
        m_Connected = true;
    }
    m_ZoneSelection->SetDefaultMissionIfNotSet();
}

void ZoneStagesScreen::Initialize() {
    GUIScreen::Initialize();
    // Every load of the record empties the selection: the page then opens on the stage with something to do.
    if (!m_ZoneSelection->currentMission()) m_ZoneSelection->SetActualStage();
    // The page and its title are put back in place and at full alpha before the content is built,
    // so nothing of an earlier slide remains.
    m_Slide.Home();
    MapParts::SetAlpha(m_Title, 1.0f);
    m_PendingMove = -1;
    InitializeScreenContent();
    AnimateNewDarkZoneOpened();
    // Both flags start equal, so a ladder that was already complete is not congratulated on
    // opening. Only a claim made while the screen is open can leave m_IsCompleted true with
    // m_WasClaimed still false.
    m_IsCompleted = m_WasClaimed = m_DarkZoneManager->data()->isCompleted();
}

void ZoneStagesScreen::ConnectEvents() {
    GUIScreen::ConnectEvents();
    m_BackBadge.Set(m_NewsBadge, m_Notifications);
    m_BackBadge.Connect();
}

void ZoneStagesScreen::DisconnectEvents() {
    m_BackBadge.Disconnect();
    GUIScreen::DisconnectEvents();
}

// Until the screen's data is loaded there are no stages, so callers take that state through their
// empty-list paths and need no check of their own.
std::vector<Engine::Ref<DarkZoneStageBase>> ZoneStagesScreen::Stages() const {
    return IsLoaded() ? m_ZoneSelection->KindStages() : std::vector<Engine::Ref<DarkZoneStageBase>>{};
}

const DarkZoneStageBase* ZoneStagesScreen::ShownStage() const {
    const auto stages = Stages();
    // The selected index can outlive the list it was taken from, for instance when the stages are
    // gone after a reload, so it is checked against the current list.
    if (m_SelectedIndex < 0 || m_SelectedIndex >= static_cast<int32_t>(stages.size())) return nullptr;
    return stages[static_cast<size_t>(m_SelectedIndex)].get();
}

void ZoneStagesScreen::InitializeScreenContent() {
    const auto stages = Stages();
    const auto count = static_cast<int32_t>(stages.size());
    UpdateTime(true);
    ShowIndicators(count);
    const bool waiting = IsWaiting(count);
    SetActive(m_WaitingPart, waiting);
    SetActive(m_StageGui, count > 0);
    SetActive(m_IndicatorRow, count > 0);
    // With no stage to show, -1 turns off both neighbours and the title collapses to a plain line.
    // The background is hidden while waiting for stages; otherwise it shows the pictures of stage
    // 0. The selected index is left as it was.
    if (count < 1) {
        SetText(m_Title, "");
        ResizeTop();
        ShowNeighbour(m_PreviousButton, m_PreviousText, m_PreviousLock, -1);
        ShowNeighbour(m_NextButton, m_NextText, m_NextLock, -1);
        ShowStageExtras(nullptr);
        if (m_ScreenBackground && waiting) m_ScreenBackground->InitializeEmpty();
        if (m_ScreenBackground && !waiting) m_ScreenBackground->InitializeBackground(0);
        return;
    }
    // A selection outside the list is pulled to the nearest stage: with 5 stages, 7 becomes 4 and
    // -1 becomes 0. From here on m_SelectedIndex can be used on this list.
    m_SelectedIndex = std::clamp(m_ZoneSelection->currentStageIndex(), 0, count - 1);
    if (m_ScreenBackground) m_ScreenBackground->InitializeBackground(m_SelectedIndex);
    const auto& stage = stages[static_cast<size_t>(m_SelectedIndex)];
    if (localization)
        SetText(m_Title, localization->LocalizeFormat("ID_StageXY", {NumberFormatting::Format(stage->guiStageNumber()),
                                                                     NumberFormatting::Format(count)}));
    // This has to follow the change of title, because the gap in the frame is measured from the
    // text.
    ResizeTop();
    if (m_StageGui)
        m_StageGui->Initialize(
            m_DarkZoneManager, stage, [this](const auto& mission) { OnMissionTapped(mission); },
            [this] { OnAfterClaim(); });
    // The loop runs over the dots, not the stages, since the pool may have supplied fewer.
    // ShowIndicators has already cut the row to the stage count, so stages[i] is in range.
    for (size_t i = 0; i < m_StageIndicators.size(); ++i)
        m_StageIndicators[i]->Initialize(static_cast<int32_t>(i), *stages[i],
                                         m_ZoneSelection->IsCurrentStage(*stages[i]),
                                         [this](int32_t index) { SelectStage(index); });
    ShowNeighbour(m_PreviousButton, m_PreviousText, m_PreviousLock, m_SelectedIndex - 1);
    ShowNeighbour(m_NextButton, m_NextText, m_NextLock, m_SelectedIndex + 1);
    ShowStageExtras(stage.get());
}

void ZoneStagesScreen::ResizeTop() {
    if (!m_Title) return;
    // Without a title the two halves of the frame meet as one line, not around an empty gap.
    const float half = m_Title->text().empty() ? 0.0f : m_Title->preferredWidth() * 0.5f + kTitleFrameGap;
    // The frame's halves move apart evenly from their anchors. A title 200 wide gives 100 + 27 =
    // 127, so the left half ends at -127 and the right one starts at 127; the vertical offsets
    // stay.
    if (m_LeftTitleFrame) m_LeftTitleFrame->SetOffsetMax({-half, m_LeftTitleFrame->offsetMax().y});
    if (m_RightTitleFrame) m_RightTitleFrame->SetOffsetMin({half, m_RightTitleFrame->offsetMin().y});
}

void ZoneStagesScreen::ShowIndicators(int32_t count) {
    const auto wanted = static_cast<size_t>(std::max(count, 0));
    // Dots are reused between builds and only the difference is returned or rented. Going from 5
    // stages to 3 returns the last two and leaves the first three in place.
    while (m_StageIndicators.size() > wanted) {
        if (m_GuiPool) m_GuiPool->ReturnItem(m_StageIndicators.back());
        m_StageIndicators.pop_back();
    }
    while (m_GuiPool && m_IndicatorRow && m_StageIndicators.size() < wanted) {
        const auto indicator = m_GuiPool->Rent<StageIndicatorGui>(&m_IndicatorRow->transform());
        if (!indicator) break;
        // A rented dot may carry its place and scale from earlier use. Moving it to the end keeps
        // the order on screen the same as in the list, where a dot's position is its stage index.
        indicator->transform().SetAsLastSibling();
        indicator->transform().SetLocalScale({1, 1, 1});
        indicator->gameObject().SetName(fmt::format("Stage Indicator {0}", m_StageIndicators.size() + 1));
        m_StageIndicators.push_back(indicator);
    }
    // The width follows the dots actually present, not the count asked for: 5 dots take 5 * 66 =
    // 330, and if the pool gave only 4 the row is 264.
    if (m_IndicatorRow)
        m_IndicatorRow->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                                  kIndicatorWidth * static_cast<float>(m_StageIndicators.size()));
}

void ZoneStagesScreen::ShowNeighbour(const Engine::Ref<Engine::Button>& button, const Engine::Ref<Engine::Text>& text,
                                     const Engine::Ref<Engine::GameObject>& lock, int32_t index) {
    const auto stages = Stages();
    // Callers pass the selected index plus or minus one without checking it. On the first stage
    // that is -1 and on the last one the stage count, and both mean there is no neighbour on that
    // side.
    const bool clickable = index >= 0 && index < static_cast<int32_t>(stages.size());
    // A locked neighbour can still be visited: its name is only dimmed and marked.
    const bool locked = clickable && m_ZoneSelection->IsStageLocked(index);
    // Without a neighbour there is no button, rather than a blank plate.
    if (button) {
        button->gameObject().SetActive(clickable);
        button->SetInteractable(clickable);
    }
    if (text) {
        text->SetText(clickable && localization
                          ? localization->LocalizeFormat(
                                "ID_StageX", {std::to_string(stages[static_cast<size_t>(index)]->guiStageNumber())})
                          : std::string());
        text->SetAlpha(locked ? 0.5f : 1.0f);
    }
    if (lock) lock->SetActive(locked);
}

void ZoneStagesScreen::SetNavigationInteractable(bool interactable) {
    if (m_PreviousButton) m_PreviousButton->SetInteractable(interactable);
    if (m_NextButton) m_NextButton->SetInteractable(interactable);
    for (const auto& indicator : m_StageIndicators) indicator->SetActive(interactable);
    // The missions take no tap while the page slides; the page's next build turns them on again.
    if (m_StageGui && !interactable) m_StageGui->SetInteractable(false);
}

void ZoneStagesScreen::ChangeStageTo(int32_t index) {
    const auto stages = Stages();
    // A target outside the list is dropped before anything is stopped or switched off, so a bad
    // index leaves the page as it is.
    if (index < 0 || index >= static_cast<int32_t>(stages.size())) return;
    m_Slide.StopShaking(false);
    // A slide under way ends at once, its page built, before the next one starts.
    m_Slide.Stop();
    SetNavigationInteractable(false);
    // The direction is read before m_SelectedIndex changes: going from 2 to 1 slides back, from 2
    // to 3 forward.
    const bool back = index < m_SelectedIndex;
    // The selection changes before the slide starts because the builder reads the stage from it.
    // m_SelectedIndex follows at once as well, so the next move is counted from the target stage.
    m_ZoneSelection->SetZoneStage(stages[static_cast<size_t>(index)]);
    m_SelectedIndex = index;
    // The title's tween is returned to the slide, while the background fades on its own. Both use
    // the slide's length so that they end together.
    const auto fade = [this](bool show) {
        if (m_ScreenBackground) m_ScreenBackground->Animate(show ? 1.0f : 0.0f, DistrictSlide::kSeconds);
        return MapParts::Fade(m_Title, show ? 1.0f : 0.0f, DistrictSlide::kSeconds);
    };
    m_Slide.Start(back, fade, [this] { InitializeScreenContent(); });
}

void ZoneStagesScreen::ShakeMissions(bool towardsNext) {
    m_Slide.StopShaking(true);
    // A slide cut short here leaves the navigation that ChangeStageTo switched off; building the
    // page again brings the buttons back. isSliding has to be asked before Stop.
    if (m_Slide.isSliding()) {
        m_Slide.Stop();
        InitializeScreenContent();
    }
    m_Slide.Home();
    m_Slide.Shake(towardsNext);
}

void ZoneStagesScreen::OnSwipe(Engine::Vector2 direction) {
    // Swipes count only with no dialog open or on its way, so a drag over a dialog does not turn
    // the page beneath it.
    if (!m_GuiModule->visibleDialogs.empty() || !m_GuiModule->isDialogInIdleState()) return;
    // Mostly vertical and exactly diagonal drags are ignored: (-30, 30) does nothing, (-30, 10)
    // goes on. Past this line x cannot be 0.
    if (std::abs(direction.y) >= std::abs(direction.x)) return;
    const auto count = static_cast<int32_t>(Stages().size());
    if (direction.x < 0) {
        // A swipe to the left asks for the next stage. With 5 stages, index 3 moves on, while at
        // index 4 the test 5 < 5 fails and the page only shakes.
        if (m_SelectedIndex + 1 < count)
            OnNextStageClicked();
        else
            ShakeMissions(true);
    } else if (m_SelectedIndex > 0) {
        OnPreviousStageClicked();
    } else {
        ShakeMissions(false);
    }
}

void ZoneStagesScreen::AnimateNewDarkZoneOpened() {
    const auto& opened = m_ZoneSelection->opened();
    // The list is not empty while an earlier run is still going, so the same opening is not
    // animated twice at once.
    if (!opened || !m_TweenList.empty()) return;
    float end = 0;
    // The animation plays only if the won mission belongs to the stage on the page. Otherwise end
    // stays 0 and the call below just reports the opening as finished.
    const auto* shown = ShownStage();
    if (m_StageGui && opened->darkZoneFinished && shown &&
        opened->darkZoneFinished->stageIndex() == shown->stageIndex()) {
        // The won mission's finish, then its key; the mission it opened on the same stage lights meanwhile.
        const auto& finished = opened->darkZoneFinished;
        const auto& next = opened->newOpenedDarkZone;
        const bool newStage = next && next->stageNumber() > finished->stageNumber();
        // The keys button is off for the length of the animation. The delayed call turns it on
        // again, also when OnDisable cuts the animation short.
        m_StageGui->SetKeysButton(false);
        // Mission numbers start at 1 and the mission views at 0. Winning mission 3 finishes view
        // 2, and if mission 4 opens on the same stage, view 3 unlocks; AnimateKey takes the number
        // as it is.
        const float t1 = m_StageGui->AnimateDarkZoneFinish(finished->missionNumber() - 1, m_Dur, m_Delay);
        const float t2 = m_StageGui->AnimateKey(finished->missionNumber(), m_Dur, t1 + m_Delay);
        if (next && !newStage) m_StageGui->AnimateDarkZoneUnlock(next->missionNumber() - 1, m_Dur, t1 + m_Delay);
        // The key starts at t1 + m_Delay and adds t2 to that. With t1 = 0.5, t2 = 0.4 and a delay
        // of 0.2 it starts at 0.7, and the whole ends at 1.1.
        end = t2 + t1 + m_Delay;
    }
    m_TweenList.push_back(Engine::Tween::DelayedCall(
        end,
        [this] {
            // The list is emptied first, because IsIdle treats a filled one as an animation still
            // running.
            m_TweenList.clear();
            if (m_StageGui) m_StageGui->SetKeysButton(true);
            m_ZoneSelection->ScreenAnimationsFinished();
        },
        this));
}

bool ZoneStagesScreen::IsIdle() const {
    if (isBusy() || !m_TweenList.empty() || m_Slide.isSliding()) return false;
    return m_GuiModule->isDialogInIdleState() && m_GuiModule->visibleDialogs.empty();
}

void ZoneStagesScreen::ShowCongratulationsWhenIdle() {
    // Update calls this each frame, and each pass takes one step at most: the congratulation
    // first, then the pending move, then the follow-up dialog. A dialog or slide started by one
    // step makes the screen busy and holds back the next.
    if (!IsIdle()) return;
    if (m_IsCompleted && !m_WasClaimed) {
        // The flag is set before the dialog is looked up, so the congratulation is tried once and
        // not again on each idle frame.
        m_WasClaimed = true;
        if (const auto dialog = CongratulationsDialog()) m_GuiModule->ShowDialog(dialog);
        return;
    }
    if (AutoSwipeToNextStageAfterRewardDialogIsHidden()) return;
    ShowFollowUpDialog();
}

bool ZoneStagesScreen::AutoSwipeToNextStageAfterRewardDialogIsHidden() {
    if (m_PendingMove < 0) return false;
    // The move is taken out before it is carried out, so it runs once. With 5 stages, a claim at
    // index 1 leaves 2 and slides there; a claim at index 4 leaves 5, which is past the end and
    // counts as the last stage's claim.
    const int32_t index = std::exchange(m_PendingMove, -1);
    // A stage claimed late, after the ladder's last one, leaves the ladder as the last one's claim does.
    if (!IsLadderWon() && index < static_cast<int32_t>(Stages().size()))
        ChangeStageTo(index);
    else
        OnLastStageClaimed();
    return true;
}

void ZoneStagesScreen::UpdateTime(bool forced) {
    if (!m_TimeText || !localization) return;
    const int32_t seconds = m_DarkZoneManager->data()->timeRemaining();
    // Only a change in the leading unit rewrites the text. If that unit is 60 seconds, 125 and 121
    // both give 2 and the label is left alone, which spares formatting it each frame.
    const int32_t shown = seconds / Tarnwick::Core::TimeTools::GetRelevantSeconds(seconds);
    if (shown == m_ShownTime && !forced) return;
    m_ShownTime = shown;
    m_TimeText->SetText(
        localization->LocalizeFormat("ID_DarkZoneResetsInX", {NumberFormatting::FormatTime(seconds, *localization)}));
}

void ZoneStagesScreen::OnAfterClaim() {
    // The claim of the whole ladder's last stage is congratulated instead of a slide; any other moves the page on
    // once the reward dialog is gone, from the frame loop, so that leaving the screen drops the move.
    m_IsCompleted = m_DarkZoneManager->data()->isCompleted();
    OnStageClaimed();
    // The target may lie one past the last stage; AutoSwipeToNextStageAfterRewardDialogIsHidden
    // sorts that out when the move is due.
    if (!m_IsCompleted) m_PendingMove = m_SelectedIndex + 1;
}

void ZoneStagesScreen::Update() {
    UpdateTime(false);
    ShowCongratulationsWhenIdle();
}

void ZoneStagesScreen::OnDisable() {
    // Shake and slide are stopped before the page, title and background are put back, as either
    // would go on moving what has just been reset.
    m_Slide.StopShaking(true);
    m_Slide.Stop();
    m_Slide.Home();
    MapParts::SetAlpha(m_Title, 1.0f);
    if (m_ScreenBackground) m_ScreenBackground->ResetLook(true);
    m_PendingMove = -1;
    // Leaving ends the animation as if it had played; its end empties the list, so it is walked as a copy.
    const std::vector<Engine::Tween> tweens = std::move(m_TweenList);
    m_TweenList.clear();
    // Killing with true completes the tween, so its callback still runs and
    // ScreenAnimationsFinished is reported. Without that, the same opening could play again on the
    // next visit.
    for (Engine::Tween tween : tweens) tween.Kill(true);
    GUIScreen::OnDisable();
}

void ZoneStagesScreen::ReleaseIndicators() {
    if (m_GuiPool) m_GuiPool->ReturnItems(m_StageIndicators);
}

void ZoneStagesScreen::OnDestroy() {
    for (const auto& button : {m_PreviousButton, m_NextButton, m_CloseButton})
        if (button) button->onClick.RemoveAll(this);
    if (m_SwipeDetection) m_SwipeDetection->OnSwipeEnd.RemoveAll(this);
    // The dots belong to the pool and go back to it before the base class finishes the teardown.
    ReleaseIndicators();
    GUIScreen::OnDestroy();
}

}  // namespace Kelvo
