/*
 * Runs the row of footer buttons: which one is selected, which are locked, which show a badge, and
 * what a press opens. The index 0 to 4 ties everything together, so the press handlers, config
 * rows, screen classes, badge kinds and locked texts all have to keep the same order.
 * m_SelectedButton comes from the active screen, from a press or from a reset to play, and
 * HighlightAll passes it on to the buttons. Locks are set before highlights and badges, because
 * both depend on them. A separate set of looping tweens pulses two border frames for the tutorial.
 */
#include "game/menu/footer/FooterWidget.h"

#include "game/menu/tutorial/menu/MenuTutorialHelperAfterGuiTutorials.h"

#include "game/menu/dialogs/ConfirmDialog.h"
#include "game/menu/dialogs/NotAvailableNotice.h"
#include "game/menu/shell/LoadingOverlay.h"

#include "game/menu/hub/GameModeLockedDialog.h"
#include "game/menu/hub/Menu.h"

#include <typeindex>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/references/GUIMenu.h"
#include "framework/gui/windows/GUIScreen.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/menu/aliengifts/AlienGiftGuiNotification.h"
#include "game/menu/badges/HeroesGuiNotification.h"
#include "game/menu/badges/LaterGuiNotifications.h"
#include "game/menu/footer/FooterButton.h"
#include "game/menu/shop/ShopScreen.h"
#include "game/menu/tasks/DailyTaskGuiNotification.h"
#include "game/menu/tasks/TasksScreen.h"
#include "game/start/login/RelogEvent.h"
#include "game/start/server/developer/DebugActions.h"

namespace Kelvo {

KELVO_REGISTER(FooterWidget);

namespace {
using Types = GuiNotificationManager::Types;

/// The badge kinds behind each button, in button order.
const std::vector<Types>& BadgeTypes() {
    // Each inner list belongs to the button at the same index, and RefreshBadges reads it by that
    // index. An entry out of place would light another button's badge.
    static const std::vector<Types> types{
        {&typeid(CalendarGuiNotification), &typeid(DailyTaskGuiNotification),
         &typeid(HeroAssemblyOperationGuiNotification), &typeid(OperationsGuiNotification)},
        {&typeid(HeroesGuiNotification)},
        {&typeid(CampaignGuiNotification), &typeid(DistrictGuiNotification), &typeid(DailyOpsGuiNotification),
         &typeid(RaidGuiNotification), &typeid(DarkZoneGuiNotification), &typeid(EventsGuiNotification)},
        {&typeid(GoldStoreGuiNotification), &typeid(ExchangeGuiNotification), &typeid(CratesGuiNotification),
         &typeid(DealsGuiNotification), &typeid(OffersGuiNotification), &typeid(AlienGiftGuiNotification),
         &typeid(StoreGuiNotification), &typeid(GrowthFundGuiNotification)},
        {&typeid(AllianceJoinRequestGuiNotification), &typeid(AllianceLevelGuiNotification),
         &typeid(PowerFightGuiNotification), &typeid(TitanGuiNotification), &typeid(AllianceTasksGuiNotification)},
    };
    return types;
}

// Initialize gives row i to button i, which decides the campaign mission that locks it.
constexpr BottomButtonsConfig::Ids kRows[] = {BottomButtonsConfig::Ids::tasks, BottomButtonsConfig::Ids::heroes,
                                              BottomButtonsConfig::Ids::gamemode, BottomButtonsConfig::Ids::shop,
                                              BottomButtonsConfig::Ids::aliance};
}  // namespace

const std::vector<std::string>& FooterWidget::screenClasses() {
    // These names are looked up in the type registry by ScreenNamed. A name that is not registered
    // there finds no screen, and a press on its button then ends in the "not available" notice.
    static const std::vector<std::string> classes{"Kelvo::TasksScreen", "Kelvo::HeroSelectScreen",
                                                  "Kelvo::GameModesScreen", "Kelvo::ShopScreen",
                                                  "Kelvo::AllianceScreen"};
    return classes;
}

void FooterWidget::Construct(Engine::Ref<GuiNotificationManager> guiNotification,
                             Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
                             Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                             Engine::Optional<Engine::Ref<GameModeLockedDialog>> gameModeLockedDialog,
                             Engine::Optional<Engine::Ref<ConfirmDialog>> confirmDialog,
                             Engine::Optional<Engine::Ref<LoadingOverlay>> loadingOverlay,
                             Engine::Optional<Engine::Ref<MenuTutorialHelperAfterGuiTutorials>> afterTutorials) {
    m_AfterTutorials = std::move(afterTutorials.value);
    m_LoadingOverlay = std::move(loadingOverlay.value);
    m_ConfirmDialog = std::move(confirmDialog.value);
    m_GuiNotification = std::move(guiNotification);
    m_Menu = std::move(menu.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_GameModeLockedDialog = std::move(gameModeLockedDialog.value);
}

void FooterWidget::FirstInitialize() {
    void (FooterWidget::* presses[])() = {&FooterWidget::OnTasks, &FooterWidget::OnHeroes, &FooterWidget::OnPlay,
                                          &FooterWidget::OnShop, &FooterWidget::OnAlliance};
    // The loop stops at the shorter of the two lists, so a footer with fewer buttons works and one
    // with more leaves the extra ones without a handler. Each button's own FirstInitialize also
    // hooks its click, for the punch animation.
    for (size_t i = 0; i < m_Buttons.size() && i < std::size(presses); ++i) {
        if (m_Buttons[i]->button) m_Buttons[i]->button->onClick.Add(this, presses[i]);
        m_Buttons[i]->FirstInitialize();
    }
}

void FooterWidget::OnDestroy() {
    for (const auto& button : m_Buttons)
        if (button && button->button) button->button->onClick.RemoveAll(this);
    GUIWidget::OnDestroy();
}

void FooterWidget::OnDisable() {
    GUIWidget::OnDisable();
    // The border tweens loop without end, so they have to be stopped here rather than left to run
    // out.
    StopHighlight();
}

// Brings the whole footer in line with the current screen and data. It runs again after every data
// load, so each step sets a full state instead of adding to the last one.
void FooterWidget::Initialize() {
    m_SelectedButton = CurrentScreenIndex();
    // This comes before the next two calls because SetHighlight skips locked buttons and
    // RefreshBadges hides their badges.
    for (size_t i = 0; i < m_Buttons.size() && i < std::size(kRows); ++i) m_Buttons[i]->Initialize(kRows[i]);
    HighlightAll(false);
    RefreshBadges({});
    // The tutorial helper can ask for the pulsing frames in two ways: through this flag, and
    // through the StartHighlight event hooked in ConnectEvents.
    if (m_AfterTutorials && m_AfterTutorials->navigateToSixthMission())
        StartHighlight();
    else
        StopHighlight();
}

// Handlers added directly to an event here are removed one by one in DisconnectEvents, so a new
// one needs its line in both. Aggregator subscriptions go into disposables() instead.
void FooterWidget::ConnectEvents() {
    m_GuiModule->screenStateMachine.StateChanged.Add(this, &FooterWidget::OnScreenStateChanged);
    disposables().Add(m_EventAggregator->Subscribe<IDebugAction>(this, &FooterWidget::OnDebugAction));
    disposables().Add(m_EventAggregator->Subscribe<RelogEvent>(this, &FooterWidget::OnRelog));
    disposables().Add(
        m_EventAggregator->Subscribe<Tarnwick::Core::IGetDataServerAction>(this, &FooterWidget::OnDataLoaded));
    m_GuiNotification->UpdateNotification.Add(this, &FooterWidget::RefreshBadges);
    if (m_AfterTutorials) m_AfterTutorials->StartHighlight.Add(this, &FooterWidget::StartHighlight);
}

void FooterWidget::DisconnectEvents() {
    // The GUI module and the badges outlive the menu, except at the game's end.
    if (m_GuiModule) m_GuiModule->screenStateMachine.StateChanged.Remove(this, &FooterWidget::OnScreenStateChanged);
    if (m_GuiNotification) m_GuiNotification->UpdateNotification.Remove(this, &FooterWidget::RefreshBadges);
    if (m_AfterTutorials) m_AfterTutorials->StartHighlight.Remove(this, &FooterWidget::StartHighlight);
}

void FooterWidget::Show() {
    GUIWidget::Show();
    // The selected button is lowered without animation first, so that AnimateShowAsync has a raise
    // to play.
    if (m_SelectedButton >= 0 && m_SelectedButton < static_cast<int>(m_Buttons.size()))
        m_Buttons[static_cast<size_t>(m_SelectedButton)]->SetHighlight(false, false);
    AnimateShowAsync().Forget();
}

Engine::Task<> FooterWidget::AnimateShowAsync() {
    // While this is set, OnScreenStateChanged does nothing; otherwise it would snap the highlight
    // into place and spoil the raise.
    m_AnimatingShow = true;
    // The raise is for the player to see: not under the loading cover.
    while (isBusy() || (m_LoadingOverlay && m_LoadingOverlay->gameObject().activeInHierarchy()))
        co_await Engine::Wait::NextFrame();
    // The index is read after the wait, since a relog, debug action or data load may have changed
    // it meanwhile. On a locked button SetHighlight returns at once and animating() is false, so
    // the loop below ends immediately.
    if (m_SelectedButton >= 0 && m_SelectedButton < static_cast<int>(m_Buttons.size())) {
        const auto button = m_Buttons[static_cast<size_t>(m_SelectedButton)];
        button->SetHighlight(true, true);
        while (button->animating()) co_await Engine::Wait::NextFrame();
    }
    m_AnimatingShow = false;
}

Engine::Ref<Tarnwick::Core::GUIScreen> FooterWidget::ScreenOf(int index) const {
    if (index < 0 || index >= static_cast<int>(screenClasses().size())) return {};
    return ScreenNamed(screenClasses()[static_cast<size_t>(index)]);
}

// Looks only at the direct children of the menu, and returns null when there is no menu, the class
// is not registered or no child matches.
Engine::Ref<Tarnwick::Core::GUIScreen> FooterWidget::ScreenNamed(const std::string& className) const {
    if (!m_Menu) return {};
    const auto* type = Engine::Types::Find(className);
    if (!type) return {};
    const auto& menu = m_Menu->transform();
    for (size_t i = 0; i < menu.childCount(); ++i) {
        auto screen = menu.GetChild(i).gameObject().GetComponent<Tarnwick::Core::GUIScreen>();
        if (!screen) continue;
        // Applying typeid to a reference gives the object's real class. The match is therefore
        // exact, and a screen derived from the named class is passed over.
        const Tarnwick::Core::GUIScreen& window = *screen;
        if (std::type_index(typeid(window)) == type->id) return screen;
    }
    return {};
}

// The first active screen in button order wins, and play is the answer when none of the known
// screens is active.
int FooterWidget::CurrentScreenIndex() const {
    for (int index = 0; index < static_cast<int>(screenClasses().size()); ++index)
        if (const auto screen = ScreenOf(index); screen && screen->gameObject().activeInHierarchy()) return index;
    // The alliance button stands for the search too, where a player in no alliance lands.
    if (const auto search = ScreenNamed("Kelvo::AllianceSearchScreen");
        search && search->gameObject().activeInHierarchy())
        return kAllianceIndex;
    return kPlayIndex;
}

void FooterWidget::HighlightAll(bool animate) {
    // Every button is told its state, not just the two that change, so a highlight left over from
    // an earlier selection is cleared too.
    for (size_t i = 0; i < m_Buttons.size(); ++i)
        m_Buttons[i]->SetHighlight(static_cast<int>(i) == m_SelectedButton, animate);
}

// Called with null, this refreshes every badge; called with a notification, only the badges whose
// list holds its class. A changed HeroesGuiNotification, for example, touches just the badge at
// index 1.
void FooterWidget::RefreshBadges(Engine::Ref<GuiNotification> changed) {
    const Engine::Ref<Engine::Image> badges[] = {m_TasksNotification, m_HeroNotification, m_PlayNotification,
                                                 m_ShopNotification, m_AllianceNotification};
    const GuiNotification* kind = changed.get();
    for (size_t i = 0; i < std::size(badges); ++i) {
        const Types& types = BadgeTypes()[i];
        if (kind && std::ranges::none_of(types, [&](const std::type_info* type) { return typeid(*kind) == *type; }))
            continue;
        // A locked button shows no badge even when its notifications are pending, so this has to
        // run again whenever a lock changes.
        const bool locked = i < m_Buttons.size() && m_Buttons[i]->locked();
        if (badges[i]) badges[i]->gameObject().SetActive(!locked && m_GuiNotification->HasNotificationList(types));
    }
}

void FooterWidget::OnScreenStateChanged() {
    // In the middle of a change the active screen may not be the final one, so the selection is
    // read only once the state machine is idle.
    if (!m_GuiModule->isScreenStateMachineInIdleState() || m_AnimatingShow) return;
    m_SelectedButton = CurrentScreenIndex();
    HighlightAll(false);
}

void FooterWidget::OnDataLoaded(const Engine::Ref<Tarnwick::Core::IGetDataServerAction>&) {
    Engine::Log::Info("FooterWidget Data loaded");
    // Fresh data can change the lock rows, so the locks are worked out again along with the
    // highlight and the badges.
    Initialize();
}

void FooterWidget::OnDebugAction(const Engine::Ref<IDebugAction>&) { SelectPlay(); }
void FooterWidget::OnRelog(const Engine::Ref<RelogEvent>&) { SelectPlay(); }

// Moves only the highlight; no screen is opened here.
void FooterWidget::SelectPlay() {
    m_SelectedButton = kPlayIndex;
    HighlightAll(false);
}

// Handles a press on any button: a locked one gets a dialog, an absent screen gets a notice, and
// otherwise the screen opens and the highlight moves. Play is never treated as locked, and without
// an unlock manager neither is alliance.
void FooterWidget::Press(int index) {
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return;
    // The alliance button follows the alliance mode's lock rather than a lock of its own.
    const bool locked = index == kAllianceIndex
                            ? m_GameModesUnlockManager && m_GameModesUnlockManager->isAllianceLocked()
                            : index != kPlayIndex && m_Buttons[static_cast<size_t>(index)]->locked();
    if (locked) return ShowLocked(index);
    // A screen change still under way is pushed to its end before the next one is asked for.
    m_GuiModule->FastForwardShowScreen();
    const auto screen = ScreenOf(index);
    if (!screen) {
        Engine::Log::Info("{} is not available yet", screenClasses()[static_cast<size_t>(index)]);
        // Returning here leaves m_SelectedButton alone, so the highlight stays with the screen
        // that is still showing.
        return ShowNotAvailableYet(m_ConfirmDialog.get(), localization.get());
    }
    // Shop and tasks have their own ways in, so they are picked out by type before the general
    // ShowScreen.
    if (const auto shop = screen.As<ShopScreen>())
        shop->ShowScreen(ShopAccessFrom::Footer, true);
    else if (const auto tasks = screen.As<TasksScreen>())
        tasks->ShowFromFooterAfterDownload().Forget();
    else
        m_GuiModule->ShowScreen(screen);
    m_SelectedButton = index;
    HighlightAll(true);
}

void FooterWidget::ShowLocked(int index) {
    // The locked dialog names the button in its own words; the alliance's is the alliance mode's dialog.
    struct Texts {
        const char* title;
        const char* description;
        const char* complete;
    };
    // Indexed by button. The empty entry keeps shop at index 3, and alliance at index 4 has no
    // entry because it takes the other branch below.
    static constexpr Texts kTexts[] = {
        {"ID_TasksLocked", "ID_TasksLockedDescription", "ID_CompleteMissionToUnlockTasks"},
        {"ID_HeroesLocked", "ID_HeroesLockedDescription", "ID_CompleteMissionToUnlockHeroes"},
        {"", "", ""},
        {"ID_ShopLocked", "ID_ShopLockedDescription", "ID_CompleteMissionToUnlockShop"},
    };
    // Without the manager or the dialog there is nothing to show, so the press only leaves a log
    // line.
    if (!m_GameModesUnlockManager || !m_GameModeLockedDialog) {
        Engine::Log::Info("Footer button {} is locked until campaign mission {}", index,
                          m_Buttons[static_cast<size_t>(index)]->missionId());
        return;
    }
    // The dialog's request is passed through fields on the unlock manager, so they are filled in
    // before ShowDialog. Both branches set overrideLocalizations, because a value left from an
    // earlier press would pick the wrong texts.
    if (index == kAllianceIndex) {
        m_GameModesUnlockManager->requestedGameMode = GameModesGui::GameMode::Alliance;
        m_GameModesUnlockManager->overrideLocalizations = false;
    } else {
        const Texts& texts = kTexts[static_cast<size_t>(index)];
        m_GameModesUnlockManager->overrideLocalizations = true;
        m_GameModesUnlockManager->bottomButtonMissionId = m_Buttons[static_cast<size_t>(index)]->missionId();
        m_GameModesUnlockManager->titleLocId = texts.title;
        m_GameModesUnlockManager->descriptionLocId = texts.description;
        m_GameModesUnlockManager->completeDescriptionLocId = texts.complete;
    }
    m_GuiModule->ShowDialog(m_GameModeLockedDialog);
}

void FooterWidget::TutorialLockButton(int index) {
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return;
    m_Buttons[static_cast<size_t>(index)]->SetLock(true);
    // The badge follows the lock, so it is refreshed after SetLock and disappears with it.
    RefreshBadges({});
}

Engine::Task<> FooterWidget::AnimateButtonUnlockAsync(int index) {
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) co_return;
    const auto button = m_Buttons[static_cast<size_t>(index)];
    // Sets the animation's time unit to a sixtieth of a second and starts without delay.
    // AnimateUnlock locks the button at once, so the first refresh hides its badge, and the one
    // after the wait can bring it back.
    button->AnimateUnlock(1.f / 60.f, 0);
    RefreshBadges({});
    while (button->animatingUnlock()) co_await Engine::Wait::NextFrame();
    RefreshBadges({});
}

Engine::Ref<Engine::RectTransform> FooterWidget::ButtonRectTransform(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Buttons.size())) return {};
    return m_Buttons[static_cast<size_t>(index)]->GetComponent<Engine::RectTransform>();
}

// The inner frame needs only its alpha reset, because StartHighlight scales just the outer one.
void FooterWidget::ResetFrames() {
    if (m_InnerBorder) m_InnerBorder->SetAlpha(0);
    if (m_OuterBorder) {
        m_OuterBorder->SetAlpha(0);
        m_OuterBorder->transform().SetLocalScale({1, 1, 1});
    }
}

void FooterWidget::StartHighlight() {
    // Clearing the old tweens first keeps two calls from stacking loops on the same frames, and
    // starts both frames from alpha 0 and the outer one from scale 1.
    StopHighlight();
    auto fade = [this](const Engine::Ref<Engine::Image>& frame, float alpha, const Engine::AnimationCurve& curve) {
        if (!frame) return;
        // A loop count of -1 repeats until StopHighlight kills the tween, and Restart jumps back
        // to the start value each round instead of playing backwards.
        m_TweenList.push_back(Engine::Tween::To(
                                  this, [frame] { return frame->alpha(); },
                                  [frame](float value) { frame->SetAlpha(value); }, alpha, kDuration)
                                  .SetEase(curve)
                                  .SetLoops(-1, Engine::LoopType::Restart));
    };
    fade(m_InnerBorder, 0.9f, m_InnerHighlightAlphaCurve);
    fade(m_OuterBorder, 0.8f, m_OuterHighlightAlphaCurve);
    if (m_OuterBorder)
        m_TweenList.push_back(
            Engine::Tween::To(
                this, [frame = m_OuterBorder] { return frame->transform().localScale(); },
                [frame = m_OuterBorder](Engine::Vector3 scale) { frame->transform().SetLocalScale(scale); },
                Engine::Vector3(1.2f, 1.2f, 1.2f), kDuration)
                .SetLoops(-1, Engine::LoopType::Restart));
}

void FooterWidget::StopHighlight() {
    // An endless loop has no final state to complete to, so the tweens are killed and ResetFrames
    // clears whatever alpha and scale they stopped at.
    for (auto& tween : std::exchange(m_TweenList, {})) tween.Kill();
    ResetFrames();
}

}  // namespace Kelvo
