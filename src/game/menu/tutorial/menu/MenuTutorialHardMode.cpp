/*
 * Walks the player from the unlock dialog to the campaign map and switches the campaign to Hard
 * there. A dialog state listener, added once by StartCheck and removed by Dispose, triggers the
 * check; when the unlock dialog for hard mode is up, Run plays the three parts in order.
 * Completion is not stored here but read from the unlock manager's data. The map parts need the
 * campaign screen, which is looked up only after the dialogs have closed.
 */
#include "game/menu/tutorial/menu/MenuTutorialHardMode.h"

#include "engine/core/Time.h"
#include "engine/tasks/Wait.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/hub/GameModeUnlockedDialog.h"
#include "game/menu/hub/Menu.h"
#include "game/menu/tutorial/overlays/TutorialHighlightOverlay.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/map/CampaignScreen.h"

namespace Kelvo {

KELVO_REGISTER(MenuTutorialHardMode);

namespace {

/// The last line closes itself after a while, for a player who does not tap.
constexpr double kSelfCloseSeconds = 3;
constexpr int32_t kFirstMission = 1;

}  // namespace

void MenuTutorialHardMode::Construct(Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                     Engine::Ref<GameModesUnlockManager> gameModesUnlockManager,
                                     Engine::Ref<CampaignManager> campaignManager,
                                     Engine::Ref<SelectCampaignManager> selectCampaignManager,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                                     Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_GuiModule = std::move(guiModule);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager);
    m_CampaignManager = std::move(campaignManager);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    // Uses the member because the parameter has been moved from. The overlays are created with or
    // without a menu; the window references need one.
    m_Overlays = Engine::New<GuiTutorialOverlays>(m_GuiModule, menu.value, localization.value);
    if (!menu.value) return;
    m_GameModeUnlockedDialog = menu.value->Reference<GameModeUnlockedDialog>();
    m_CampaignScreen = menu.value->Reference<CampaignScreen>();
}

// Derived on every call: hard mode must be unlocked, the unlock data present, and its state for
// hard mode exactly AllNotificationsShown. Missing data counts as not completed.
bool MenuTutorialHardMode::isCompleted() const {
    const auto& data = m_GameModesUnlockManager->data();
    return !m_GameModesUnlockManager->isHardModeLocked() && data &&
           data->GetState(GameModesGui::GameMode::HardMode) == GameModesUnlockData::ModeState::AllNotificationsShown;
}

void MenuTutorialHardMode::StartCheck() {
    // A repeated call must not add the handler twice, as Dispose removes it once.
    if (m_ListeningToDialogs) return;
    m_GuiModule->dialogStateMachine.StateChanged.Add(this, &MenuTutorialHardMode::OnDialogStateChanged);
    m_ListeningToDialogs = true;
}

// The entries are weak, so each is locked first; a dialog that is already gone is passed over.
bool MenuTutorialHardMode::UnlockDialogShown() const {
    for (const auto& entry : m_GuiModule->visibleDialogs)
        if (const auto dialog = entry.Lock(); dialog && dialog.As<GameModeUnlockedDialog>()) return true;
    return false;
}

bool MenuTutorialHardMode::Check() {
    // The same dialog type can announce other modes, so its presence is not enough and the
    // unlocked mode is compared too.
    return !isRunning() && UnlockDialogShown() &&
           m_GameModesUnlockManager->unlockedMode == GameModesGui::GameMode::HardMode;
}

void MenuTutorialHardMode::StartTutorial() {
    MenuTutorial::StartTutorial();
    StartRoutine(Run());
}

Engine::Task<> MenuTutorialHardMode::Run() {
    co_await UnlockDialogPart();
    // WindowOf runs after the dialog part, when no dialog is visible any more. A null map skips
    // both map parts and the lesson ends.
    const auto map = WindowOf(m_CampaignScreen);
    if (map && isRunning()) co_await DifficultyButtonPart(map);
    if (map && isRunning()) co_await AnytimePart(map);
    m_Overlays->HideText();
    if (isRunning()) EndTutorial();
}

Engine::Task<> MenuTutorialHardMode::UnlockDialogPart() {
    m_Overlays->ShowBlocker();
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    m_Overlays->HideBlocker();
    const auto dialog = WindowOf(m_GameModeUnlockedDialog);
    if (dialog) m_Overlays->PointAt(dialog->goToHardButtonRectTransform());
    // Waits for the whole list of dialogs to empty, not just for the unlock dialog to go, so
    // nothing covers the map in the next part.
    co_await While([this] { return !m_GuiModule->visibleDialogs.empty(); });
}

// The screen is taken by value so that the coroutine keeps its own Ref across the suspensions;
// SwitchToHard never suspends and can take a reference.
Engine::Task<> MenuTutorialHardMode::DifficultyButtonPart(Engine::Ref<CampaignScreen> map) {
    const auto highlight = m_Overlays->Highlight(map->difficultyButtonRectTransform());
    if (highlight) highlight->SetTapToContinue(true, true, 0);
    m_Overlays->PointAt(map->difficultyButtonRectTransform());
    m_Overlays->Say({0.5f, 0.66f}, "ID_YouCanUseItToSwitchNormalHard");
    if (highlight) {
        // Two waits are needed: the first lets the highlight finish appearing, the second lasts
        // until it becomes busy again as it closes. With the second alone, a highlight still busy
        // from opening would end the wait at once.
        co_await While([highlight] { return highlight->isBusy(); });
        co_await While([highlight] { return !highlight->isBusy(); });
    }
    if (!isRunning()) co_return;
    SwitchToHard(map);
    m_Overlays->HidePointer();
    m_Overlays->HideText();
    m_Overlays->ShowBlocker();
    // Gives the reinitialized map one frame before its animation state is read; the blocker stays
    // up until isAnimating turns false.
    co_await Engine::Wait::NextFrame();
    co_await While([map] { return map->isAnimating(); });
    m_Overlays->HideBlocker();
}

// The order matters: the first mission is selected, then the difficulty is set, then the first
// unlock is created, and the map is rebuilt last so that it reads the finished state. If mission 1
// is not found, the selection is left as it is and the other steps still run.
void MenuTutorialHardMode::SwitchToHard(const Engine::Ref<CampaignScreen>& map) {
    if (const auto first = m_CampaignManager->GetCampaign(kFirstMission))
        m_SelectCampaignManager->SelectCampaign(first, false);
    m_CampaignManager->SetDifficulty(CampaignManager::Difficulty::Hard);
    m_SelectCampaignManager->CreateUnlockFirstCampaign();
    map->ReInitialize();
}

Engine::Task<> MenuTutorialHardMode::AnytimePart(Engine::Ref<CampaignScreen>) {
    // No rectangle is passed because this line is about no particular control; the frame is then
    // moved out of the screen. Without a highlight the part ends before any text is shown.
    const auto highlight = m_Overlays->Highlight(nullptr);
    if (!highlight) co_return;
    highlight->SetHighlightOutOfScreen();
    highlight->SetTapToContinue(true, true, 1);
    m_Overlays->Say({0.5f, 0.66f}, "ID_GoodYouCanUseItAnytimeLikeThat");
    co_await While([highlight] { return highlight->isBusy(); });
    // The clock starts once the highlight has opened, so its opening time is not counted: if it
    // settles at 100.0 seconds, the deadline is 103.0. Real time is used, so a changed time scale
    // does not stretch the delay.
    const double deadline = Engine::Time::realtimeSinceStartup() + kSelfCloseSeconds;
    // The predicate also acts: past the deadline it asks the highlight to hide but still returns
    // true. The wait ends on a later poll, when the highlight is busy closing, whether a tap or
    // the timeout began that.
    co_await While([this, highlight, deadline] {
        if (highlight->isBusy()) return false;
        if (Engine::Time::realtimeSinceStartup() >= deadline) m_Overlays->HideHighlight();
        return true;
    });
}

void MenuTutorialHardMode::Dispose() {
    MenuTutorial::Dispose();
    // Clearing the flag in the same step makes a second Dispose harmless and skips the removal
    // when StartCheck never ran.
    if (std::exchange(m_ListeningToDialogs, false))
        m_GuiModule->dialogStateMachine.StateChanged.Remove(this, &MenuTutorialHardMode::OnDialogStateChanged);
}

}  // namespace Kelvo
