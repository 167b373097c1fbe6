#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/mission/weapons/ammo/GrenadeBase.h"

namespace Kelvo {

class DestroyableObjectsTrigger;
class DumbFollow;
class MolotovFireController;
class Zombie;

/// A grenade thrown on an arc: it flies a sine arc over the planar way from the hand to the aim point, as high as
/// a throw at its setup's angle would rise and as fast as such a throw, and past the aim point it falls; it does
/// what its kind does where the arc meets something. It frees itself after a few seconds unless it was held or
/// its kind waits.
class Grenade : public GrenadeBase {
public:
    static void Describe(Engine::Type<Grenade>& type);
    /// Layers default, obstacle, ragdoll and destroyable.
    static constexpr uint32_t kDefaultHitLayer = 1342177537u;

    const std::vector<Engine::Ref<IGameEntity>>& Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                      Engine::Vector3 to, Engine::Ref<GrenadeBaseSetup> setup) override;
    /// Where it will be after the seconds, along its arc at its unscaled speed.
    Engine::Vector3 GetPositionAfter(float seconds) const override;
    /// The arc's height at its middle, of a throw at `throwSpeed` and `throwAngle` degrees.
    static float CurveHeight(float throwSpeed, float throwAngle);

protected:
    void Update() override;

private:
    /// The next point of the arc, or of the fall once it has passed the aim point.
    Engine::Vector3 NextPosition(float step);
    /// How far along the way the first thing in it lies that is neither the grenade's own body nor its thrower's.
    std::optional<float> HitDistance(Engine::Vector3 from, Engine::Vector3 direction, float length) const;

    uint32_t m_HitLayer = kDefaultHitLayer;
    bool m_Falling = false;
    Engine::Vector3 m_LastPosition{0};
    Engine::Vector3 m_FallDirection{0};
    float m_TotalDistance = 0;
    float m_ThrowSpeed = 0;
    float m_CurveHeight = 0;
    float m_FallCalculationTime = 0;
};

/// Goes off where it lands.
class ExplosiveGrenade : public Grenade {
public:
    static void Describe(Engine::Type<ExplosiveGrenade>& type);

protected:
    /// The blast deals the setup's explosive damage.
    void Setup(const GrenadeBaseSetup& setup) override;
};

/// Bursts where it lands and leaves its own burning patch there. The patch stays in the scene after the bottle
/// has gone back to its pool, and comes back under the bottle, put out, when the bottle is thrown again.
class Molotov : public ExplosiveGrenade {
public:
    static void Describe(Engine::Type<Molotov>& type);
    const std::vector<Engine::Ref<IGameEntity>>& Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                      Engine::Vector3 to, Engine::Ref<GrenadeBaseSetup> setup) override;

protected:
    void Explode() override;

private:
    /// Takes its patch back under itself, put out, at its own place.
    void ParkFire();

    Engine::Ref<MolotovFireController> m_Fire;
    float m_FireDamagePerSecond = 0;
    float m_FireDuration = 0;
    float m_FireRadius = 0;
};

/// The lure bomb: it lies beeping ever faster where it lands, draws the plain walkers in its volume to it, and
/// goes off after its setup's time.
class PipeBombGrenade : public Grenade {
public:
    static void Describe(Engine::Type<PipeBombGrenade>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds) { m_SoundsManager = std::move(sounds); }
    bool beeping() const { return m_Beeping; }
    /// No time-out: it lies until its blast.
    const std::vector<Engine::Ref<IGameEntity>>& Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                      Engine::Vector3 to, Engine::Ref<GrenadeBaseSetup> setup) override;

    /// How often the bomb looks for walkers to draw in.
    static constexpr float kLureTick = 0.2f;

protected:
    /// The blast deals the setup's explosive damage; the body cannot be shot down.
    void Setup(const GrenadeBaseSetup& setup) override;
    /// Landing arms it: the lure and the beeps start, and the blast follows.
    void Explode() override;
    /// Shot down on its way (were its body mortal), it lies armed where it is.
    void OnBodyDead() override;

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

    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_PipeBeep;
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
