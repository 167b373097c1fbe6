/*
 * Follows one mission at a time through two chained subscriptions: Construct waits for the start,
 * and the start handler subscribes to the end and begins counting the spawner's kills. The end
 * handler stops the counting but leaves the count, so the final figures can still be read until
 * Construct resets them.
 */
#include "game/mission/runtime/progress/KillCountProgressReporter.h"

#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(KillCountProgressReporter);

void KillCountProgressReporter::Construct(Ref<Map> map, Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                                          Ref<ZombieSpawner> spawner) {
    // Comes before the new spawner is stored, since StopCounting removes the handler from
    // whichever spawner the field holds.
    StopCounting();
    m_MissionStartedEvent.Dispose();
    m_MissionEndedEvent.Dispose();
    m_Map = std::move(map);
    m_EventAggregator = std::move(eventAggregator);
    m_EnemySpawner = std::move(spawner);
    m_KillCountRequirement = {};
    m_KilledCount = 0;
    m_MissionStartedEvent =
        m_EventAggregator->Subscribe<MissionStartedEvent>(this, &KillCountProgressReporter::OnMissionStarted);
}

void KillCountProgressReporter::OnMissionStarted(const Ref<MissionStartedEvent>&) {
    // One start per Construct: a second start event would otherwise add the kill handler again.
    m_MissionStartedEvent.Dispose();
    m_MissionEndedEvent =
        m_EventAggregator->Subscribe<MissionEndedEvent>(this, &KillCountProgressReporter::OnMissionEnded);
    m_KilledCount = 0;
    if (m_EnemySpawner) m_EnemySpawner->AlienKilled.Add(this, &KillCountProgressReporter::OnAlienKilled);
    if (m_Map && m_Map->missionSetting())
        m_KillCountRequirement = m_Map->missionSetting()->GetComponent<KillCountRequirement>();
}

void KillCountProgressReporter::OnMissionEnded(const Ref<MissionEndedEvent>&) {
    m_MissionEndedEvent.Dispose();
    StopCounting();
}

void KillCountProgressReporter::StopCounting() {
    if (m_EnemySpawner) m_EnemySpawner->AlienKilled.Remove(this, &KillCountProgressReporter::OnAlienKilled);
}

// The requirement is looked up when the mission starts, so until then this also answers 100.
int32_t KillCountProgressReporter::requiredKills() const {
    return m_KillCountRequirement ? m_KillCountRequirement->requiredKills : 100;
}

}  // namespace Kelvo
