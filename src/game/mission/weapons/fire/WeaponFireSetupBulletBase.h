#pragma once
#include "game/mission/weapons/fire/WeaponFireSetupOf.h"

namespace Kelvo {

/// The fire setup of a bullet weapon whose shots carry a T: its bullets' damage, visible speed and penetration.
template <class T>
class WeaponFireSetupBulletBase : public WeaponFireSetupOf<T> {
public:
    float projectileSpeed() const override { return bulletSpeed; }
    void LoadWeaponSetup(const Engine::Ref<IMission>& mission, const Engine::Ref<Hero>& hero) override;
    void Scale(float scale) override { bulletDamage *= scale; }
    /// One shot's damage with the bonus fraction, whole-numbered with halves to even.
    float GetBulletDamage(float bonusMultiply) const;
    Engine::Ref<T> Setup(float bonus) const override;

    float bulletDamage = 10;
    float bulletSpeed = 80;
    bool penetratingBullets = false;

protected:
    /// The bullet values of one shot, as every bullet kind fills them.
    void FillSetup(T& setup, float bonus) const;
    void CopyBulletValuesFrom(const WeaponFireSetupBulletBase& other);
};

}  // namespace Kelvo
