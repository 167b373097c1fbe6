#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class ArenaManager;
class MissionStartedEvent;
class SpawnProviderArena;

/// Counts an arena run's figures while it plays: the waves cleared, and the milliseconds from the run's start to
/// its last checkpoint and to its last wave, into the arena manager's running figures.
// TODO(arena): the boss's dealt damage once the boss's wave is reached.
class ArenaGameDataCollector : public Engine::Component {
public:
    static void Describe(Engine::Type<ArenaGameDataCollector>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> events,
                   Engine::Optional<Engine::Ref<ArenaManager>> arenaManager);

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnWaveCompleted();
    void OnDestroy() override;

    Engine::Ref<ArenaManager> m_ArenaManager;
    Engine::Ref<SpawnProviderArena> m_Spawner;
    Engine::Disposable m_StartEvent;
    double m_StartTime = 0;
};

}  // namespace Kelvo
