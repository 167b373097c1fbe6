#include "game/modes/arena/ArenaGameDataCollector.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/spawning/SpawnProviderArena.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(ArenaGameDataCollector);

void ArenaGameDataCollector::Describe(Engine::Type<ArenaGameDataCollector>& type) {
    type.Name("Kelvo::ArenaGameDataCollector").Base<Engine::Component>();
}

void ArenaGameDataCollector::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> events,
                                       Engine::Optional<Engine::Ref<ArenaManager>> arenaManager) {
    m_ArenaManager = std::move(arenaManager.value);
    if (events) m_StartEvent = events->Subscribe<MissionStartedEvent>(this, &ArenaGameDataCollector::OnMissionStarted);
}

void ArenaGameDataCollector::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    if (m_Spawner) m_Spawner->waveCompleted.RemoveAll(this);
    m_Spawner = {};
    if (!m_ArenaManager || !started->mission.Is<ArenaMission>()) return;
    m_Spawner = SpawnProviderArena::Running(started->zombieSpawner);
    if (!m_Spawner) return;
    m_StartTime = Engine::Time::time();
    m_Spawner->waveCompleted.Add(this, &ArenaGameDataCollector::OnWaveCompleted);
}

void ArenaGameDataCollector::OnWaveCompleted() {
    auto& stats = m_ArenaManager->liveStats();
    const int32_t wave = m_Spawner->currentWaveIndex();
    const auto milliseconds = static_cast<int32_t>(std::floor((Engine::Time::time() - m_StartTime) * 1000));
    stats.waveReached = wave;
    stats.timeToFinishLastWave = milliseconds;
    if (wave % ArenaData::kCheckpointWaves == 0) stats.timeBetweenCheckPoints = milliseconds;
}

void ArenaGameDataCollector::OnDestroy() {
    if (m_Spawner) m_Spawner->waveCompleted.RemoveAll(this);
    m_StartEvent.Dispose();
    Component::OnDestroy();
}

}  // namespace Kelvo
