#pragma once
#include "game/mission/weapons/fire/WeaponFireSetup.h"

namespace Kelvo {

/// The fire setup of a missile weapon: each missile's damage and flight.
// TODO(abilities): the missile's own setup (speed, size, shake, trail) that each shot hands to its missile.
class WeaponFireSetupMissile : public WeaponFireSetup {
public:
    static void Describe(Engine::Type<WeaponFireSetupMissile>& type) {
        type.Name("Kelvo::WeaponFireSetupMissile")
            .Base<WeaponFireSetup>()
            .Field("missileDamage", &WeaponFireSetupMissile::missileDamage)
            .Field("speed", &WeaponFireSetupMissile::speed)
            .Field("explosionRadius", &WeaponFireSetupMissile::explosionRadius);
    }
    Engine::Ref<WeaponFireSetup> Clone() const override {
        auto copy = Engine::New<WeaponFireSetupMissile>();
        copy->CopyTuningFrom(*this);
        copy->missileDamage = missileDamage;
        copy->speed = speed;
        copy->explosionRadius = explosionRadius;
        return copy;
    }
    float projectileSpeed() const override { return speed; }
    void Scale(float scale) override { missileDamage *= scale; }

    float missileDamage = 10;
    float speed = 20;
    float explosionRadius = 2;
};

}  // namespace Kelvo
