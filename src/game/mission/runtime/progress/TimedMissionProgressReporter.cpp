/*
 * Reports the time of a timed mission from the TimedMission component on its description.
 * Construct drops the earlier timer and waits for the start event, whose handler looks the
 * component up once; the time is then read from it at each call.
 */
#include "game/mission/runtime/progress/TimedMissionProgressReporter.h"

#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(TimedMissionProgressReporter);

void TimedMissionProgressReporter::Construct(Ref<Map> map, Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_MissionStartedEvent.Dispose();
    m_TimedMission = {};
    m_Map = std::move(map);
    m_MissionStartedEvent =
        eventAggregator->Subscribe<MissionStartedEvent>(this, &TimedMissionProgressReporter::OnMissionStarted);
}

void TimedMissionProgressReporter::OnMissionStarted(const Ref<MissionStartedEvent>&) {
    m_MissionStartedEvent.Dispose();
    TakeTimer();
}

// Also called by EliminateInTimeProgressReporter, from its own start handler. The timer becomes
// null when there is no map, description or component.
void TimedMissionProgressReporter::TakeTimer() {
    m_TimedMission = m_Map && m_Map->missionSetting() ? m_Map->missionSetting()->GetComponent<TimedMission>() : nullptr;
}

float TimedMissionProgressReporter::remainingTime() const {
    return m_TimedMission ? m_TimedMission->GetRemainingTime() : 0;
}

// Without a timer the duration is 60 while the remaining time is 0.
float TimedMissionProgressReporter::totalDuration() const { return m_TimedMission ? m_TimedMission->duration() : 60; }

}  // namespace Kelvo
