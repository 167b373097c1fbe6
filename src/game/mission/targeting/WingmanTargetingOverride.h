#pragma once
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"

namespace Tarnwick::Core {
class EventAggregator;
}

namespace Kelvo {

class IGameEntity;
class KelvoGameManager;
class MissionStartedEvent;
class PlayerController;
class ZombieType;

/// Keeps a mission's wingmen off some enemy kinds until such an enemy comes close to what the enemies attack.
/// From the mission's start both wingmen ask it about every target they consider.
class WingmanTargetingOverride : public Engine::Component {
public:
    static void Describe(Engine::Type<WingmanTargetingOverride>& type);
    void Construct(Engine::Ref<KelvoGameManager> kelvoGameManager, Engine::Ref<PlayerController> playerController,
                   Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    /// Whether a wingman may shoot the entity: anything but a listed kind, and a listed kind only when it is
    /// nearer to the attacked object than the forced distance.
    bool ShouldShoot(const Engine::Ref<IGameEntity>& entity) const;

private:
    void OnDestroy() override { m_MissionStartedEventSubscription.Dispose(); }
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);

    std::vector<Engine::Ref<ZombieType>> m_NonShootableZombieTypes;
    float m_ForcedShootingDistance = 0;
    Engine::Ref<KelvoGameManager> m_KelvoGameManager;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Disposable m_MissionStartedEventSubscription;
    std::unordered_set<const ZombieType*> m_NonShootableZombieTypesMap;
};

}  // namespace Kelvo
