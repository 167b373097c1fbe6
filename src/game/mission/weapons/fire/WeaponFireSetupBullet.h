#pragma once
#include "engine/core/Ref.h"
#include "game/mission/weapons/ammo/BulletSetup.h"
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

/// The fire setup of a bullet weapon: its bullets' damage, visible speed and penetration.
class WeaponFireSetupBullet : public WeaponFireSetup {
public:
    static void Describe(Engine::Type<WeaponFireSetupBullet>& type) {
        type.Name("Kelvo::WeaponFireSetupBullet")
            .Base<WeaponFireSetup>()
            .Field("bulletDamage", &WeaponFireSetupBullet::bulletDamage)
            .Field("bulletSpeed", &WeaponFireSetupBullet::bulletSpeed)
            .Field("penetratingBullets", &WeaponFireSetupBullet::penetratingBullets);
    }
    Engine::Ref<WeaponFireSetup> Clone() const override;
    float projectileSpeed() const override { return bulletSpeed; }
    void LoadWeaponSetup(const Engine::Ref<IMission>& mission, const Engine::Ref<Hero>& hero) override;
    void Scale(float scale) override { bulletDamage *= scale; }
    /// One shot's damage with the bonus fraction, whole-numbered with halves to even.
    float GetBulletDamage(float bonusMultiply) const;
    /// The setup of one shot.
    virtual Engine::Ref<BulletSetup> Setup(float bonus) const;

    float bulletDamage = 10;
    float bulletSpeed = 80;
    bool penetratingBullets = false;

protected:
    void FillSetup(BulletSetup& setup, float bonus) const;
};

}  // namespace Kelvo
