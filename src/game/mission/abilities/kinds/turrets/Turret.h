#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/runtime/IKelvoPooledObject.h"

namespace Engine {
class SceneParticles;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class AlienTargeting;
class DestroyableObject;
class ParticlesSystem;
class PooledParticle;
class ShootingStrategies;
class ShootingStrategy;
class SimpleMissileWeapon;
class TurretPoint;
class WeaponBase;
class ZombieSpawner;

/// An automatic gun that an ability puts down for a while: it rises out of the ground, turns its upper body and
/// head to the best target in the cone before it, fires whenever it points at the aim point, and leaves with a
/// puff and a sound when its time is over. It cannot be hit and is never a target.
class Turret : public Engine::Component, public IGameEntity, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<Turret>& type);
    void Construct(Engine::Ref<ZombieSpawner> spawner, Engine::Ref<ParticlesSystem> particlesSystem,
                   Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager);

    /// How close the head must point to the aim point before it fires, degrees.
    static constexpr float kFireAngle = 5;
    /// How fast the body and head turn: the share of the way covered per second.
    static constexpr float kTurnSpeed = 8.5f;
    static constexpr float kRiseTime = 0.3f;

    Engine::Ref<DestroyableObject> destroyableObject() const override { return {}; }
    GameFaction gameFaction() const override { return GameFaction::Allies; }
    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override;

    /// Rises at the place, facing `fwd`, for `duration` game seconds; takes the point when given, and follows
    /// the parent when given.
    void Spawn(Engine::Vector3 placePos, Engine::Ref<TurretPoint> turretPoint, Engine::Vector3 fwd, float duration,
               Engine::Ref<Engine::Transform> newParent);
    virtual Engine::Ref<WeaponBase> weapon() const { return m_Weapon; }
    const Engine::Ref<DestroyableObject>& aimed() const { return m_Aimed; }
    const Engine::Ref<TurretPoint>& turretPoint() const { return m_TurretPoint; }
    float durationEndTime() const { return m_DurationEndTime; }

    /// The full width of the cone it looks for targets in, degrees.
    float maxAngle = 150;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    virtual void Retarget();
    virtual bool GetOptionalRetargetCondition();
    virtual void TryShoot();
    /// Where the shot's aim is measured from.
    virtual Engine::Vector3 MuzzleBase() const;
    /// Points the head within the fire angle of the aim point.
    bool HeadPointsAt(Engine::Vector3 aimPoint, Engine::Vector3 from) const;
    void RotateTowardsTarget();
    void DurationEnded();
    void FreePoint();
    bool NeedsRetarget();

    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    Engine::Ref<Engine::Transform> m_UpperBody;
    Engine::Ref<Engine::Transform> m_Head;
    bool m_ReverseRotation = false;
    Engine::Ref<WeaponBase> m_Weapon;
    Engine::Ref<PooledParticle> m_HideParticle;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_DestroySound;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<ShootingStrategies> m_ShootingStrategies;
    Engine::Ref<ShootingStrategy> m_ShootingStrategy;
    Engine::Ref<DestroyableObject> m_Aimed;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    float m_DurationEndTime = 0;
    Engine::Ref<TurretPoint> m_TurretPoint;
    Engine::Tween m_Rise;
    bool m_Spawned = false;
};

/// A turret that fires missiles after its target, visible or not, asking anew at most every 0.2 s.
class RocketTurret : public Turret {
public:
    static void Describe(Engine::Type<RocketTurret>& type);
    static constexpr float kRetargetPeriod = 0.2f;

    Engine::Ref<WeaponBase> weapon() const override;
    const Engine::Ref<SimpleMissileWeapon>& missileWeapon() const { return m_MissileWeapon; }
    void missileWeapon(Engine::Ref<SimpleMissileWeapon> weapon);

protected:
    void Awake() override;
    void Retarget() override;
    bool GetOptionalRetargetCondition() override;
    void TryShoot() override;
    Engine::Vector3 MuzzleBase() const override;

private:
    Engine::Ref<Engine::SceneParticles> m_MuzzleFlashVfx;
    Engine::Ref<SimpleMissileWeapon> m_MissileWeapon;
    float m_NextRetargetTime = 0;
};

}  // namespace Kelvo
