#pragma once
#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

/// Stiffness and damping of one of the camera's springs.
struct SpringSettings {
    static void Describe(Engine::Type<SpringSettings>& type) {
        type.Name("Kelvo::SpringSettings")
            .Field("stiffnes", &SpringSettings::stiffnes)
            .Field("damping", &SpringSettings::damping);
    }
    float stiffnes = 0.01f;
    float damping = 0.25f;
};

/// The tuning of the first-person camera: eye height, springs, turn limits, shakes and head bob.
class GameCameraSetup : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<GameCameraSetup>& type);

    float renderingFieldOfView = 60;
    float renderingZoomDamping = 0.2f;
    Engine::Vector3 positionOffset{0, 1.75f, 0.1f};
    float positionGroundLimit = 0.1f;
    SpringSettings positionSpringSettings;
    SpringSettings positionSpring2Settings;
    /// Pitch stays in [-y, -x].
    Engine::Vector2 rotationPitchLimit{90, -90};
    /// Yaw stays in [x, y].
    Engine::Vector2 rotationYawLimit{-360, 360};
    SpringSettings rotationSpringSettings;
    float shakeSpeed = 0;
    Engine::Vector3 shakeAmplitude{10, 10, 0};
    float weaponFireShakeImpact = 0;
    Engine::Vector4 bobRate{0, 1.4f, 0, 0.7f};
    Engine::Vector4 bobAmplitude{0, 0.25f, 0, 0.5f};
    float bobInputVelocityScale = 1;
    float bobMaxInputVelocity = 100;
    float bobStepThreshold = 10;
};

}  // namespace Kelvo
