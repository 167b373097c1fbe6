#include "game/modes/arena/ArenaGameDataCollector.h"

#include <cmath>

#include "engine/core/Time.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/spawning/SpawnProviderArena.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(ArenaGameDataCollector);

void ArenaGameDataCollector::Describe(Engine::Type<ArenaGameDataCollector>& type) {
    type.Name("Kelvo::ArenaGameDataCollector").Base<Engine::Component>();
}

void ArenaGameDataCollector::Construct(
    Engine::Ref<Tarnwick::Core::EventAggregator> events, Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
    Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> holidayArenaManager) {
    m_ArenaManager = std::move(arenaManager.value);
    m_HolidayArenaManager = std::move(holidayArenaManager.value);
    if (events) m_StartEvent = events->Subscribe<MissionStartedEvent>(this, &ArenaGameDataCollector::OnMissionStarted);
}

void ArenaGameDataCollector::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    if (m_Spawner) m_Spawner->waveCompleted.RemoveAll(this);
    m_Spawner = {};
    // The holiday kind first: both are arena missions.
    m_Holiday = started->mission.Is<HolidayArena::HolidayArenaMission>();
    if (m_Holiday ? !m_HolidayArenaManager : !m_ArenaManager || !started->mission.Is<ArenaMission>()) return;
    m_Spawner = SpawnProviderArena::Running(started->zombieSpawner);
    if (!m_Spawner) return;
    m_StartTime = Engine::Time::time();
    m_Spawner->waveCompleted.Add(this, &ArenaGameDataCollector::OnWaveCompleted);
}

ArenaGameStats& ArenaGameDataCollector::stats() {
    return m_Holiday ? m_HolidayArenaManager->liveStats() : m_ArenaManager->liveStats();
}

void ArenaGameDataCollector::OnWaveCompleted() {
    auto& stats = this->stats();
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
