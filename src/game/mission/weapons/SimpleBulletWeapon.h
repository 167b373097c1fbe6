#pragma once
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/effects/MuzzleFlash.h"

namespace Kelvo {

class MuzzleFlash;
class ParticlesSystem;

/// A bullet weapon with a muzzle flash and the bullet drawn in the colour of its element.
class SimpleBulletWeapon : public BulletWeaponBase {
public:
    static void Describe(Engine::Type<SimpleBulletWeapon>& type);
    void Construct(Engine::Ref<ParticlesSystem> particlesSystem) { m_ParticlesSystem = std::move(particlesSystem); }

    /// Made on the first read from the template, at the projectile spawn point.
    Engine::Ref<MuzzleFlash> muzzleFlash();
    const Engine::Ref<Engine::Transform>& muzzleFlashSpawnPoint() const { return m_MuzzleFlashSpawnPoint; }
    /// The pooled particle name of the element's bullet.
    static std::string ElementBulletName(ElementType element, WeaponType weaponType);

    /// Places the flash at the muzzle and fires it.
    void ShowMuzzleFlash();

    Engine::Ref<MuzzleFlash> muzzleFlashPrefab;
    Engine::Vector3 muzzleFlashScale{1, 1, 1};

protected:
    void Fire() override;
    int32_t FireBullet(Engine::Vector3 shotPosition, Engine::Ref<Engine::Component>& bullet) override;
    using BulletWeaponBase::FireBullet;

    Engine::Ref<Engine::Transform> m_MuzzleFlashSpawnPoint;
    bool m_ShowElementBulletParticle = true;
    Engine::Ref<MuzzleFlash> m_MuzzleFlash;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
};

}  // namespace Kelvo
