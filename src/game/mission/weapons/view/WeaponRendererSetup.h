/*
 * Holds the offsets and spring settings of a weapon pose as plain data with defaults.
 * WeaponRenderer takes an instance through LoadSetup, and its Refresh copies the settings into the
 * springs, so values edited later need another Refresh to take effect.
 */
#pragma once
#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "game/mission/camera/GameCameraSetup.h"

namespace Kelvo {

/// One pose of the first-person weapon: where it rests before the camera and how its springs move it there.
class WeaponRendererSetup : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<WeaponRendererSetup>& type) {
        type.Name("Kelvo::WeaponRendererSetup")
            .Base<Engine::DataAsset>()
            .Field("positionOffset", &WeaponRendererSetup::positionOffset)
            .Field("positionSpringSettings", &WeaponRendererSetup::positionSpringSettings)
            .Field("positionSpring2Settings", &WeaponRendererSetup::positionSpring2Settings)
            .Field("rotationOffset", &WeaponRendererSetup::rotationOffset)
            .Field("rotationSpringSettings", &WeaponRendererSetup::rotationSpringSettings)
            .Field("rotationSpring2Settings", &WeaponRendererSetup::rotationSpring2Settings)
            .Field("scopeAlpha", &WeaponRendererSetup::scopeAlpha);
    }
    Engine::Vector3 positionOffset{0.15f, -0.15f, -0.15f};
    SpringSettings positionSpringSettings{0.1f, 0.5f};
    // Settings for the recoil spring, which rests at zero; they shape how a kick fades and do not
    // shift the pose.
    SpringSettings positionSpring2Settings{0.95f, 0.5f};
    // Euler angles, added to the recoil angles before they reach the transform.
    Engine::Vector3 rotationOffset{0, 0, 0};
    SpringSettings rotationSpringSettings{0.1f, 0.5f};
    SpringSettings rotationSpring2Settings{0.95f, 0.95f};
    float scopeAlpha = 1;
};

}  // namespace Kelvo
