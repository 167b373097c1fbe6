#pragma once
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {
class Container;
class Transform;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AbilityController;
class AlienTargeting;
class AutoPlay;
class GameController;
class GameCamera;
class HeroController;
class KelvoGameManager;
class KelvoPool;
class ParticlesSystem;
class PlayerController;
class TimeScaler;
class ZombieSpawner;

/// The mission's services that an ability controller hands to its ability, filled once by the controller.
/// The controller and its hero are only watched: they own the ability, not the other way round.
class AbilityReferenceHolder : public Engine::Object {
public:
    Engine::Weak<AbilityController> abilityController;
    /// The mission's player, the same for the leader's and the wingmen's controllers.
    Engine::Ref<PlayerController> player;
    Engine::Ref<KelvoGameManager> gameManager;
    Engine::Ref<KelvoPool> mainPool;
    Engine::Ref<GameCamera> gameCamera;
    Engine::Ref<AlienTargeting> alienTargeting;
    Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator;
    Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager;
    Engine::Ref<TimeScaler> timeScaler;
    Engine::Ref<Engine::Container> diContainer;
    Engine::Ref<ParticlesSystem> particleSystem;
    /// The hero this controller serves: the player, or a wingman.
    Engine::Weak<HeroController> heroController;
    Engine::Weak<Engine::Transform> grenadeThrowPoint;
    Engine::Ref<AutoPlay> autoplay;
    Engine::Ref<ZombieSpawner> spawner;
    /// Tells whether the mission is still being played; none outside a full game scene.
    Engine::Ref<GameController> gameController;
};

}  // namespace Kelvo
