#pragma once
#include "game/mission/weapons/fire/WeaponFireSetupOf.h"

namespace Kelvo {

/// The fire setup of a bullet weapon whose shots carry a T: its bullets' damage, visible speed and penetration.
template <class T>
class WeaponFireSetupBulletBase : public WeaponFireSetupOf<T> {
public:
    float projectileSpeed() const override { return bulletSpeed; }
    Engine::Ref<T> Setup(float bonus) const override;

    float bulletDamage = 10;
    float bulletSpeed = 80;
    bool penetratingBullets = false;

protected:
    float& shotDamage() override { return bulletDamage; }
    float shotDamage() const override { return bulletDamage; }
    /// The bullet values of one shot, as every bullet kind fills them.
    void FillSetup(T& setup, float bonus) const;
    void CopyBulletValuesFrom(const WeaponFireSetupBulletBase& other);
};

}  // namespace Kelvo
