#pragma once
#include "game/mission/weapons/WeaponBase.h"
#include "game/mission/weapons/ammo/Bullet.h"
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"

namespace Kelvo {

/// A weapon that fires bullets from a bullet fire setup, each shot spread about the aim point.
class BulletWeaponBase : public WeaponBase {
public:
    static void Describe(Engine::Type<BulletWeaponBase>& type) {
        type.Name("Kelvo::BulletWeaponBase")
            .Base<WeaponBase>()
            .Field("weaponSetup", &BulletWeaponBase::weaponSetup)
            .Field("bulletPrefab", &BulletWeaponBase::bulletPrefab);
    }
    Engine::Ref<WeaponFireSetup> fireSetup() const override { return weaponSetup; }
    /// Also makes the scene's unnamed bullet pool from `bulletPrefab` when the scene has none.
    void Initialize() override;
    void fireSetup(Engine::Ref<WeaponFireSetup> setup) override;
    const Engine::Ref<WeaponFireSetupBullet>& bulletSetup() const { return weaponSetup; }

    /// The direction `aim` turned by two normal draws of deviation 1 - accuracy, times the angle in degrees,
    /// about the world x and then y axes.
    static Engine::Vector3 Spread(Engine::Vector3 aim, float accuracy, float angle);
    /// One normal draw by Box-Muller; the first uniform draw is kept off 0 so the logarithm stays finite.
    static float NormalDraw(float sigma);

    using WeaponBase::PrepareFire;

    /// The template's fire setup; a fresh weapon starts with the defaults.
    Engine::Ref<WeaponFireSetupBullet> weaponSetup = Engine::New<WeaponFireSetupBullet>();
    /// The bullet this weapon's shots rent, for scenes whose pools do not hold one yet.
    Engine::Ref<Bullet> bulletPrefab;

protected:
    int32_t FireBullet(Engine::Vector3 shotPosition, Engine::Ref<Engine::Component>& bullet) override;
    /// Rents the shot's bullet and fills its setup; no bullet when the pool gives none.
    virtual void PrepareFire(Engine::Ref<Bullet>& ammo, Engine::Ref<BulletSetup>& setup);
    using WeaponBase::FireBullet;
};

}  // namespace Kelvo
