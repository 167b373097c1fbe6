#pragma once
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"

namespace Kelvo {

/// A shotgun's fire setup: each shell spreads a random number of pellets over its angle.
class WeaponFireSetupBulletShotgun : public WeaponFireSetupBullet {
public:
    static void Describe(Engine::Type<WeaponFireSetupBulletShotgun>& type) {
        type.Name("Kelvo::WeaponFireSetupBulletShotgun")
            .Base<WeaponFireSetupBullet>()
            .Field("angle", &WeaponFireSetupBulletShotgun::angle)
            .Field("minPellets", &WeaponFireSetupBulletShotgun::minPellets)
            .Field("maxPellets", &WeaponFireSetupBulletShotgun::maxPellets);
    }
    Engine::Ref<WeaponFireSetup> Clone() const override;
    /// A `ShotgunSetup` with the bullet's values, the angle and from `minPellets` up to, not including,
    /// `maxPellets` pellets.
    Engine::Ref<BulletSetup> Setup(float bonus) const override;

    float angle = 3.5f;
    int32_t minPellets = 8;
    int32_t maxPellets = 15;
};

}  // namespace Kelvo
