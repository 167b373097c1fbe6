/*
 * Measures an arena run while it is played and writes the result into the live figures of the
 * manager whose mode is running. The mission's start event opens a run and takes hold of its
 * spawner and boss; each update then adds to the clock, and each completed wave notes the clock's
 * reading. The event sent before the mission's end copies these out and closes the run. Nothing is
 * counted unless a start event was accepted, as m_Running guards both the clock and the final
 * copy.
 */
#include "game/modes/arena/ArenaGameDataCollector.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/enemies/spawning/SpawnProviderArena.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/start/events/MissionEndEvents.h"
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
    if (!events) return;
    m_StartEvent = events->Subscribe<MissionStartedEvent>(this, &ArenaGameDataCollector::OnMissionStarted);
    m_EndEvent = events->Subscribe<BeforeMissionEndedEvent>(this, &ArenaGameDataCollector::OnBeforeMissionEnded);
}

void ArenaGameDataCollector::OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started) {
    // Drops a run whose end never came, so its spawner can no longer write into the new run's wave
    // times.
    Release();
    // The holiday kind first: both are arena missions.
    m_Holiday = started->mission.Is<HolidayArena::HolidayArenaMission>();
    // A run is taken only when the manager of its kind was injected; stats() relies on this and
    // does not check for null.
    if (m_Holiday ? !m_HolidayArenaManager : !m_ArenaManager || !started->mission.Is<ArenaMission>()) return;
    m_Running = true;
    m_Spawner = SpawnProviderArena::Running(started->zombieSpawner);
    const auto setting = started->map ? started->map->missionSetting() : Engine::Ref<MissionSetting>();
    m_Boss = setting ? setting->gameObject().GetComponentInChildren<ArenaBoss>(true) : Engine::Ref<ArenaBoss>();
    m_ArenaTime = 0;
    m_WaveTimes.clear();
    if (m_Spawner) m_Spawner->waveCompleted.Add(this, &ArenaGameDataCollector::OnWaveCompleted);
    // Each arena starts from its own checkpoint, and the run counts for the arena it was started in.
    m_StartWave = m_Holiday ? m_HolidayArenaManager->data()->startWave() : m_ArenaManager->data()->startWave();
    m_ArenaId = m_Holiday ? m_HolidayArenaManager->data()->arenaId() : m_ArenaManager->data()->arenaId();
    // The boss's count at the start is the zero point: 4 deaths here and 6 at the end report 2.
    m_StartBossLevel = m_Boss ? m_Boss->deaths() : 0;
    if (m_StartWave == 0) m_WaveTimes[0] = 0;
}

void ArenaGameDataCollector::Update() {
    // The clock stands still while the time scale is 0, so a pause does not lengthen the run.
    if (m_Running && Engine::Time::timeScale() > 0) m_ArenaTime += Engine::Time::deltaTime();
}

void ArenaGameDataCollector::OnWaveCompleted() { m_WaveTimes[m_Spawner->currentWaveIndex()] = m_ArenaTime; }

void ArenaGameDataCollector::OnBeforeMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>&) {
    if (!m_Running) return;
    ArenaGameStats& stats = this->stats();
    // Clears what the manager held, its starting wave too; without a spawner waveReached therefore
    // stays 0.
    stats = {};
    stats.arenaId = m_ArenaId;
    stats.startWave = m_StartWave;
    stats.time = m_ArenaTime;
    if (m_Spawner)
        stats.waveReached = m_Spawner->currentWaveIndex();
    else
        Engine::Log::Error("Missing arena spawner in arena mission!");
    if (m_Boss) {
        stats.bossDamage = m_Boss->totalDealtDamage();
        stats.bossKilledTimes = m_Boss->deaths() - m_StartBossLevel;
    } else {
        Engine::Log::Error("Missing arena boss in arena mission!");
    }
    stats.waveTimes = m_WaveTimes;
    // Clears m_Running as well, so a second end event cannot overwrite the figures.
    Release();
}

ArenaGameStats& ArenaGameDataCollector::stats() {
    return m_Holiday ? m_HolidayArenaManager->liveStats() : m_ArenaManager->liveStats();
}

void ArenaGameDataCollector::Release() {
    if (m_Spawner) m_Spawner->waveCompleted.RemoveAll(this);
    m_Spawner = {};
    m_Boss = {};
    m_Running = false;
}

void ArenaGameDataCollector::OnDestroy() {
    Release();
    m_StartEvent.Dispose();
    m_EndEvent.Dispose();
    Component::OnDestroy();
}

}  // namespace Kelvo
