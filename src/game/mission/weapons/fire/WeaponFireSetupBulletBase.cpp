#include "game/mission/weapons/fire/WeaponFireSetupBulletBase.h"

#include "engine/core/Rounding.h"
#include "game/mission/weapons/ammo/BulletSetup.h"
#include "game/model/heroes/Hero.h"

namespace Kelvo {

template <class T>
void WeaponFireSetupBulletBase<T>::LoadWeaponSetup(const Engine::Ref<IMission>& mission,
                                                   const Engine::Ref<Hero>& hero) {
    WeaponFireSetup::LoadWeaponSetup(mission, hero);
    if (hero) bulletDamage = hero->GetShotDamage(mission.get());
}

template <class T>
float WeaponFireSetupBulletBase<T>::GetBulletDamage(float bonusMultiply) const {
    return static_cast<float>(Engine::RoundHalfEven((bonusMultiply + 1) * bulletDamage));
}

template <class T>
Engine::Ref<T> WeaponFireSetupBulletBase<T>::Setup(float bonus) const {
    auto setup = Engine::New<T>();
    FillSetup(*setup, bonus);
    return setup;
}

template <class T>
void WeaponFireSetupBulletBase<T>::FillSetup(T& setup, float bonus) const {
    setup.damage = GetBulletDamage(bonus);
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
    this->CopyTuningFrom(other);
    bulletDamage = other.bulletDamage;
    bulletSpeed = other.bulletSpeed;
    penetratingBullets = other.penetratingBullets;
}

template class WeaponFireSetupBulletBase<BulletSetup>;

}  // namespace Kelvo
