/*
 * Runs the Hard-mode quick-win lesson as four parts in a fixed order: the campaign end screen, the
 * map, the mission dialog and the quick-play end screen. A listener on the screen state machine
 * repeats the check at each change until the conditions hold on the end screen. The parts share
 * the overlays and window references made in Construct, and mostly wait by polling the GUI module,
 * reading the current screen afresh instead of keeping it between parts. Each part may return
 * early when the lesson stops, so Run asks isRunning() before going on.
 */
#include "game/menu/tutorial/menu/MenuTutorialQuickWinHard.h"

#include "engine/tasks/Wait.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/menu/rewards/PlayerLevelUpDialog.h"
#include "game/menu/tutorial/overlays/TutorialHighlightOverlay.h"
#include "game/model/cards/Card.h"
#include "game/model/data/core/TutorialData.h"
#include "game/model/rewards/GameRewards.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/campaign/dialog/CampaignDialog.h"
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"
#include "game/modes/campaign/endscreen/CampaignQuickPlayEndScreen.h"
#include "game/modes/campaign/looks/MissionPositionsGUIDefinition.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace Kelvo {

KELVO_REGISTER(MenuTutorialQuickWinHard);

namespace {

constexpr Engine::Vector2 kHardTextPosition{0.5f, 0.66f};
/// The guide speaks below a record that sits high on the map.
constexpr Engine::Vector2 kHardLowTextPosition{0.5f, 0.185f};
// Compared with the look's positionY: a record at 0.5 gets the low text at 0.185, one at 0.3 the
// text at 0.66.
constexpr float kHighRecord = 0.4f;
constexpr int32_t kHardThreeStars = 3;

}  // namespace

void MenuTutorialQuickWinHard::Construct(
    Engine::Ref<CampaignManager> campaignManager, Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
    Engine::Ref<SelectCampaignManager> selectCampaignManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<Tarnwick::Core::LocalizationModule>> localization) {
    m_CampaignManager = std::move(campaignManager);
    m_GuiModule = std::move(guiModule);
    m_SelectCampaignManager = std::move(selectCampaignManager);
    m_Overlays = Engine::New<GuiTutorialOverlays>(m_GuiModule, menu.value, localization.value);
    // The overlays are created with or without a menu; without one the three window references
    // stay unset.
    if (!menu.value) return;
    m_CampaignScreen = menu.value->Reference<CampaignScreen>();
    m_CampaignDialog = menu.value->Reference<CampaignDialog>();
    m_PlayerLevelUpDialog = menu.value->Reference<PlayerLevelUpDialog>();
}

std::string MenuTutorialQuickWinHard::flagId() const { return TutorialData::TUTORIAL_MENU_QUICK_WIN_HARD; }

// Says nothing about the screen, so it can be true before the end screen appears; Check adds that
// condition. It turns false once the lesson runs, which also keeps a later state change from
// passing the check again.
bool MenuTutorialQuickWinHard::willRun() const {
    if (isRunning() || isCompleted() || m_CampaignManager->difficulty() != CampaignManager::Difficulty::Hard ||
        !m_CampaignManager->lastCampaignFirstWin())
        return false;
    const auto mission = m_CampaignManager->currentCampaign();
    // All three Hard stars are needed: a win with two does not start the lesson.
    return mission && mission->hardStars() >= kHardThreeStars && mission->hasHardLimit();
}

// Gives the first hero card among the Hard rewards, skipping empty entries and rewards of other
// kinds. The result is null when there is no current mission or no such reward, so callers must
// test it.
Engine::Ref<Card> MenuTutorialQuickWinHard::requiredCard() const {
    const auto mission = m_CampaignManager->currentCampaign();
    if (!mission) return nullptr;
    for (const auto& reward : mission->hardRewards())
        if (const auto card = reward ? reward.As<GameRewardCard>() : nullptr; card && card->isHeroCard())
            return card->card();
    return nullptr;
}

void MenuTutorialQuickWinHard::StartCheck() {
    // StartCheck may be called more than once; a second registration would run the handler twice
    // for each change.
    if (m_Listening) return;
    m_GuiModule->screenStateMachine.StateChanged.Add(this, &MenuTutorialQuickWinHard::OnScreenStateChanged);
    m_Listening = true;
}

void MenuTutorialQuickWinHard::Dispose() {
    MenuTutorialQuickWinBase::Dispose();
    // The exchange tests and clears the flag in one step, so the handler is removed only if it was
    // added, and a second Dispose does not remove it again.
    if (std::exchange(m_Listening, false))
        m_GuiModule->screenStateMachine.StateChanged.Remove(this, &MenuTutorialQuickWinHard::OnScreenStateChanged);
}

bool MenuTutorialQuickWinHard::Check() { return willRun() && m_GuiModule->currentScreen().As<CampaignEndScreen>(); }

void MenuTutorialQuickWinHard::StartTutorial() {
    MenuTutorialQuickWinBase::StartTutorial();
    StartRoutine(Run());
}

Engine::Task<> MenuTutorialQuickWinHard::Run() {
    co_await CampaignEndScreenPart();
    if (isRunning()) co_await CampaignSelectionScreenPart();
    if (isRunning()) co_await CampaignDialogPart();
    if (isRunning()) co_await QuickWinEndPart();
    if (!isRunning()) co_return;
    // Clears whatever overlay is still up before the lesson is marked as ended.
    m_Overlays->InstantHideAll();
    EndTutorial();
}

Engine::Task<> MenuTutorialQuickWinHard::CampaignEndScreenPart() {
    m_Overlays->ShowBlocker();
    co_await Until([this] {
        const auto end = m_GuiModule->currentScreen().As<CampaignEndScreen>();
        return end && !end->animating();
    });
    m_Overlays->HideBlocker();
    co_await LevelUpIfShownAsync(WindowOf(m_PlayerLevelUpDialog), m_Overlays);
    // Read again because the screen may have changed during the level-up interlude.
    const auto end = m_GuiModule->currentScreen().As<CampaignEndScreen>();
    if (!end || !isRunning()) co_return;
    m_Overlays->PointAt(end->continueButtonRectTransform());
    // The wait ends when the state machine leaves idle, as it does when a screen change begins, so
    // the pointer goes as soon as the player moves on.
    co_await While([this] { return m_GuiModule->isScreenStateMachineInIdleState(); });
    m_Overlays->HidePointer();
}

Engine::Task<> MenuTutorialQuickWinHard::CampaignSelectionScreenPart() {
    m_Overlays->ShowBlocker();
    co_await Until([this] {
        const auto map = m_GuiModule->currentScreen().As<CampaignScreen>();
        return map && !map->isAnimating();
    });
    const auto map = m_GuiModule->currentScreen().As<CampaignScreen>();
    if (map) co_await map->TutorialDisableSwipeAsync();
    // Lifted before the early return below, so that no way out of this part leaves the touches
    // blocked.
    m_Overlays->HideBlocker();
    const auto mission = m_SelectCampaignManager->currentCampaign();
    if (!map || !mission || !isRunning()) co_return;
    // Mission numbers start at one and the map's records at zero: mission 5 is record 4, and index
    // + 1 below is the record of mission 6.
    const int index = mission->missionNumber() - 1;
    const auto record = map->GetCampaignRecord(index);
    const auto look = map->GetCampaignLook(index);
    m_Overlays->Say(look && look->positionY > kHighRecord ? kHardLowTextPosition : kHardTextPosition,
                    "ID_HardCampaignDailySource");
    if (record) m_Overlays->PointAtRecord(record->rectTransform, record->synchronizationTween());
    // There may be no next record, hence the test. Its pulse is stopped so that it does not
    // compete with the record the guide points at.
    if (const auto next = map->GetCampaignRecord(index + 1)) next->TutorialStopPulsate();
    co_await Until([this] {
        const auto& dialogs = m_GuiModule->visibleDialogs;
        // Only the front dialog counts, and the empty test must come first because front() needs
        // an element.
        return !dialogs.empty() && dialogs.front().Lock().As<CampaignDialog>();
    });
    m_Overlays->HideText();
    m_Overlays->HidePointer();
}

Engine::Task<> MenuTutorialQuickWinHard::CampaignDialogPart() {
    m_Overlays->ShowBlocker();
    // The dialog has to come to rest before its button is framed, and touches are held until then.
    co_await Until([this] { return m_GuiModule->isDialogInIdleState(); });
    m_Overlays->HideBlocker();
    co_await QuickWinButtonAsync(WindowOf(m_CampaignDialog), m_Overlays, "ID_HardCampaignUseQuickWin");
}

Engine::Task<> MenuTutorialQuickWinHard::QuickWinEndPart() {
    const auto end = co_await UntilQuickPlayEndScreenAsync(m_GuiModule, m_Overlays, WindowOf(m_PlayerLevelUpDialog));
    if (!end || !isRunning()) co_return;
    m_Overlays->PointAt(end->continueButtonRectTransform());
    m_Overlays->Say(kQuickPlayEndTextPosition, "ID_HardCampaignReturnTomorrow");
    // Either sign of leaving is enough: another screen is current, or the state machine is no
    // longer idle.
    co_await While([this, end] {
        return m_GuiModule->currentScreen() == end.As<Tarnwick::Core::GUIScreen>() &&
               m_GuiModule->isScreenStateMachineInIdleState();
    });
    m_Overlays->HideText();
    m_Overlays->HidePointer();
}

}  // namespace Kelvo
