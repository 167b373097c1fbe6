#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/runtime/IKelvoPooledObject.h"
#include "game/mission/weapons/ammo/ThrownSetups.h"

namespace Tarnwick::Core {
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DamageExplosion;
class DestroyableObjectsTrigger;
class DumbFollow;
class FireController;
class IWeapon;
class KelvoPool;
class Zombie;

/// A thrown grenade: it flies a ballistic arc at its setup's elevation, with the launch speed that reaches the
/// aim point, and does what its kind does where it lands. It goes back to its pool when it is done.
class Grenade : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<Grenade>& type);
    static constexpr float kGravity = 9.81f;
    /// A grenade that meets nothing in this time gives up.
    static constexpr float kMaxFlight = 6.0f;

    void Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to,
              Engine::Ref<ExplosiveGrenadeSetup> setup);
    /// The launch velocity that puts a grenade from `from` on `to` at the elevation, in degrees.
    static Engine::Vector3 LaunchVelocity(Engine::Vector3 from, Engine::Vector3 to, float throwAngle, float throwSpeed);

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override { m_Weapon = {}; }
    bool flying() const { return m_Flying; }

protected:
    virtual void Landed(Engine::Vector3 at) = 0;
    void Detonate(Engine::Vector3 at, float damage);
    void Free();
    Engine::Ref<IWeapon> m_Weapon;
    Engine::Ref<ExplosiveGrenadeSetup> m_Setup;
    Engine::Ref<DamageExplosion> m_Explosion;

private:
    void Update() override;

    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    Engine::Vector3 m_Velocity{0};
    Engine::Vector3 m_Target{0};
    float m_FlightTime = 0;
    bool m_Flying = false;
};

/// Goes off where it lands.
class ExplosiveGrenade : public Grenade {
public:
    static void Describe(Engine::Type<ExplosiveGrenade>& type);

protected:
    void Landed(Engine::Vector3 at) override;
};

/// Bursts where it lands and leaves a burning patch, rented from the scene's pool of its fire template.
class Molotov : public ExplosiveGrenade {
public:
    static void Describe(Engine::Type<Molotov>& type);
    void Construct(Engine::Ref<KelvoPool> pool) { m_KelvoPool = std::move(pool); }

protected:
    void Landed(Engine::Vector3 at) override;

private:
    Engine::Ref<KelvoPool> m_KelvoPool;
    Engine::Ref<FireController> m_FireTemplate;
    std::string m_FirePoolName = "molotovFire";
};

/// The lure bomb: it lies beeping ever faster where it lands, draws the plain walkers in its volume to it, and
/// goes off after its setup's time.
class PipeBombGrenade : public Grenade {
public:
    static void Describe(Engine::Type<PipeBombGrenade>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds) { m_Sounds = std::move(sounds); }
    bool beeping() const { return m_Beeping; }

    /// How often the bomb looks for walkers to draw in.
    static constexpr float kLureTick = 0.2f;

protected:
    void Landed(Engine::Vector3 at) override;

private:
    void OnDisable() override;
    Engine::Task<> BeepAndExplode(Engine::Vector3 at);
    Engine::Task<> Lure(float fuse);
    void LureFromVolume();
    void ReleaseLured();

    /// An enemy sent to the bomb, with the very task it was given: a pooled enemy back in a later life, or one
    /// that has gone on to another task, is not the bomb's to stop.
    struct Lured {
        Engine::Ref<Zombie> zombie;
        Engine::Ref<DumbFollow> task;
        bool StillFollows() const;
    };

    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_BeepSound;
    Engine::Ref<Engine::GameObject> m_BeepLight;
    /// Shows from the landing to the blast.
    Engine::Ref<Engine::GameObject> m_ArmedEffect;
    Engine::Ref<DestroyableObjectsTrigger> m_DestroyableObjectsTrigger;
    std::vector<Lured> m_DetectedZombies;
    bool m_Beeping = false;
};

}  // namespace Kelvo
