#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class ArenaBoss;
class ArenaManager;
struct ArenaGameStats;
class BeforeMissionEndedEvent;
class MissionStartedEvent;
namespace HolidayArena {
class HolidayArenaManager;
}
class SpawnProviderArena;

/// Times an arena run while it plays, for the arena or the holiday arena: the run's game time, the time each wave
/// was completed at, and the arena boss's damage and deaths; just before the mission ends it hands the run's figures
/// to its manager, which sends them with the end request.
class ArenaGameDataCollector : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaGameDataCollector>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> events,
                   Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                   Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> holidayArenaManager);

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnWaveCompleted();
    void OnBeforeMissionEnded(const Engine::Ref<BeforeMissionEndedEvent>& ending);
    void Update() override;
    /// The running figures of the mode being played.
    ArenaGameStats& stats();
    void Release();
    void OnDestroy() override;

    Engine::Ref<ArenaManager> m_ArenaManager;
    Engine::Ref<HolidayArena::HolidayArenaManager> m_HolidayArenaManager;
    bool m_Running = false;
    bool m_Holiday = false;
    Engine::Ref<SpawnProviderArena> m_Spawner;
    Engine::Ref<ArenaBoss> m_Boss;
    Engine::Disposable m_StartEvent;
    Engine::Disposable m_EndEvent;
    float m_ArenaTime = 0;
    std::map<int32_t, float> m_WaveTimes;
    int32_t m_StartWave = 0;
    std::string m_ArenaId;
    int32_t m_StartBossLevel = 0;
};

}  // namespace Kelvo
