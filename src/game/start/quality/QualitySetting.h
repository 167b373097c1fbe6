#pragma once
#include <cstdint>

#include "engine/core/Type.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// What one graphics quality level sets; the asset is named after its level. Game systems read the values of the
/// current level from the performance manager.
class QualitySetting : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<QualitySetting>& type) {
        type.Name("Kelvo::QualitySetting")
            .Base<Engine::DataAsset>()
            .Field("useHQMaterials", &QualitySetting::useHQMaterials)
            .Field("fullResolution", &QualitySetting::fullResolution)
            .Field("playExtraBloodParticles", &QualitySetting::playExtraBloodParticles)
            .Field("useDepthBuffer", &QualitySetting::useDepthBuffer)
            .Field("glowSamples", &QualitySetting::glowSamples)
            .Field("glowIterations", &QualitySetting::glowIterations)
            .Field("depthBlur", &QualitySetting::depthBlur)
            .Field("useRigidBodyProjection", &QualitySetting::useRigidBodyProjection)
            .Field("fixedDeltaTime", &QualitySetting::fixedDeltaTime)
            .Field("targetFpsForScaling", &QualitySetting::targetFpsForScaling)
            .Field("cummulateShotGunDmg", &QualitySetting::cummulateShotGunDmg);
    }

    bool useHQMaterials = true;
    bool fullResolution = true;
    bool playExtraBloodParticles = false;
    bool useDepthBuffer = false;
    /// 0 turns the glow off.
    int32_t glowSamples = 4;
    int32_t glowIterations = 2;
    bool depthBlur = false;
    bool useRigidBodyProjection = true;
    /// The physics time step, in seconds.
    float fixedDeltaTime = 0.025f;
    int32_t targetFpsForScaling = 30;
    bool cummulateShotGunDmg = false;
};

}  // namespace Kelvo
