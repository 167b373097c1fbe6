#pragma once
#include "framework/core/events/EventAggregator.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

class Map;
class MissionEndedEvent;
class TimedMission;

/// A titan's health and the time left to beat it.
// TODO(titans): the titan, its level and the titan spawn provider once they exist; until then there is no titan.
class TitanBossHealthReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<TitanBossHealthReporter>& type) {
        type.Name("Kelvo::TitanBossHealthReporter").Base<MissionProgressReporter>();
    }
    void Construct(Engine::Ref<Map> map, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    /// The titan's health ratio: the bar empties as it loses health.
    float progress() const override { return 0; }
    int32_t currentTitanLevel() const { return 0; }
    double actualHp() const { return 0; }
    double maxHp() const { return 0; }
    /// Whole seconds left on the description's timer; 0 without one.
    int32_t secondsToEnd() const;
    float timeToWaveStart() const { return 0; }
    void SkipWaveWaitingTime() {}

private:
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>&) { m_MissionEndedEvent.Dispose(); }

    Engine::Disposable m_MissionEndedEvent;
    Engine::Ref<TimedMission> m_TimedMission;
};

}  // namespace Kelvo
