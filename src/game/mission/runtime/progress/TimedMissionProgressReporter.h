#pragma once
#include "framework/core/events/EventAggregator.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

class Map;
class MissionStartedEvent;
class TimedMission;

/// The share of the description's timer that has run; a mission without a timer counts 60 s, all run.
class TimedMissionProgressReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<TimedMissionProgressReporter>& type) {
        type.Name("Kelvo::TimedMissionProgressReporter").Base<MissionProgressReporter>();
    }
    void Construct(Engine::Ref<Map> map, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    float progress() const override { return passedDuration() / SafeDivisor(totalDuration()); }
    /// Seconds left; 0 without a timer.
    float remainingTime() const;
    float totalDuration() const;
    float passedDuration() const { return totalDuration() - remainingTime(); }

protected:
    /// The timer of the running description, taken when it starts.
    void TakeTimer();
    Engine::Ref<Map> m_Map;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>&);

    Engine::Disposable m_MissionStartedEvent;
    Engine::Ref<TimedMission> m_TimedMission;
};

}  // namespace Kelvo
