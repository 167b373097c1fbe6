#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/behaviours/throwers/ThrowerBehaviourResources.h"
#include "game/mission/enemies/projectiles/DamagingProjectileSplittable.h"

namespace Kelvo {

class DamagingProjectile;
class DestroyableObject;
class KelvoPool;
class ThrowAnimationSupport;

/// An enemy that keeps its distance and throws: it wanders between points near the mission's route, stops,
/// faces the player, rips a projectile from the ground, holds it up a moment and throws it on an arc that lands
/// on the player after a fixed time. The projectile can be shot out of its hand.
class ThrowerZombieBehaviour : public ZombieBehaviour {
public:
    static void Describe(Engine::Type<ThrowerZombieBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<KelvoPool>> pool) { m_Pool = std::move(pool.value); }

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void Activate() override;
    void Deactivate() override;
    void OnStunStateChange(bool stunned) override;
    std::vector<Engine::Ref<ZombieBehaviourResources>> GetResources() const override;
    bool standsStillOnPurpose() const override { return true; }

    bool isThrowerActive() const { return m_IsActive; }
    const Engine::Ref<DamagingProjectile>& heldProjectile() const { return m_ProjectileInstance; }
    double lastThrowTime() const { return m_LastThrowTime; }

    /// Each throw, a drop from a lost arm too.
    Engine::Event<const Engine::Ref<DamagingProjectile>&> ProjectileThrew;

    static constexpr const char* kStart = "Start";
    static constexpr const char* kRepositioning = "Repositioning";
    static constexpr const char* kPreparing = "Preparing";
    static constexpr const char* kThrowing = "Throwing";
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kLiftedThrow = "LiftedThrow";

protected:
    /// A picked-up projectile is about to be thrown.
    virtual void OnProjectileInstantiated(const Engine::Ref<DamagingProjectile>& /*projectile*/) {}
    /// The next point to wander to.
    virtual Engine::Vector3 GetDestinationPosition();
    virtual Engine::Ref<DamagingProjectile> RentProjectile() = 0;
    virtual const ThrowBehaviourSetup& throwSetup() const = 0;

    Engine::Ref<ThrowerBehaviourResources> m_Resources;
    Engine::Ref<KelvoPool> m_Pool;

private:
    Engine::Task<> StartState();
    Engine::Task<> Repositioning();
    Engine::Task<> Preparing();
    Engine::Task<> Throwing();
    Engine::Task<> IdleState();
    Engine::Task<> LiftedThrow();
    Engine::Task<> LookAtTarget();
    /// Walks until near the point, or until it can go no nearer.
    Engine::Task<> WalkTo(Engine::Vector3 point);
    bool Arrived(Engine::Vector3 point) const;
    Engine::Task<> AllowThrowAfter(float delay);
    Engine::Task<> HoldInHand();
    State StateOf(const char* name);
    void SwitchTo(const char* name) { SwitchState(StateOf(name)); }
    void TakeProjectile();
    void PlaceInHand() const;
    void Launch();
    void DropHeldProjectile();
    bool RightArmDetached() const;
    bool HeldProjectileAlive() const;
    Engine::Ref<DestroyableObject> AttackTarget() const;

    float m_ProjectileRadius = 1;
    float m_ProjectileTime = 1.5f;
    float m_TargetHeightOffset = 0.5f;
    float m_ThrowRotationSpeed = 5;
    float m_WanderRadius = 4;
    Engine::Vector2 m_HoldBeforeThrow{0, 0};
    Engine::Ref<ThrowAnimationSupport> m_ThrowAnimation;
    const char* m_RoutineBeforeStun = nullptr;
    Engine::Ref<DamagingProjectile> m_ProjectileInstance;
    bool m_IsActive = false;
    Engine::Vector3 m_DestinationSearchCenter{0};
    double m_LastThrowTime = 0;
    Engine::Routine m_HoldRoutine;
};

/// The thrower of one projectile kind with one setup.
template <class TProjectile, class TSetup, class TResources>
class ThrowerZombieBehaviourOf : public ThrowerZombieBehaviour, public TSetup {
protected:
    const ThrowBehaviourSetup& throwSetup() const override { return *this; }
    Engine::Ref<DamagingProjectile> RentProjectile() override {
        auto resources = m_Resources.template As<TResources>();
        return resources && m_Pool ? resources->template RentProjectile<TProjectile>(*m_Pool) : nullptr;
    }
};

/// Throws rocks that break apart when shot.
class RockThrowBehaviour
    : public ThrowerZombieBehaviourOf<DamagingProjectileSplittable, ThrowBehaviourSetup, ThrowerBehaviourResources> {
public:
    static void Describe(Engine::Type<RockThrowBehaviour>& type);
};

/// Throws burning bottles; each leaves a patch of fire as strong as the thrower hits.
class MolotovThrowBehaviour : public ThrowerZombieBehaviourOf<DamagingProjectileMolotov, MolotovThrowBehaviourSetup,
                                                              ThrowerBehaviourResources> {
public:
    static void Describe(Engine::Type<MolotovThrowBehaviour>& type);

protected:
    void OnProjectileInstantiated(const Engine::Ref<DamagingProjectile>& projectile) override;
};

}  // namespace Kelvo
