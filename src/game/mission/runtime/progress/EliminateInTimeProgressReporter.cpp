/*
 * Counts the kills made between a mission's start and its end. Construct clears what an earlier
 * mission left and subscribes to both events; the start handler then resets the count and begins
 * listening to the spawner, and the end handler stops it. Each handler disposes of its own
 * subscription, so it serves one mission until Construct runs again.
 */
#include "game/mission/runtime/progress/EliminateInTimeProgressReporter.h"

#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(EliminateInTimeProgressReporter);

void EliminateInTimeProgressReporter::Construct(Ref<Map>, Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                                Ref<ZombieSpawner> spawner) {
    // Has to run while m_EnemySpawner still holds the earlier spawner; after the assignment below,
    // the handler could no longer be removed from it.
    StopCounting();
    m_MissionStartedEvent.Dispose();
    m_MissionEndedEvent.Dispose();
    m_EnemySpawner = std::move(spawner);
    m_KillCountRequirement = {};
    m_KilledCount = 0;
    m_MissionStartedEvent =
        eventAggregator->Subscribe<MissionStartedEvent>(this, &EliminateInTimeProgressReporter::OnMissionStarted);
    m_MissionEndedEvent =
        eventAggregator->Subscribe<MissionEndedEvent>(this, &EliminateInTimeProgressReporter::OnMissionEnded);
}

void EliminateInTimeProgressReporter::OnMissionStarted(const Ref<MissionStartedEvent>&) {
    m_MissionStartedEvent.Dispose();
    m_KilledCount = 0;
    TakeTimer();
    if (m_Map && m_Map->missionSetting())
        m_KillCountRequirement = m_Map->missionSetting()->GetComponent<KillCountRequirement>();
    // Removing before adding keeps the handler registered once, so one kill counts once.
    StopCounting();
    if (m_EnemySpawner) m_EnemySpawner->AlienKilled.Add(this, &EliminateInTimeProgressReporter::OnAlienKilled);
}

void EliminateInTimeProgressReporter::OnMissionEnded(const Ref<MissionEndedEvent>&) {
    m_MissionEndedEvent.Dispose();
    StopCounting();
}

void EliminateInTimeProgressReporter::StopCounting() {
    if (m_EnemySpawner) m_EnemySpawner->AlienKilled.Remove(this, &EliminateInTimeProgressReporter::OnAlienKilled);
}

int32_t EliminateInTimeProgressReporter::killsRemain() const {
    // With a requirement of 30 and 12 kills made, 18 remain.
    return (m_KillCountRequirement ? m_KillCountRequirement->requiredKills : 100) - m_KilledCount;
}

}  // namespace Kelvo
