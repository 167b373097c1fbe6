/*
 * Queues event ids taken from the core manager and hands them to the overlay one at a time. Ids
 * come in through AddEvents, once in InitAsync and later when HasSomethingToShow fires with no
 * foreign overlay up. They leave from the front in DoUpdate, or are all dropped by
 * OnScreenStateChanged around an end screen.
 */
#include "game/menu/events/progress/EventProgressMenuManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIScreen.h"
#include "game/liveops/events/progress/EventProgressCoreManager.h"
#include "game/menu/events/progress/EventProgressOverlay.h"
#include "game/menu/hub/EndScreensGuiManager.h"

namespace Kelvo {

KELVO_REGISTER(EventProgressMenuManager);

void EventProgressMenuManager::Construct(Engine::Ref<EventProgressCoreManager> coreManager,
                                         Engine::Ref<Tarnwick::Core::GUIModule> guiModule,
                                         Engine::Optional<Engine::Ref<EventProgressOverlay>> overlay) {
    m_CoreManager = std::move(coreManager);
    m_GuiModule = std::move(guiModule);
    m_Overlay = std::move(overlay.value);
}

Engine::Task<> EventProgressMenuManager::InitAsync() {
    // Fetches what the core gathered before the subscription below exists, since no signal for it
    // would arrive here.
    AddEvents();
    m_CoreManager->HasSomethingToShow.Add(this, &EventProgressMenuManager::OnHasSomethingToShow);
    m_GuiModule->screenStateMachine.StateChanged.Add(this, &EventProgressMenuManager::OnScreenStateChanged);
    co_await GameManager::InitAsync();
}

void EventProgressMenuManager::Dispose() {
    if (m_CoreManager) m_CoreManager->HasSomethingToShow.Remove(this, &EventProgressMenuManager::OnHasSomethingToShow);
    if (m_GuiModule)
        m_GuiModule->screenStateMachine.StateChanged.Remove(this, &EventProgressMenuManager::OnScreenStateChanged);
    GameManager::Dispose();
}

void EventProgressMenuManager::AddEvents() {
    for (auto& id : m_CoreManager->GetList())
        if (std::find(m_Queue.begin(), m_Queue.end(), id) == m_Queue.end()) m_Queue.push_back(std::move(id));
}

void EventProgressMenuManager::OnHasSomethingToShow() {
    // The own overlay is taken off the count so that a pop-up on screen doesn't hold back new ids:
    // alone it gives 1 - 1 = 0 and they are queued, with a second overlay 2 - 1 = 1 and they are
    // not.
    const int ownShown = m_Overlay && m_Overlay->isOverlayShown() ? 1 : 0;
    // While another overlay (a loading or a story overlay) is up, the ids stay with the core.
    if (m_GuiModule->shownOverlaysCount() - ownShown < 1) AddEvents();
}

void EventProgressMenuManager::DoUpdate() {
    GameManager::DoUpdate();
    // An overlay whose object is still active belongs to the previous id, so the next one waits
    // until it is deactivated.
    if (m_Queue.empty() || !m_Overlay || m_Overlay->gameObject().activeSelf()) return;
    std::string next = std::move(m_Queue.front());
    m_Queue.pop_front();
    m_Overlay->ShowOverlay(std::move(next));
}

void EventProgressMenuManager::OnScreenStateChanged() {
    // An idle state machine drops nothing; the queue is cleared just on changes in or out of a
    // transition.
    if (m_GuiModule->isScreenStateMachineInIdleState()) return;
    const auto screen = m_GuiModule->currentScreen();
    if (EndScreensGuiManager::IsEndScreen(screen.get())) m_Queue.clear();
}

}  // namespace Kelvo
