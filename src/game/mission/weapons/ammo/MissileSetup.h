#pragma once
#include "engine/core/Math.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/mission/weapons/ammo/AmmoSetup.h"

namespace Kelvo {

/// How a missile flies and how hard it goes off.
class MissileSetup : public AmmoSetup {
public:
    /// Metres a second at a speed modifier of 1.
    static constexpr float MISSILE_SPEED = 10;

    float missileSpeed() const { return speedModifier * MISSILE_SPEED; }

    float speedModifier = 1;
    float explosionRadius = 2;
    float cameraShakeStrength = 1;
    float cameraShakeDuration = 0.5f;
    /// The model's roll about its flight axis, degrees a second.
    float flightRotationSpeed = 1;
    Engine::Vector3 scale{1, 1, 1};
    Engine::Ref<Tarnwick::Core::SoundEntryBase> fireSound;
};

}  // namespace Kelvo
