#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class ArenaManager;
struct ArenaGameStats;
class MissionStartedEvent;
namespace HolidayArena {
class HolidayArenaManager;
}
class SpawnProviderArena;

/// Counts a run's figures while it plays, for the arena or the holiday arena: the waves cleared, and the
/// milliseconds from the run's start to its last checkpoint and to its last wave, into its manager's running
/// figures.
// TODO(arena): the boss's dealt damage once the boss's wave is reached.
class ArenaGameDataCollector : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaGameDataCollector>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> events,
                   Engine::Optional<Engine::Ref<ArenaManager>> arenaManager,
                   Engine::Optional<Engine::Ref<HolidayArena::HolidayArenaManager>> holidayArenaManager);

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnWaveCompleted();
    /// The running figures of the mode being played.
    ArenaGameStats& stats();
    void OnDestroy() override;

    Engine::Ref<ArenaManager> m_ArenaManager;
    Engine::Ref<HolidayArena::HolidayArenaManager> m_HolidayArenaManager;
    bool m_Holiday = false;
    Engine::Ref<SpawnProviderArena> m_Spawner;
    Engine::Disposable m_StartEvent;
    double m_StartTime = 0;
};

}  // namespace Kelvo
