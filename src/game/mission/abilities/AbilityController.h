#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Disposable.h"
#include "engine/tasks/Task.h"
#include "game/mission/abilities/AbilityGroup.h"
#include "game/mission/abilities/AbilityReferenceHolder.h"
#include "game/mission/abilities/AbstractAbility.h"
#include "game/model/items/abilities/AbilityManager.h"

namespace Engine {
class Container;
class Transform;
}  // namespace Engine
namespace Tarnwick::Core {
class EventAggregator;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AbilityManager;
class AlienTargeting;
class AutoPlay;
class GameCamera;
class GameController;
class Hero;
class KelvoGameManager;
class KelvoPool;
class ParticlesSystem;
class PlayerController;
class TimeScaler;
class ZombieSpawner;

/// Runs one hero's active ability in a mission: it makes the ability from the hero's item, charges it on the game
/// clock, tells whether it is ready, starts it when the HUD's button or auto-play asks, and reports the charge and
/// the run through its events. The timer is negative while a started ability runs and climbs to 0; from 0 it
/// climbs to the charge time, when the ability is ready. The controllers of one mission share a group that keeps
/// two uses a delay apart.
class AbilityController : public Engine::Component {
public:
    using ReferenceHolder = AbilityReferenceHolder;

    static void Describe(Engine::Type<AbilityController>& type) {
        type.Name("Kelvo::AbilityController")
            .Base<Engine::Component>()
            .Field("heroController", &AbilityController::m_HeroController)
            .Field("grenadeThrowPoint", &AbilityController::m_GrenadeThrowPoint);
    }
    void Construct(Engine::Ref<PlayerController> player, Engine::Ref<KelvoGameManager> gameManager,
                   Engine::Ref<KelvoPool> mainPool, Engine::Ref<GameCamera> gameCamera,
                   Engine::Ref<ZombieSpawner> spawner, Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator,
                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager, Engine::Ref<TimeScaler> timeScaler,
                   Engine::Ref<Engine::Container> container, Engine::Ref<ParticlesSystem> particleSystem,
                   Engine::Optional<Engine::Ref<AbilityManager>> abilityManager, Engine::Ref<AutoPlay> autoplay,
                   Engine::Optional<Engine::Ref<GameController>> gameController);

    /// Makes and loads the hero's ability; nothing before injection or for no hero.
    Engine::Task<> LoadAbilitiesAsync(Engine::Ref<Hero> hero, Engine::Ref<AbilityGroup> abilityGroup);
    bool IsReadyToStartAbility() const;
    /// Starts the ability when it is ready; otherwise nothing.
    void StartAbility();
    /// Reports the present charge; the HUD calls it after subscribing.
    void FireEvents();
    void ReleaseAbilityResources();

    /// How many times its ability was started in this mission.
    int32_t used() const { return m_Used; }
    const Engine::Ref<AbilityGroup>& group() const { return m_Group; }
    const Engine::Ref<Hero>& loadedHero() const { return m_Hero; }
    const std::string& gameSpriteLook() const { return m_GameSpriteLook; }
    float innerTimer() const { return m_InnerTimer; }
    const Engine::Ref<ReferenceHolder>& referenceHolder() const { return m_ReferenceHolder; }
    /// The hero this controller serves: the player or a wingman; the one on its own object when the scene set none.
    Engine::Ref<HeroController> heroController() const { return m_HeroController.Lock(); }

    /// The hero's ability; none when the hero has none, it is locked or it is not loaded yet.
    Engine::Ref<AbstractAbility> usedAbility;
    /// (progress, seconds): the charge climbing to 1 with the seconds until ready, or the run with its seconds left.
    Engine::Event<float, float> AbilityChargeUpdated;
    /// The seconds the started ability runs; 0 for an instant one.
    Engine::Event<float> AbilityStarted;
    /// The run is over; raised once a start, and only while someone listens to the charge.
    Engine::Event<> AbilityEnded;
    /// Abilities tint the screen's edges through it: a colour for seconds.
    Engine::Event<Engine::Color, float> ShowVignetteEffect;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnAbilityChargeTimeUpdated(float chargeTime);
    void ResetTimerToFirstCharge();

    Engine::Weak<HeroController> m_HeroController;
    Engine::Weak<Engine::Transform> m_GrenadeThrowPoint;
    Engine::Ref<ReferenceHolder> m_ReferenceHolder;
    Engine::Ref<Engine::Container> m_Container;
    Engine::Ref<AbilityGroup> m_Group;
    Engine::Ref<Hero> m_Hero;
    Engine::Disposable m_ChargeTimeObservation;
    std::string m_GameSpriteLook;
    float m_InnerTimer = 0;
    bool m_DurationEnd = false;
    int32_t m_Used = 0;
};

}  // namespace Kelvo
