#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/runtime/IKelvoPooledObject.h"
#include "game/mission/weapons/ammo/IAmmo.h"
#include "game/mission/weapons/ammo/MissileSetup.h"

namespace Engine {
class Collider;
class GameObject;
class SceneParticles;
class SceneTrailRenderer;
}  // namespace Engine
namespace Tarnwick::Core {
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DamageExplosion;
class DestroyableObject;
class IWeapon;
class ParticlesSystem;

/// A guided missile: it climbs off its launch point, curves down onto a point or a moving target and goes off on
/// the first solid thing it touches. Freed, it raises `completed`, hides and goes back to its pool 5 s later, so
/// that its smoke can fade. Abilities, turrets and drones rent it from the scene's pool.
class Missile : public Engine::Component, public IAmmo, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<Missile>& type);
    void Construct(Engine::Ref<ParticlesSystem> particles, Engine::Ref<Tarnwick::Core::SoundsManager> sounds);

    /// A missile that has flown this long frees itself without going off.
    static constexpr float kMaxFlight = 10.0f;
    /// Seconds a freed missile stays hidden before it goes back to its pool.
    static constexpr float kReturnDelay = 5.0f;
    /// What a missile touches: the ground, obstacles, glass and destroyable objects.
    static constexpr uint32_t kContactMask = 0x44000101u;
    /// What the climb is tested against: the ground and obstacles.
    static constexpr uint32_t kClimbMask = 257u;
    static constexpr float kStartSlope = 0.5f;
    static constexpr float kLeastSlope = 0.1f;

    /// Flies from `from` at the point `to`, facing it.
    void Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to, Engine::Ref<MissileSetup> setup);
    /// Flies from the position at the target's centre, following it while it lives; as it faces now.
    void FireAimed(Engine::Ref<IWeapon> weapon, Engine::Vector3 position, Engine::Ref<DestroyableObject> target,
                   Engine::Ref<MissileSetup> setup);
    /// Flies from the position at a fixed point, as it faces now.
    void MissileFireToLocation(Engine::Ref<IWeapon> weapon, Engine::Vector3 position, Engine::Vector3 targetPosition,
                               Engine::Ref<MissileSetup> setup);

    /// The smoke's start size and its particles a metre, as multipliers; the next launch resets both.
    void ModifySmokeTrailSize(float multiplier);
    void ModifySmokeTrailRate(float multiplier);
    /// The trail in the colour, fading to white at its end.
    void ModifyTrailColor(Engine::Color color);

    /// The climb's slope factor the first launch test leaves: halved for each test ray that meets an obstacle.
    static float ClimbSlope(const std::function<bool(float slope)>& blocked);
    /// The heading at the fraction `f` of the planar way to the aim: the way straight at it, lifted by the slope
    /// while it is still ahead.
    static Engine::Vector3 Heading(Engine::Vector3 towardsAim, float f, float slope);

    bool hasVisibleShell() const override { return m_HasVisibleShell; }
    void hasVisibleShell(bool value) override { m_HasVisibleShell = value; }
    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override;

    /// Raised once a flight, when the missile frees itself; its watchers are let go then.
    Engine::Event<Missile*> completed;
    /// A further test a touched collider must pass to set the missile off; none lets every solid one.
    std::function<bool(const Engine::Collider&)> triggerFilter;
    /// Rates of the blast for the source's own side and for the other.
    float playerDamageRate = 1;
    float alienDamageRate = 1;

    bool flying() const { return m_Flying && !m_ToBeFreed; }
    bool toBeFreed() const { return m_ToBeFreed; }
    float liveTime() const { return m_LiveTime; }
    float flySlopeFactor() const { return m_FlySlopeFactor; }
    Engine::Vector3 targetPosition() const { return m_TargetPos; }
    const Engine::Ref<MissileSetup>& setup() const { return m_Setup; }
    const Engine::Ref<Engine::SceneParticles>& smokeTrail() const;

private:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Launch(Engine::Vector3 position, Engine::Ref<MissileSetup> setup);
    Engine::Task<> ShowAfterFirstStep();
    void Step(float step);
    bool Detonates(const Engine::Collider& collider) const;
    /// A pane it touches breaks along its flight, whether or not it detonates there.
    static void BreakGlass(const Engine::Collider& collider, Engine::Vector3 velocity);
    void Explode(Engine::Vector3 at);
    void Free();
    Engine::Task<> ReturnLater();
    void ShowModel(bool shown);
    void ReadSmokeDefaults();
    bool TargetStillValid() const;

    Engine::Ref<DamageExplosion> m_Explosion;
    Engine::Ref<Engine::SceneTrailRenderer> m_Trail;
    Engine::Ref<Engine::SceneParticles> m_FireFlash;
    Engine::Ref<Engine::SceneParticles> m_SmokeTrail;
    Engine::Ref<Engine::GameObject> m_MissilePrototype;
    Engine::Ref<Engine::Collider> m_Collider;
    Engine::Ref<ParticlesSystem> m_ParticleSystem;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    Engine::Ref<IWeapon> m_Weapon;
    Engine::Ref<MissileSetup> m_Setup;
    Engine::Ref<DestroyableObject> m_FireTarget;
    uint32_t m_FireTargetLife = 0;
    Engine::Color m_TrailStart{1, 1, 1, 1}, m_TrailEnd{1, 1, 1, 1};
    float m_SmokeTrailDefaultSize = 1;
    float m_SmokeTrailEmisDistRateMultiplier = 1;
    bool m_SmokeDefaultsRead = false;
    bool m_SmokeColorOverLifetime = false;
    float m_FlySlopeFactor = kStartSlope;
    float m_LiveTime = 0;
    Engine::Vector3 m_From{0}, m_TargetPos{0}, m_TargetOffset{0};
    float m_FlightRotation = 0;
    bool m_Flying = false;
    bool m_ToBeFreed = false;
    bool m_HasVisibleShell = true;
};

}  // namespace Kelvo
