#pragma once
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// What the mission's damaging enemy projectiles share: a factor on their flight speed.
// TODO(enemies): the enemies' damaging projectiles read the factor once they exist.
class DamagingProjectileSettings : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<DamagingProjectileSettings>& type) {
        type.Name("Kelvo::DamagingProjectileSettings")
            .Base<Engine::DataAsset>()
            .Field("speedScalingMultiplier", &DamagingProjectileSettings::speedScalingMultiplier);
    }

    float speedScalingMultiplier = 1;
};

}  // namespace Kelvo
