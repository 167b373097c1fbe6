/*
 * Builds a shot's ammunition setup from a bullet weapon's values and copies those values between
 * setups, in template bodies compiled here for BulletSetup.
 */
#include "game/mission/weapons/fire/WeaponFireSetupBulletBase.h"

#include "game/mission/weapons/ammo/BulletSetup.h"

namespace Kelvo {

template <class T>
Engine::Ref<T> WeaponFireSetupBulletBase<T>::Setup(float bonus) const {
    auto setup = Engine::New<T>();
    FillSetup(*setup, bonus);
    return setup;
}

template <class T>
void WeaponFireSetupBulletBase<T>::FillSetup(T& setup, float bonus) const {
    setup.damage = this->GetBulletDamage(bonus);
    setup.criticalChance = this->critical;
    setup.bulletSpeed = bulletSpeed;
    setup.penetrate = penetratingBullets;
    setup.castObjectsLayerMask = this->castObjectsLayerMask;
    setup.headshotDamageMultiplier = this->headshotDamageMultiplier;
    setup.criticalDamageBonus = this->criticalDamageBonus;
    setup.criticalDamageCoefficient = this->criticalDamageCoefficient;
}

template <class T>
void WeaponFireSetupBulletBase<T>::CopyBulletValuesFrom(const WeaponFireSetupBulletBase& other) {
    // Covers the fields of WeaponFireSetup and drops the listeners; the three fields below belong
    // to this template and must be copied one by one.
    this->CopyTuningFrom(other);
    bulletDamage = other.bulletDamage;
    bulletSpeed = other.bulletSpeed;
    penetratingBullets = other.penetratingBullets;
}

// The bodies above are visible in this file alone, so another T needs its own line here to link.
template class WeaponFireSetupBulletBase<BulletSetup>;

}  // namespace Kelvo
