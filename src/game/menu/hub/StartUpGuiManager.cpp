/*
 * Collects the dialogs due when the menu starts and hands them to the GUI module as one chain.
 * InitAsync launches ShowStartUpDialogs, which waits for the player data, gives up if a tutorial
 * holds the dialogs, and otherwise shows what TakeDueDialogs gathers. Gathering also marks the
 * offer, the calendar and the message as dealt with, so it is not a mere query. The calendar has a
 * second way in: the end of the special mission flow shows it alone.
 */
#include "game/menu/hub/StartUpGuiManager.h"

#include "engine/core/Log.h"
#include "engine/tasks/Wait.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/references/GUIMenu.h"
#include "game/liveops/events/cycles/EventCycleManager.h"
#include "game/liveops/events/cycles/EventCyclesData.h"
#include "game/liveops/offers/OfferStartUpShowManager.h"
#include "game/menu/chrome/unlocks/GameModesUnlockData.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/events/cycles/PrimaryEventCycleDialog.h"
#include "game/menu/events/cycles/SecondaryEventCycleDialog.h"
#include "game/menu/hub/StartUpDialogsSettings.h"
#include "game/menu/inbox/ClientMessage.h"
#include "game/menu/inbox/InboxGuiManager.h"
#include "game/menu/offers/OffersGuiManager.h"
#include "game/menu/tasks/calendars/CalendarsGuiManager.h"
#include "game/model/calendars/Calendar.h"
#include "game/model/calendars/CalendarsManager.h"
#include "game/model/data/store/CalendarsData.h"
#include "game/model/records/core/DatabaseMessage.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/start/launcher/GameLauncher.h"

namespace Kelvo {

KELVO_REGISTER(StartUpGuiManager);
KELVO_REGISTER(StartUpDialogsSettingsRaw);

// Only the GUI module is a required argument; the optional ones may be left null, and the methods
// below test each before use.
void StartUpGuiManager::Construct(
    Engine::Ref<Tarnwick::Core::GUIModule> guiModule, Engine::Optional<Engine::Ref<TutorialManager>> tutorialManager,
    Engine::Optional<Engine::Ref<EventCycleManager>> eventCycleManager,
    Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::GUIMenu>> menu,
    Engine::Optional<Engine::Ref<GameLauncher>> gameLauncher,
    Engine::Optional<Engine::Ref<MenuTutorialQuickWin>> quickWinTutorial,
    Engine::Optional<Engine::Ref<MenuTutorialQuickWinHard>> quickWinHardTutorial,
    Engine::Optional<Engine::Ref<Offers::OfferStartUpShowManager>> offerStartUpShowManager,
    Engine::Optional<Engine::Ref<OffersGuiManager>> offersGuiManager,
    Engine::Optional<Engine::Ref<InboxGuiManager>> inboxGuiManager,
    Engine::Optional<Engine::Ref<CalendarsManager>> calendarsManager,
    Engine::Optional<Engine::Ref<CalendarsGuiManager>> calendarsGuiManager,
    Engine::Optional<Engine::Ref<Tarnwick::Core::PersistenceModule>> persistence) {
    m_Persistence = std::move(persistence.value);
    m_CalendarsManager = std::move(calendarsManager.value);
    m_CalendarsGuiManager = std::move(calendarsGuiManager.value);
    m_OfferStartUpShowManager = std::move(offerStartUpShowManager.value);
    m_OffersGuiManager = std::move(offersGuiManager.value);
    m_InboxGuiManager = std::move(inboxGuiManager.value);
    m_GuiModule = std::move(guiModule);
    m_QuickWinTutorial = std::move(quickWinTutorial.value);
    m_QuickWinHardTutorial = std::move(quickWinHardTutorial.value);
    m_GameLauncher = std::move(gameLauncher.value);
    m_TutorialManager = std::move(tutorialManager.value);
    m_EventCycleManager = std::move(eventCycleManager.value);
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    // Without a menu both cycle dialog references stay null, and DueCycleDialogs then passes over
    // them.
    if (!menu.value) return;
    m_PrimaryEventCycleDialog = menu.value->Reference<PrimaryEventCycleDialog>();
    m_SecondaryEventCycleDialog = menu.value->Reference<SecondaryEventCycleDialog>();
}

Engine::Task<> StartUpGuiManager::InitAsync() {
    // Left to run by itself, so that the wait for the player data doesn't hold up this manager's
    // initialization.
    ShowStartUpDialogs().Forget();
    if (m_TutorialManager)
        m_TutorialManager->SpecialMissionFlowEnded.Add(this, &StartUpGuiManager::OnSpecialMissionFlowEnded);
    co_await GameManager::InitAsync();
}

void StartUpGuiManager::Dispose() {
    // Ends the wait loop in ShowStartUpDialogs and stops it from showing dialogs on a menu that is
    // closing.
    m_Disposed = true;
    GameManager::Dispose();
    if (m_TutorialManager) m_TutorialManager->SpecialMissionFlowEnded.RemoveAll(this);
}

bool StartUpGuiManager::TutorialHoldsDialogs() const {
    // The quick-win lessons hold the chain too, the Hard one from the moment it is about to start.
    if ((m_QuickWinTutorial && m_QuickWinTutorial->isRunning()) ||
        (m_QuickWinHardTutorial && (m_QuickWinHardTutorial->isRunning() || m_QuickWinHardTutorial->willRun())))
        return true;
    // Without a tutorial manager nothing more holds the chain. During the special mission flow it
    // is dropped, not postponed; OnSpecialMissionFlowEnded then brings back the calendar only.
    return m_TutorialManager &&
           (!m_TutorialManager->allTutorialsComplete() || m_TutorialManager->isSpecialMissionFlow());
}

// Reads the cycles' shown flags without setting them, unlike the Take methods, which mark what
// they take.
std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> StartUpGuiManager::DueCycleDialogs() const {
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> dialogs;
    const auto& unlocks = m_GameModesUnlockManager ? m_GameModesUnlockManager->data() : nullptr;
    const auto& cycles = m_EventCycleManager ? m_EventCycleManager->data() : nullptr;
    if (!unlocks || !cycles) return dialogs;
    using State = GameModesUnlockDataRaw::ModeState;
    const auto state = static_cast<int32_t>(unlocks->GetState(GameModesGui::GameMode::Event));
    // The state is a set of flags, so the one bit is masked out rather than compared. Until the
    // Event mode carries SeenDialog, neither cycle dialog is due.
    if ((state & static_cast<int32_t>(State::SeenDialog)) == 0) return dialogs;
    if (!cycles->primaryCycleShowed() && m_PrimaryEventCycleDialog)
        if (auto dialog = m_PrimaryEventCycleDialog->Value()) dialogs.push_back(dialog);
    // The secondary cycle must also be active; the primary one is tested only for having been
    // shown.
    if (cycles->isSecondaryCycleActive() && !cycles->secondaryCycleShowed() && m_SecondaryEventCycleDialog)
        if (auto dialog = m_SecondaryEventCycleDialog->Value()) dialogs.push_back(dialog);
    return dialogs;
}

// The order of the calls is the order in the list: cycles, offer, calendar, important message.
// Call it only when the list will be shown, since the last three are marked as they are taken.
std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> StartUpGuiManager::TakeDueDialogs() {
    auto dialogs = DueCycleDialogs();
    TakeStartUpOffer(dialogs);
    TakeStartUpCalendar(dialogs);
    TakeImportantMessage(dialogs);
    return dialogs;
}

void StartUpGuiManager::TakeStartUpOffer(std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>>& dialogs) {
    if (!m_OfferStartUpShowManager || !m_OffersGuiManager) return;
    const auto offer = m_OfferStartUpShowManager->startUpOffer();
    if (!offer) return;
    // Marked before the checks below, so the offer is used up even when another has already fired
    // in this run or no dialog could be prepared.
    m_OfferStartUpShowManager->OfferDisplayed();
    // One offer at start-up: one that fired as the game started has shown already.
    if (m_OffersGuiManager->offerTriggeredThisRun()) return;
    if (auto dialog = m_OffersGuiManager->PrepareDialog(offer, true)) dialogs.push_back(std::move(dialog));
}

void StartUpGuiManager::TakeStartUpCalendar(std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>>& dialogs) {
    const auto& data = m_CalendarsManager ? m_CalendarsManager->data() : nullptr;
    // Each of these returns leaves the calendar unmarked, so a held calendar stays due and can be
    // taken once the hold is lifted.
    if (!data || !data->startUpCalendar() || !m_CalendarsGuiManager || calendarHeld()) return;
    if (auto dialog = m_CalendarsGuiManager->PrepareDialog(data->startUpCalendar()))
        dialogs.push_back(std::move(dialog));
    // Marked whether or not a dialog came back, but only after the calendar has been read for
    // preparing it.
    data->CalendarDisplayed();
}

// Loaded anew on each call, so a change made through HoldCalendar counts from the next check.
// Without persistence the calendar is not held.
bool StartUpGuiManager::calendarHeld() const {
    return m_Persistence && m_Persistence->Load<StartUpDialogsSettingsRaw>()->calendarHeld;
}

// Loads the record before changing it, so that saving writes back whatever else it holds. It works
// on the persistence passed in, not on the manager's own.
void StartUpGuiManager::HoldCalendar(Tarnwick::Core::PersistenceModule& persistence, bool held) {
    auto settings = persistence.Load<StartUpDialogsSettingsRaw>();
    settings->calendarHeld = held;
    persistence.Save(*settings);
}

void StartUpGuiManager::OnSpecialMissionFlowEnded() {
    std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>> dialogs;
    TakeStartUpCalendar(dialogs);
    // TakeStartUpCalendar adds one dialog at most, so the front is all there is; the list stays
    // empty when the calendar is held or none is due.
    if (!dialogs.empty() && m_GuiModule) m_GuiModule->ShowDialog(dialogs.front());
}

void StartUpGuiManager::TakeImportantMessage(std::vector<Engine::Ref<Tarnwick::Core::GUIDialog>>& dialogs) {
    const auto message = m_InboxGuiManager ? m_InboxGuiManager->importantMessage() : nullptr;
    if (!message) return;
    if (auto dialog = m_InboxGuiManager->PrepareDialog(message)) dialogs.push_back(std::move(dialog));
    // Marked as opened even when no dialog could be prepared for it.
    message->MessageOpened();
}

Engine::Task<> StartUpGuiManager::ShowStartUpDialogs() {
    // A menu that opens before the player data waits for it; then every menu manager and window finishes its own
    // start first.
    while (!m_Disposed && m_GameLauncher && !m_GameLauncher->playerDataLoaded()) co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::NextFrame();
    co_await Engine::Wait::NextFrame();
    // Checked after the waits, because the menu may have been disposed or a lesson started during
    // those frames.
    if (m_Disposed || !m_GuiModule || TutorialHoldsDialogs()) co_return;
    // Nobody awaits this task, so an exception is caught and logged here instead of being left to
    // a caller.
    try {
        const auto dialogs = TakeDueDialogs();
        if (!dialogs.empty()) m_GuiModule->HideAndShowDialogs({}, dialogs);
    } catch (const std::exception& error) {
        Engine::Log::Error("The start-up dialogs failed: {}", error.what());
    }
}

}  // namespace Kelvo
