#pragma once
#include "engine/scene/DataAsset.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

/// What the mission's grenades share: each side's grenades fly at a factor of their speed, which passive skills
/// change while they last.
class GrenadeSettings : public Engine::DataAsset {
public:
    /// A factor on the flight speed.
    struct SpeedScale {
        static void Describe(Engine::Type<SpeedScale>& type) {
            type.Name("Kelvo::GrenadeSettings::SpeedScale")
                .Field("speedScalingMultiplier", &SpeedScale::speedScalingMultiplier);
        }
        float speedScaling() const { return speedScalingMultiplier; }
        float speedScalingMultiplier = 1;
    };

    static void Describe(Engine::Type<GrenadeSettings>& type) {
        type.Name("Kelvo::GrenadeSettings")
            .Base<Engine::DataAsset>()
            .Field("allySpeedScaleSettings", &GrenadeSettings::allySpeedScaleSettings)
            .Field("enemySpeedScaleSettings", &GrenadeSettings::enemySpeedScaleSettings);
    }
    /// The side's factor; 1 for a grenade of neither side.
    float GetSpeedScaleForFaction(GameFaction faction) const {
        if (faction == GameFaction::Allies) return allySpeedScaleSettings.speedScaling();
        if (faction == GameFaction::Enemies) return enemySpeedScaleSettings.speedScaling();
        return 1;
    }

    SpeedScale allySpeedScaleSettings;
    SpeedScale enemySpeedScaleSettings;
};

}  // namespace Kelvo
