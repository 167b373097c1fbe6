#pragma once
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// What the mission's grenades share; enemies' grenades fly at a factor of their speed.
// TODO(weapons): the enemies' grenades read the factor once enemies throw them.
class GrenadeSettings : public Engine::DataAsset {
public:
    /// A factor on the flight speed.
    struct SpeedScale {
        static void Describe(Engine::Type<SpeedScale>& type) {
            type.Name("Kelvo::GrenadeSettings::SpeedScale")
                .Field("speedScalingMultiplier", &SpeedScale::speedScalingMultiplier);
        }
        float speedScalingMultiplier = 1;
    };

    static void Describe(Engine::Type<GrenadeSettings>& type) {
        type.Name("Kelvo::GrenadeSettings")
            .Base<Engine::DataAsset>()
            .Field("enemySpeedScaleSettings", &GrenadeSettings::enemySpeedScaleSettings);
    }

    SpeedScale enemySpeedScaleSettings;
};

}  // namespace Kelvo
