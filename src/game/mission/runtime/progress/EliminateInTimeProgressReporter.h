#pragma once
#include "game/mission/enemies/Zombie.h"
#include "game/mission/runtime/progress/TimedMissionProgressReporter.h"

namespace Kelvo {

class KillCountRequirement;
class MissionEndedEvent;
class ZombieSpawner;

/// Kill the required number before the timer runs out: the timer's share as progress, with the kills still due.
class EliminateInTimeProgressReporter : public TimedMissionProgressReporter {
public:
    static void Describe(Engine::Type<EliminateInTimeProgressReporter>& type) {
        type.Name("Kelvo::EliminateInTimeProgressReporter").Base<TimedMissionProgressReporter>();
    }
    void Construct(Engine::Ref<Map> map, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<ZombieSpawner> spawner);

    /// Kills still due: the requirement's, 100 without one, less those made.
    int32_t killsRemain() const;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnAlienKilled(const Engine::Ref<Zombie>&) { ++m_KilledCount; }
    void StopCounting();

    Engine::Ref<ZombieSpawner> m_EnemySpawner;
    Engine::Disposable m_MissionStartedEvent, m_MissionEndedEvent;
    Engine::Ref<KillCountRequirement> m_KillCountRequirement;
    int32_t m_KilledCount = 0;
};

}  // namespace Kelvo
