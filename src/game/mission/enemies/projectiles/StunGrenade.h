#pragma once
#include "game/mission/enemies/projectiles/DamagingProjectile.h"

namespace Kelvo {

class DamageExplosion;
class IWeapon;

/// How a thrown stun grenade flies and what its blast does.
struct StunGrenadeSetup {
    float damage = 0;
    float explosionRadius = 4;
    float throwSpeed = 1;
    bool calculateThrowSpeedByThrowAngle = true;
    float health = 100;
    /// Launch elevation, degrees.
    float throwAngle = 20;
    float stunDuration = 2;
};

/// The aimed stun grenade's setup: it reaches the target after a fixed time under its own gravity.
struct StunTargetedGrenadeSetup {
    float damage = 0;
    float explosionRadius = 4;
    float throwSpeed = 1;
    bool calculateThrowSpeedByThrowAngle = true;
    float health = 100;
    float grenadeGravity = -9;
    float timeToReachTarget = 2;
    float targetHeightOffset = 0.5f;
    float stunDuration = 2;
};

/// A grenade an enemy holds up and lobs at the player. It can be shot in the hand or in the air; wherever it goes
/// off, its blast hurts what stands near and stuns the player when he is within its reach. A grenade whose holder
/// dies before the throw goes off in the dead hand.
class StunGrenade : public DamagingProjectile {
public:
    static void Describe(Engine::Type<StunGrenade>& type);

    /// Sits at the place, owned by the holder, until it is fired or the holder dies.
    void HoldBy(Engine::Ref<IGameEntity> holder, Engine::Ref<Engine::Transform> place);
    /// Lobs it at its elevation from `from` onto `to`.
    void Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to, const StunGrenadeSetup& setup);
    using DamagingProjectile::Fire;
    void Reset() override;
    void OnReturned() override;

    bool isExploded() const { return m_IsExploded; }
    bool isHeld() const { return static_cast<bool>(m_Holder); }
    float stunDuration() const { return m_StunDuration; }
    float explosionRadius() const { return m_ExplosionRadius; }

protected:
    /// Launches it with the velocity and the blast's numbers, from where it is held.
    void Launch(Engine::Ref<IWeapon> weapon, Engine::Vector3 velocity, float damage, float radius, float stun,
                float health);
    void DoDamage(const Engine::Ref<Engine::Collider>& collider, Engine::Vector3 impactPoint,
                  Engine::Ref<DestroyablePart> part) override;
    void OnDeath() override;

private:
    void LateUpdate() override;
    void Explode();
    void StunPlayerInReach() const;
    void LetGo();

    Engine::Ref<DamageExplosion> m_Explosion;
    Engine::Ref<IGameEntity> m_Holder;
    Engine::Ref<Engine::Transform> m_HoldPlace;
    Engine::Ref<IWeapon> m_Weapon;
    float m_ExplosionRadius = 4;
    float m_StunDuration = 2;
    bool m_IsExploded = false;
};

/// The aimed form: it reaches its target after the setup's time, whatever the distance.
class StunTargetedGrenade : public StunGrenade {
public:
    static void Describe(Engine::Type<StunTargetedGrenade>& type);
    void Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to,
              const StunTargetedGrenadeSetup& setup);
    using StunGrenade::Fire;
    /// The launch velocity that lands on `to` after `time` under the (negative) gravity.
    static Engine::Vector3 LaunchVelocity(Engine::Vector3 from, Engine::Vector3 to, float gravity, float time);
};

}  // namespace Kelvo
