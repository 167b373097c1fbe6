#pragma once
#include "engine/core/Ref.h"
#include "game/mission/weapons/ammo/BulletSetup.h"
#include "game/mission/weapons/fire/WeaponFireSetupBulletBase.h"

namespace Kelvo {

/// The fire setup of a plain bullet weapon: each shot is one bullet.
class WeaponFireSetupBullet : public WeaponFireSetupBulletBase<BulletSetup> {
public:
    static void Describe(Engine::Type<WeaponFireSetupBullet>& type) {
        type.Name("Kelvo::WeaponFireSetupBullet")
            .Base<WeaponFireSetup>()
            .Field("bulletDamage", &WeaponFireSetupBullet::bulletDamage)
            .Field("bulletSpeed", &WeaponFireSetupBullet::bulletSpeed)
            .Field("penetratingBullets", &WeaponFireSetupBullet::penetratingBullets);
    }
    Engine::Ref<WeaponFireSetup> Clone() const override;
};

}  // namespace Kelvo
