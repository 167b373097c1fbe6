#pragma once
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/world/physics/Physics.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/weapons/ammo/BulletSetup.h"
#include "game/mission/weapons/ammo/BulletTrail.h"
#include "game/mission/weapons/ammo/IAmmo.h"

namespace Kelvo {

class AmmoSetup;
class BulletTrail;
class DestroyableObject;
class DestroyablePart;
class Glass;
class IGameEntity;
class IWeapon;
class ParticlesSystem;
class PooledParticle;

/// A hit-scan shot: one ray of 500 m resolved when fired, each body on it damaged once (upgraded at most once to a
/// head hit), the damage landing when the bullet would arrive; the visible bullet and its tracer then play the
/// flight and the bullet goes back to its pool.
class Bullet : public Engine::Component, public IAmmo, public Tarnwick::Core::IPooledObject {
public:
    static void Describe(Engine::Type<Bullet>& type) {
        type.Name("Kelvo::Bullet")
            .Base<Engine::Component>()
            .Interface<IAmmo>()
            .Interface<Tarnwick::Core::IPooledObject>()
            .Field("enviromentHitParticle", &Bullet::m_EnviromentHitParticle)
            .Field("shellMesh", &Bullet::m_ShellMesh)
            .Field("bulletTrail", &Bullet::m_BulletTrail);
    }
    static constexpr float KILL_ALL_DAMAGE = 3.4028235e38f;
    /// The destroyable layer alone.
    static constexpr int32_t kKillAllMask = 1073741824;

    void Construct(Engine::Ref<ParticlesSystem> particlesSystem) { m_ParticlesSystem = std::move(particlesSystem); }

    /// Fires from `from` towards `to` (the distance to `to` does not limit the shot); gives the entities the shot
    /// kills, in a list that the next shot reuses.
    const std::vector<Engine::Ref<IGameEntity>>& Fire(const Engine::Ref<IWeapon>& weapon, Engine::Vector3 from,
                                                      Engine::Vector3 to, const Engine::Ref<BulletSetup>& setup);
    /// A scripted shot that kills everything on the destroyable layer along its ray, up to the first immortal body.
    void FireAndKill(Engine::Vector3 from, Engine::Vector3 to);
    void IncreaseLiveTime(float seconds) { m_Lifetime += seconds; }

    bool hasVisibleShell() const override;
    void hasVisibleShell(bool value) override;
    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }

    float timeToImpact() const { return m_TimeToImpact; }
    float speed() const { return m_BulletSpeed; }
    float lifetime() const { return m_Lifetime; }
    const Engine::Ref<BulletSetup>& ammoSetup() const { return m_AmmoSetup; }

    /// True for a hit on the glass layer; `glass` is its pane, empty when the object has none.
    static bool TryGetGlass(const Engine::PhysicsHit& hit, Engine::Ref<Glass>& glass);
    static bool TryGetHittedObjectInfo(const Engine::PhysicsHit& hit, Engine::Ref<DestroyableObject>& body,
                                       Engine::Ref<DestroyablePart>& part, bool& isHead);
    /// The damage one ray deals to the body it struck: pushed along the ray, landing when a shot of `speed` would
    /// reach the hit.
    static DamageInfo HitRecord(float damage, int32_t type, const Engine::PhysicsHit& hit,
                                const Engine::Vector3& direction, const AmmoSetup& setup,
                                const Engine::Ref<DestroyablePart>& part, const Engine::Ref<IWeapon>& weapon, bool head,
                                float speed);
    /// Puffs the environment particle where a ray met a wall, facing out of it.
    static void ShowEnvironmentHit(ParticlesSystem* particles, const Engine::Ref<PooledParticle>& particle,
                                   const Engine::PhysicsHit& hit, const Engine::Vector3& direction);

private:
    void Update() override;
    void GoBack();

    Engine::Ref<PooledParticle> m_EnviromentHitParticle;
    Engine::Ref<Engine::Component> m_ShellMesh;
    Engine::Ref<BulletTrail> m_BulletTrail;
    float m_BulletSpeed = 80;
    float m_Lifetime = 0;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    float m_TimeToImpact = 0;
    Engine::Ref<BulletSetup> m_AmmoSetup;
    bool m_ShellVisible = true;
};

}  // namespace Kelvo
