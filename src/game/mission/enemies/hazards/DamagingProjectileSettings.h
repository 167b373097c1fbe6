#pragma once
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// What the mission's damaging enemy projectiles share: a factor on their flight speed, which the skills that
/// slow enemy projectiles multiply and divide.
class DamagingProjectileSettings : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<DamagingProjectileSettings>& type) {
        type.Name("Kelvo::DamagingProjectileSettings")
            .Base<Engine::DataAsset>()
            .Field("speedScalingMultiplier", &DamagingProjectileSettings::speedScalingMultiplier);
    }

    static constexpr float speedScalingBase = 1;
    float speedScaling() const { return speedScalingBase * speedScalingMultiplier; }

    float speedScalingMultiplier = 1;
};

}  // namespace Kelvo
