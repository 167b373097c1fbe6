/*
 * Declares a progress reporter that divides the kills made by the kills required. Its figures are
 * computed when read, from a count that the spawner's event raises and a requirement found at
 * mission start.
 */
#pragma once
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/runtime/progress/MissionProgressReporter.h"

namespace Kelvo {

class KillCountRequirement;
class Map;
class MissionEndedEvent;
class MissionStartedEvent;
class ZombieSpawner;

/// Kills made towards the description's kill requirement, 100 without one.
class KillCountProgressReporter : public MissionProgressReporter {
public:
    static void Describe(Engine::Type<KillCountProgressReporter>& type) {
        type.Name("Kelvo::KillCountProgressReporter").Base<MissionProgressReporter>();
    }
    void Construct(Engine::Ref<Map> map, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<ZombieSpawner> spawner);

    // 45 kills of 60 give 0.75. A requirement of 0 divides by the smallest positive float, so it
    // gives 0 before the first kill.
    float progress() const override { return static_cast<float>(m_KilledCount) / SafeDivisor(requiredKills()); }
    int32_t requiredKills() const;
    int32_t remainingKills() const { return requiredKills() - m_KilledCount; }

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnMissionEnded(const Engine::Ref<MissionEndedEvent>& ended);
    void OnAlienKilled(const Engine::Ref<Zombie>&) { ++m_KilledCount; }
    void StopCounting();

    Engine::Ref<Map> m_Map;
    // Kept after Construct because the start handler needs it to subscribe to the mission's end.
    Engine::Ref<Tarnwick::Core::EventAggregator> m_EventAggregator;
    Engine::Ref<ZombieSpawner> m_EnemySpawner;
    Engine::Disposable m_MissionStartedEvent, m_MissionEndedEvent;
    // Empty until the mission starts, and after that too if the mission's description has no such
    // component.
    Engine::Ref<KillCountRequirement> m_KillCountRequirement;
    int32_t m_KilledCount = 0;
};

}  // namespace Kelvo
