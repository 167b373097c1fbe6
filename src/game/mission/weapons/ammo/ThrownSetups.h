#pragma once
#include "engine/core/Math.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/weapons/ammo/AmmoSetup.h"

namespace Kelvo {

/// How far a dropped or thrown explosive's blast reaches and how hard it shakes the camera.
class ExplosiveAmmoSetup : public AmmoSetup {
public:
    ExplosiveAmmoSetup() { damage = 2; }
    float explosionRadius = 2;
    float cameraShakeStrength = 1;
    float cameraShakeDuration = 0.5f;
};

/// How a bomb falls and how hard it goes off.
class BombSetup : public ExplosiveAmmoSetup {
public:
    float initSpeed = 10;
    /// Acceleration along the flight, m/s².
    float gravity = 9.81f;
    Engine::Vector3 scale{1, 1, 1};
    Engine::Ref<Tarnwick::Core::SoundEntryBase> fireSound;
};

}  // namespace Kelvo
