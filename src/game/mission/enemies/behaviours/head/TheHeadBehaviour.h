#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "game/mission/enemies/behaviours/SelfDestruction.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"

namespace Engine {
struct Collision;
}

namespace Kelvo {

class AttackTarget;
class CollisionTrigger;
class DamageExplosion;
class IGameEntity;
class IKillableEntity;
class ParticlesSystem;
class TheHeadAnimator;
class ZombieMovementFlying;
class ZombieSounds;

/// The head's tuning: how it flies in, how long it hovers before it blows itself up, and its two blasts.
class TheHeadBehaviourSetup : public BehaviourSetup, public SelfDestruction {
public:
    static void Describe(Engine::Type<TheHeadBehaviourSetup>& type);
    float arrivalSpeedMod = 2;
    float acceleration = 4;
    float minExplodeTime = 1;
    float maxExplodeTime = 2;
};

/// A flying head: it rises after it spawns, flies to a point beside the player's first attack point, hovers
/// there blinking red and shaking, and blows itself up. Shot down, it explodes where its falling body first
/// strikes something, sparing its own side less.
class TheHeadBehaviour : public ZombieBehaviourOf<TheHeadBehaviourSetup> {
public:
    static void Describe(Engine::Type<TheHeadBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<ParticlesSystem>> particles);
    ~TheHeadBehaviour() override;

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Activate() override;
    void Update() override;

    bool usesFlyingNavMesh() const { return m_UseFlyingNavMesh; }
    const Engine::Vector3& targetPosition() const { return m_TargetPosition; }
    const Engine::Ref<DamageExplosion>& explosive() const { return m_Explosive; }
    /// Blows up at the place: the self-destruction (`suicide`) or the shot-down body's strike.
    void Explode(bool suicide, Engine::Vector3 position);

    static constexpr const char* kAfterSpawn = "AfterSpawn";
    static constexpr const char* kNavigation = "Navigation";

private:
    Engine::Task<> AfterSpawn();
    Engine::Task<> FlyUp();
    Engine::Task<> Navigation();
    Engine::Task<> NavigationRoutine(bool fly);
    Engine::Vector3 FindAttackPosition(bool fly);
    Engine::Quaternion LookingAt(Engine::Vector3 point) const;
    Engine::Vector3 AttackTargetPosition() const;
    void DoAttack();
    void OnZombieDied(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage);
    void OnRagdollCollision(const Engine::Collision& collision);
    void Unsubscribe();

    Engine::Ref<TheHeadAnimator> m_TheHeadAnimator;
    Engine::Ref<AttackTarget> m_AttackTarget;
    Engine::Ref<ZombieMovementFlying> m_FlyMovement;
    Engine::Vector3 m_TargetPosition{0};
    Engine::Ref<ZombieSounds> m_ZombieSounds;
    Engine::Weak<CollisionTrigger> m_CollisionTrigger;
    Engine::Ref<ParticlesSystem> m_Particles;
    Engine::Ref<DamageExplosion> m_Explosive;
    bool m_UseFlyingNavMesh = false;
};

}  // namespace Kelvo
