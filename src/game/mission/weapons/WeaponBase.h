#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "framework/core/sound/SoundEntry.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/IWeapon.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class SoundsManager;
}

namespace Kelvo {

class DestroyableObject;
class IAmmo;
class KelvoPool;
class TimeScaler;
class WeaponFireSetup;

/// The weapon object: it owns a private copy of its fire setup, turns an aim point into a shot, and tells
/// everyone that it fired, reloaded or killed.
class WeaponBase : public Engine::Component, public IWeapon {
public:
    using HitTable = Engine::OrderedMap<Engine::Ref<DestroyableObject>, DamageInfo>;

    static void Describe(Engine::Type<WeaponBase>& type);
    void Construct(Engine::Ref<KelvoPool> pools, Engine::Ref<Tarnwick::Core::SoundsManager> soundsManager,
                   Engine::Ref<TimeScaler> timeScaler);

    Engine::Ref<IGameEntity> owner() const override { return m_Owner; }
    void owner(Engine::Ref<IGameEntity> value) override { m_Owner = std::move(value); }
    virtual Engine::Ref<WeaponFireSetup> fireSetup() const = 0;
    /// Fails with an invalid-cast error for a setup of another kind.
    virtual void fireSetup(Engine::Ref<WeaponFireSetup> setup) = 0;
    /// Audio, and the private copy of the fire setup with a full magazine; once, before the hero's values load.
    virtual void Initialize();
    /// Tells that it fired at the point a metre ahead, without ammunition.
    virtual void FakeFire();

    /// Stores the aim point and bonus and fires when the fire setup allows; true when a shot left.
    bool TryFire(Engine::Vector3 aimPoint, float bonusDamage);
    void UpdateAiming(Engine::Vector3 aimPoint, float bonusDamage);
    void PrepareFire();
    void Retarget() { PrepareFire(); }
    void Retarget(float delay);
    /// Fires one shot at the target at once, without asking the fire setup first.
    void FireInstantly(Engine::Vector3 target);
    void InstantReload(bool perfectSpeedupReload) { InstantReloadAction.Raise(perfectSpeedupReload); }
    Engine::Task<> ReloadNow();
    void PrintStats() const;

    bool canFire() const;
    bool isReloading() const;
    int32_t remainingAmmo() const;
    const Engine::Ref<Engine::Transform>& projectileSpawnPoint() const { return m_ProjectileSpawnPoint; }
    void projectileSpawnPoint(Engine::Ref<Engine::Transform> point) { m_ProjectileSpawnPoint = std::move(point); }
    ElementType elementType() const { return m_ElementType; }
    void elementType(ElementType value) { m_ElementType = value; }
    float audioVolume() const { return m_AudioVolume; }
    void audioVolume(float value) { m_AudioVolume = value; }
    const Engine::Vector3& aimPosition() const { return m_AimPosition; }
    float dmgBonus() const { return m_DmgBonus; }

    Engine::Event<IAmmo*, const std::vector<Engine::Ref<IGameEntity>>&> KilledByBullet;
    Engine::Event<WeaponFireSetup*> ReloadingStarted;
    Engine::Event<WeaponFireSetup*> ReloadingContinue;
    Engine::Event<bool> InstantReloadAction;
    Engine::Event<WeaponBase*, Engine::Vector3> Fired;
    Engine::Event<const HitTable&> entitiesHit;

    Engine::Ref<Tarnwick::Core::SoundEntry> fireSound;
    Engine::Ref<Tarnwick::Core::SoundEntry> slowMotionFireSound;
    bool shootsVisibleShells = true;
    int32_t shotsFired = 0;
    int32_t enemyHits = 0;
    int32_t enemyHeadshots = 0;

protected:
    virtual void Fire();
    virtual void FireShot();
    /// The shot from the projectile spawn point; gives the number killed.
    virtual int32_t FireBullet();
    virtual int32_t FireBullet(Engine::Vector3 shotPosition, Engine::Ref<Engine::Component>& bullet) = 0;
    /// Sound, cartridge and the events after a shot.
    void AfterShot(int32_t killed);
    Engine::Vector3 SpawnPosition() const;
    void OnDestroy() override;

    Engine::Ref<Engine::Transform> m_ProjectileSpawnPoint;
    Engine::Ref<KelvoPool> m_Pools;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_SoundsManager;
    Engine::Ref<TimeScaler> m_TimeScaler;
    Engine::Vector3 m_AimPosition{0};
    float m_DmgBonus = 0;
    bool m_SpecialFireRunning = false;

private:
    void OnInstantReload(bool perfect);

    ElementType m_ElementType = ElementType::None;
    Engine::Ref<IGameEntity> m_Owner;
    float m_AudioVolume = 1;
};

}  // namespace Kelvo
