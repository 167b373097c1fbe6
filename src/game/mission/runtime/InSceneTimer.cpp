/*
 * Waits out a duration in game or real time and then invokes a list of commands; the wait begins
 * on MissionStartedEvent or through a direct StartCountdown call.
 */
#include "game/mission/runtime/InSceneTimer.h"

#include "engine/tasks/Wait.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(InSceneTimer);

void InSceneTimer::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_MissionStartedEventHandle.Dispose();
    if (!m_AutoPlayOnMissionStart) return;
    m_MissionStartedEventHandle =
        eventAggregator->Subscribe<MissionStartedEvent>(this, [this](const Engine::Ref<MissionStartedEvent>&) {
            m_MissionStartedEventHandle.Dispose();
            StartCountdown();
        });
}

void InSceneTimer::StartCountdown() {
    if (m_CountingDown || m_Done) return;
    m_CountingDown = true;
    StartRoutine(CountDown());
}

Engine::Task<> InSceneTimer::CountDown() {
    if (m_IsInRealtime)
        co_await Engine::Wait::RealSeconds(m_Duration);
    else
        co_await Engine::Wait::Seconds(m_Duration);
    m_CountingDown = false;
    // With onlyOnce unset this stays false, so a later StartCountdown waits again. Both flags
    // settle before the commands run, so a command may restart the timer.
    m_Done = m_OnlyOnce;
    if (m_CompletionListeners) m_CompletionListeners->InvokeAll(gameObject());
}

}  // namespace Kelvo
