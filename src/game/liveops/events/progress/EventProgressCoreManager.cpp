/*
 * Collects the ids of events that got points and signals, frame by frame, that they can be shown.
 * Two kinds of commands, for regular and for alliance events, feed the same queue through
 * PointsAdded, and GetList empties it. Unlocking the event mode starts a hold during which ids
 * still gather but are neither announced nor handed out; DoUpdate watches the campaign's end
 * screen to lift it.
 */
#include "game/liveops/events/progress/EventProgressCoreManager.h"

#include <algorithm>

#include "framework/core/events/EventAggregator.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/alliance/AllianceEventCommands.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/modes/campaign/endscreen/CampaignEndScreen.h"
#include "game/start/server/commands/events/EventCommands.h"

namespace Kelvo {

KELVO_REGISTER(EventProgressCoreManager);

void EventProgressCoreManager::Construct(Engine::Optional<Engine::Ref<GameModesUnlockManager>> gameModesUnlockManager,
                                         Engine::Optional<Engine::Ref<Tarnwick::Core::GUIModule>> guiModule,
                                         Engine::Ref<RegularEvents::EventsManager> eventsManager) {
    // The two optional managers may be absent and stay null then, so their uses below are guarded.
    m_GameModesUnlockManager = std::move(gameModesUnlockManager.value);
    m_GuiModule = std::move(guiModule.value);
    m_EventsManager = std::move(eventsManager);
}

Engine::Task<> EventProgressCoreManager::InitAsync() {
    // Subscribed before the base initialization is awaited, so points added while it runs are not
    // missed.
    disposables().Add(eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<AddEventPointsCommand>>(
        this, [this](const auto& added) { PointsAdded(added->command()->eventId); }));
    disposables().Add(
        eventAggregator().Subscribe<Tarnwick::Core::CommandAdded<Alliances::AddAllianceEventPointsCommand>>(
            this, [this](const auto& added) { PointsAdded(added->command()->allianceEventId); }));
    if (m_GameModesUnlockManager)
        m_GameModesUnlockManager->ModeUnlocked.Add(this, &EventProgressCoreManager::OnModeUnlocked);
    co_await GameManager::InitAsync();
}

void EventProgressCoreManager::Dispose() {
    // This handler was not put into disposables(), so it has to be removed by hand before the
    // object goes away.
    if (m_GameModesUnlockManager)
        m_GameModesUnlockManager->ModeUnlocked.Remove(this, &EventProgressCoreManager::OnModeUnlocked);
    GameManager::Dispose();
}

std::vector<std::string> EventProgressCoreManager::GetList() {
    // Returns without clearing: the ids stay queued and come out after the hold.
    if (m_SpecialMode) return {};
    std::vector<std::string> ids(m_Queue.begin(), m_Queue.end());
    m_Queue.clear();
    return ids;
}

void EventProgressCoreManager::PointsAdded(const std::string& eventId) {
    // Points for A, B and A again queue A, B; a repeat keeps its first place.
    if (std::find(m_Queue.begin(), m_Queue.end(), eventId) == m_Queue.end()) m_Queue.push_back(eventId);
    const auto& data = m_EventsManager ? m_EventsManager->data() : nullptr;
    const auto event = data ? data->GetEvent(eventId) : nullptr;
    // Does not depend on the queue: it is raised for a repeated id and during a hold too.
    if (event && event->hasNotification()) EventReachedTier.Raise();
}

void EventProgressCoreManager::OnModeUnlocked(GameModesGui::GameMode mode) {
    if (mode == GameModesGui::GameMode::Event) m_SpecialMode = true;
}

void EventProgressCoreManager::DoUpdate() {
    GameManager::DoUpdate();
    // Runs before the check below, so the frame that lifts the hold can already announce the
    // waiting ids.
    UpdateSpecialMode();
    if (!m_SpecialMode && !m_Queue.empty()) HasSomethingToShow.Raise();
}

void EventProgressCoreManager::UpdateSpecialMode() {
    if (!m_SpecialMode) return;
    if (!m_IsInEndScreen) {
        m_IsInEndScreen = IsCampaignEndScreenShown();
        return;
    }
    if (!IsCampaignEndScreenShown()) m_SpecialMode = false;
}

bool EventProgressCoreManager::IsCampaignEndScreenShown() const {
    const auto screen = m_GuiModule ? m_GuiModule->currentScreen() : nullptr;
    return screen && screen.As<CampaignEndScreen>();
}

}  // namespace Kelvo
