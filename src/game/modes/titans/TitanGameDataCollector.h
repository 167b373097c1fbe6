#pragma once
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class BeforeMissionEndedEvent;
class MissionStartedEvent;
class TitanDamage;
class TitanGameData;
class Zombie;
class ZombieSpawner;

namespace Alliances {
class TitansManager;
}

/// Watches a titan fight and, just before it ends, publishes its figures: the hearts broken and the damage dealt
/// to the titan, the hearts it had at the start and the fight's length. A fight that ends before the titan
/// landed broke nothing, and says so.
class TitanGameDataCollector : public Engine::Component {
public:
    static void Describe(Engine::Type<TitanGameDataCollector>& type);
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> events,
                   Engine::Optional<Engine::Ref<Alliances::TitansManager>> titansManager,
                   Engine::Optional<Engine::Ref<ZombieSpawner>> zombieSpawner);

private:
    void OnMissionStart(const Engine::Ref<MissionStartedEvent>& started);
    void OnBeforeMissionEnd(const Engine::Ref<BeforeMissionEndedEvent>& ending);
    void OnZombieSpawned(const Engine::Ref<Zombie>& zombie);
    void StopListening();
    void OnDestroy() override;

    Engine::Ref<Tarnwick::Core::EventAggregator> m_Events;
    Engine::Ref<Alliances::TitansManager> m_TitansManager;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<TitanDamage> m_Titan;
    Engine::Ref<TitanGameData> m_TitanGameData;
    double m_TitanMissionStartTime = 0;
    bool m_Listening = false;
    Engine::Disposable m_StartEvent;
    Engine::Disposable m_EndEvent;
};

}  // namespace Kelvo
