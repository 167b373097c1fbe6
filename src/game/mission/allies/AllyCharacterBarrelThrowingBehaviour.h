#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/RoutineSet.h"
#include "engine/tasks/Task.h"
#include "game/mission/allies/IAllyCharacterBehaviour.h"

namespace Engine {
class Transform;
}

namespace Kelvo {

namespace Setup {
class AllyCharacterBarrelThrowingSetup;
}
class AlienTargeting;
class AllyCharacterMovementFollow;
class DamagingProjectile;
class TitanBehaviourIronSkinSetup;
class Zombie;
class ZombieSpawner;

/// The soldier of the iron-skin titan's fight: it fetches a barrel from one of the setup's spots, carries it in
/// its hand to a throwing spot, turns to the titan and lobs it onto it, again and again.
class AllyCharacterBarrelThrowingBehaviour : public Engine::Component, public IAllyCharacterBehaviour {
public:
    static constexpr float kPickUpDistance = 0.9f;
    static constexpr float kThrowSpotDistance = 0.1f;
    static constexpr float kSnapTime = 0.3f;
    static constexpr float kFlightTime = 1.5f;

    static void Describe(Engine::Type<AllyCharacterBarrelThrowingBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner);

    /// The titan's tuning reaches the barrel run through this.
    void LoadSetup(Engine::Ref<TitanBehaviourIronSkinSetup> setup);
    void Init(Engine::Ref<AllyCharacter> allyCharacter) override;
    void SetSquadSize(int /*squadSize*/) override {}
    void Stop() override;
    void RestartBehaviour() override;
    bool TargetReached(Engine::Vector3 target, float distance) const;
    /// The first boss among the enemies, or none.
    Engine::Ref<Zombie> FindBoss() const;
    /// Lobs the barrel so that it reaches the boss's centre, raised a little, after the flight time.
    void Throw(const Engine::Ref<DamagingProjectile>& barrel);

    void setup(Engine::Ref<Setup::AllyCharacterBarrelThrowingSetup> value) { m_Setup = std::move(value); }
    void handSnap(Engine::Ref<Engine::Transform> value) { m_HandSnap = std::move(value); }
    void alienTargeting(Engine::Ref<AlienTargeting> value) { m_AlienTargeting = std::move(value); }

private:
    Engine::Task<> Behaviour();
    Engine::Task<> WaitUntilReached(Engine::Vector3 target, float distance) const;
    Engine::Task<> SnapToHand(Engine::Ref<DamagingProjectile> barrel);
    Engine::Task<> TurnToBoss();

    Engine::Ref<Setup::AllyCharacterBarrelThrowingSetup> m_Setup;
    Engine::Ref<Engine::Transform> m_HandSnap;
    /// The bone of the soldier's model that stands for the hand when no hand is set.
    std::string m_HandBone = "Hand_R";
    Engine::Ref<AllyCharacter> m_AllyCharacter;
    Engine::Ref<AllyCharacterMovementFollow> m_Movement;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Routine m_Snapping;
};

}  // namespace Kelvo
