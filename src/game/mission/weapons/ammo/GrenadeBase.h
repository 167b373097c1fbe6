#pragma once
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/IProjectile.h"
#include "game/mission/runtime/IKelvoPooledObject.h"
#include "game/mission/weapons/ammo/GrenadeSettings.h"
#include "game/mission/weapons/ammo/GrenadeSetups.h"
#include "game/mission/weapons/ammo/IAmmo.h"

namespace Engine {
class Collider;
class SceneTrailRenderer;
}  // namespace Engine

namespace Tarnwick::Core {
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class Explosion;
class DestroyableObject;
class IWeapon;
class ZombieSpawner;

/// A grenade of any kind, whatever its flight. It can sit in a hand until it is thrown, and goes off there when
/// the hand's owner dies. Thrown, it is a combatant of its thrower's side, known to the spawner, so that the other
/// side's shooters can lead it and shoot it down. Once it has gone off it is hidden, and goes back to its pool a
/// few seconds later.
class GrenadeBase : public Engine::Component, public IAmmo, public IProjectile, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<GrenadeBase>& type);
    void Construct(Engine::Optional<Engine::Ref<Tarnwick::Core::SoundsManager>> sounds,
                   Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                   Engine::Optional<Engine::Ref<GrenadeSettings>> settings);
    /// A grenade that was not held frees itself this long after it was enabled.
    static constexpr float kLiveTime = 4;
    /// A freed grenade stays hidden this long before it goes back to its pool.
    static constexpr float kReturnDelay = 3;

    /// Launches it from `from` towards `to`; the weapon carries the thrower as its owner. A grenade reports no
    /// kills to the weapon: the list it gives is always empty.
    virtual const std::vector<Engine::Ref<IGameEntity>>& Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                              Engine::Vector3 to, Engine::Ref<GrenadeBaseSetup> setup);
    /// Puts it in the entity's hand at the place until it is thrown; it goes off there if the entity dies.
    void HoldBy(Engine::Ref<IGameEntity> entity, Engine::Ref<Engine::Transform> fixedHoldPlace);
    /// Lets go of the one holding it.
    void Release();

    bool hasVisibleShell() const override { return m_HasVisibleShell; }
    void hasVisibleShell(bool value) override { m_HasVisibleShell = value; }
    bool isLaunched() const override { return m_IsLaunched; }
    bool isExploded() const { return m_IsExploded; }
    bool isHeld() const { return m_IsInHold; }
    Engine::Ref<DestroyableObject> destroyableObject() const override { return m_DestroyableObject; }
    GameFaction gameFaction() const override { return m_GameFaction; }
    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override;
    void OnReturned() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Registers it with the spawner and hands the setup's blast to the explosion; each flight calls it at launch,
    /// and each kind adds what its setup carries.
    virtual void Setup(const GrenadeBaseSetup& setup);
    /// Goes off, once in a life.
    virtual void Explode();
    /// The blast, credited to the thrower, in the thrower's element or else the setup's; then it is freed.
    void Blast();
    /// Hides it and sends it back to its pool a little later.
    void Free();
    void ShowModel(bool shown);
    void SetTrailEmitting(bool emitting);
    void SetOwner(Engine::Ref<IGameEntity> owner);
    /// The side's factor on the flight speed; 1 for a grenade that nobody threw.
    float SpeedScale() const;
    /// Whether a collider in its way is its own body or its thrower's.
    bool IsOwnOrThrowers(const Engine::Collider& collider) const;
    /// Its body died (it was shot down): the kinds that react to that override it.
    virtual void OnBodyDead() {}

    friend class StunBlast;

    Engine::Ref<Explosion> m_Explosive;
    Engine::Ref<Engine::SceneTrailRenderer> m_Trail;
    /// What shows of it, hidden once it is done.
    Engine::Ref<Engine::GameObject> m_Renderer;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_ThrowSound;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    Engine::Vector3 m_StartPosition{0};
    Engine::Vector3 m_TargetPosition{0};
    float m_LiveTime = kLiveTime;
    bool m_IsInHold = false;
    Engine::Ref<Engine::Transform> m_FixedHoldPlace;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    Engine::Ref<IGameEntity> m_Owner;
    Engine::Ref<IWeapon> m_Weapon;
    Engine::Ref<GrenadeBaseSetup> m_Setup;
    bool m_IsLaunched = false;
    bool m_IsExploded = false;
    bool m_Freed = false;
    Engine::Ref<GrenadeSettings> m_GrenadeSettings;

private:
    /// The smoke line starts a frame after the grenade shows, so that it does not streak from where it was.
    Engine::Task<> StartTrail();
    Engine::Task<> ReturnLater();
    void OnHolderDead(const Engine::Ref<DestroyableObject>& holder, const DamageInfo& damage);
    void OnOwnBodyDead(const Engine::Ref<DestroyableObject>& body, const DamageInfo& damage);

    bool m_HasVisibleShell = false;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    GameFaction m_GameFaction = GameFaction::None;
    Engine::Ref<DestroyableObject> m_Holder;
};

/// How fast and how far a throw goes.
class GrenadeUtility {
public:
    /// The launch speed that carries a throw at the setup's angle from `start` to `end`, or the setup's own speed
    /// when it is not computed; with the distance between them.
    static std::pair<float, float> CalculateThrow(Engine::Vector3 start, Engine::Vector3 end,
                                                  const GrenadeSetup& setup);
    /// The strength of the physics world's pull.
    static float Gravity();
};

}  // namespace Kelvo
