#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"

#include "engine/core/Rounding.h"
#include "game/model/heroes/Hero.h"
#include "game/model/items/weapons/IWeaponItem.h"

namespace Kelvo {

KELVO_REGISTER(WeaponFireSetupBullet);

Engine::Ref<WeaponFireSetup> WeaponFireSetupBullet::Clone() const {
    auto copy = Engine::New<WeaponFireSetupBullet>();
    copy->CopyTuningFrom(*this);
    copy->bulletDamage = bulletDamage;
    copy->bulletSpeed = bulletSpeed;
    copy->penetratingBullets = penetratingBullets;
    return copy;
}

void WeaponFireSetupBullet::LoadWeaponSetup(const Engine::Ref<IMission>& mission, const Engine::Ref<Hero>& hero) {
    WeaponFireSetup::LoadWeaponSetup(mission, hero);
    if (hero) bulletDamage = hero->GetShotDamage(mission.get());
}

float WeaponFireSetupBullet::GetBulletDamage(float bonusMultiply) const {
    return static_cast<float>(Engine::RoundHalfEven((bonusMultiply + 1) * bulletDamage));
}

void WeaponFireSetupBullet::FillSetup(BulletSetup& setup, float bonus) const {
    setup.damage = GetBulletDamage(bonus);
    setup.criticalChance = critical;
    setup.bulletSpeed = bulletSpeed;
    setup.penetrate = penetratingBullets;
    setup.castObjectsLayerMask = castObjectsLayerMask;
    setup.headshotDamageMultiplier = headshotDamageMultiplier;
    setup.criticalDamageBonus = criticalDamageBonus;
    setup.criticalDamageCoefficient = criticalDamageCoefficient;
}

Engine::Ref<BulletSetup> WeaponFireSetupBullet::Setup(float bonus) const {
    auto setup = Engine::New<BulletSetup>();
    FillSetup(*setup, bonus);
    return setup;
}

}  // namespace Kelvo
