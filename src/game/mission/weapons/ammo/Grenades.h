#pragma once
#include <utility>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/runtime/IKelvoPooledObject.h"
#include "game/mission/weapons/ammo/GrenadeSettings.h"
#include "game/mission/weapons/ammo/ThrownSetups.h"

namespace Engine {
class SceneTrailRenderer;
}  // namespace Engine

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

/// A thrown grenade. It flies a sine arc over the planar way from the hand to the aim point, as high as a throw
/// at its setup's angle would rise and as fast as such a throw, and past the aim point it falls; it does what its
/// kind does where the arc meets something. It frees itself after a few seconds unless its kind waits, and goes
/// back to its pool hidden a while after.
class Grenade : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<Grenade>& type);
    void Construct(Engine::Optional<Engine::Ref<GrenadeSettings>> settings,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds);
    /// Layers default, obstacle, ragdoll and destroyable.
    static constexpr uint32_t kDefaultHitLayer = 1342177537u;
    /// A grenade that was not held frees itself this long after it was enabled.
    static constexpr float kLiveTime = 4;
    /// A freed grenade stays hidden this long before it goes back to its pool.
    static constexpr float kReturnDelay = 3;

    /// Throws it from `from` towards `to`; the weapon carries the thrower as its owner.
    virtual void Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to,
                      Engine::Ref<ExplosiveGrenadeSetup> setup);
    /// Where it will be after the seconds, along its arc at its unscaled speed.
    Engine::Vector3 GetPositionAfter(float seconds) const;

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override;
    void OnReturned() override {}
    bool isLaunched() const { return m_IsLaunched; }
    bool isExploded() const { return m_IsExploded; }
    GameFaction gameFaction() const { return m_GameFaction; }
    /// The arc's height at its middle, of a throw at `throwSpeed` and `throwAngle` degrees.
    static float CurveHeight(float throwSpeed, float throwAngle);

protected:
    /// What its kind does where it lands or is set off.
    virtual void Explode();
    /// The blast of the setup's explosive damage, credited to the thrower.
    void Detonate(float damage);
    /// Hides it and sends it back to its pool a little later.
    void Free();
    void ShowModel(bool shown);
    void SetTrailEmitting(bool emitting);
    Engine::Ref<IWeapon> m_Weapon;
    Engine::Ref<IGameEntity> m_Owner;
    Engine::Ref<ExplosiveGrenadeSetup> m_Setup;
    Engine::Ref<DamageExplosion> m_Explosion;
    /// What shows of it, hidden once it is done.
    Engine::Ref<Engine::GameObject> m_Model;
    float m_LiveTime = kLiveTime;
    bool m_IsExploded = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    /// The smoke line starts a frame after the grenade shows, so that it does not streak from where it was.
    Engine::Task<> StartTrail();
    /// The next point of the arc, or of the fall once it has passed the aim point.
    Engine::Vector3 NextPosition(float step);
    Engine::Task<> ReturnLater();

    Engine::Ref<GrenadeSettings> m_GrenadeSettings;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ThrowSound;
    Engine::Ref<Engine::SceneTrailRenderer> m_Trail;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    uint32_t m_HitLayer = kDefaultHitLayer;
    Engine::Vector3 m_StartPosition{0};
    Engine::Vector3 m_TargetPosition{0};
    Engine::Vector3 m_LastPosition{0};
    Engine::Vector3 m_FallDirection{0};
    float m_TotalDistance = 0;
    float m_ThrowSpeed = 0;
    float m_CurveHeight = 0;
    float m_FallCalculationTime = 0;
    bool m_Falling = false;
    bool m_IsLaunched = false;
    bool m_Freed = false;
    GameFaction m_GameFaction = GameFaction::None;
};

/// How fast and how far a throw goes.
class GrenadeUtility {
public:
    /// The launch speed that carries a throw at the setup's angle from `start` to `end`, or the setup's own speed
    /// when it is not computed; with the distance between them.
    static std::pair<float, float> CalculateThrow(Engine::Vector3 start, Engine::Vector3 end,
                                                  const ExplosiveGrenadeSetup& setup);
};

/// Goes off where it lands.
class ExplosiveGrenade : public Grenade {
public:
    static void Describe(Engine::Type<ExplosiveGrenade>& type);
};

/// Bursts where it lands and leaves a burning patch, rented from the scene's pool of its fire template.
class Molotov : public ExplosiveGrenade {
public:
    static void Describe(Engine::Type<Molotov>& type);
    void Construct(Engine::Ref<KelvoPool> pool) { m_KelvoPool = std::move(pool); }

protected:
    void Explode() override;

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
    /// No time-out: it lies until its blast.
    void Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to,
              Engine::Ref<ExplosiveGrenadeSetup> setup) override;

    /// How often the bomb looks for walkers to draw in.
    static constexpr float kLureTick = 0.2f;

protected:
    /// Landing arms it: the lure and the beeps start, and the blast follows.
    void Explode() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// The bomb grows to its size as it leaves the hand and spins in flight.
    void GrowAndSpin();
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
    Engine::Vector3 m_GrenadeStartScale{1};
    Engine::Tween m_GrenadeRotationTween;
    bool m_Beeping = false;
};

}  // namespace Kelvo
