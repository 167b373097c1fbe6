#pragma once
#include "engine/core/Math.h"
#include "game/mission/weapons/ammo/MissileSetup.h"
#include "game/mission/weapons/fire/WeaponFireSetupOf.h"

namespace Kelvo {

/// The fire setup of a missile weapon: each missile's damage, flight, size and the camera shake of its blast.
class WeaponFireSetupMissile : public WeaponFireSetupOf<MissileSetup> {
public:
    static void Describe(Engine::Type<WeaponFireSetupMissile>& type) {
        type.Name("Kelvo::WeaponFireSetupMissile")
            .Base<WeaponFireSetup>()
            .Field("missileDamage", &WeaponFireSetupMissile::missileDamage)
            .Field("speed", &WeaponFireSetupMissile::speed)
            .Field("cameraShakeStrength", &WeaponFireSetupMissile::cameraShakeStrength)
            .Field("cameraShakeDuration", &WeaponFireSetupMissile::cameraShakeDuration)
            .Field("size", &WeaponFireSetupMissile::size)
            .Field("explosionRadius", &WeaponFireSetupMissile::explosionRadius);
    }
    Engine::Ref<WeaponFireSetup> Clone() const override;
    float projectileSpeed() const override { return speed; }
    /// The setup of one missile.
    Engine::Ref<MissileSetup> Setup(float bonus) const override;

    float missileDamage = 10;
    /// Metres a second.
    float speed = 20;
    float cameraShakeStrength = 1;
    float cameraShakeDuration = 0.5f;
    Engine::Vector3 size{1, 1, 1};
    float explosionRadius = 2;

protected:
    float& shotDamage() override { return missileDamage; }
    float shotDamage() const override { return missileDamage; }
};

}  // namespace Kelvo
