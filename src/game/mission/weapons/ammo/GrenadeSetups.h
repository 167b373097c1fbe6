#pragma once
#include "game/mission/weapons/ammo/AmmoSetup.h"

namespace Kelvo {

/// What every throw of a grenade is given: how far its blast reaches, how hard it shakes the camera, how fast it
/// leaves the hand and how much it takes to shoot it down in flight.
class GrenadeBaseSetup : public AmmoSetup {
public:
    float explosionRadius = 2;
    float cameraShakeStrength = 1;
    float cameraShakeDuration = 0.5f;
    /// The launch speed when it is not worked out from the angle.
    float throwSpeed = -1;
    bool calculateThrowSpeedByThrowAngle = true;
    /// Hit points of the grenade in flight.
    float health = 100;
};

/// A throw on an arc.
class GrenadeSetup : public GrenadeBaseSetup {
public:
    /// Launch elevation above the horizontal, degrees.
    float throwAngle = 0;
};

/// An arc throw that goes off where it lands.
class ExplosiveGrenadeSetup : public GrenadeSetup {
public:
    float explosiveDamage = 0;
};

/// A fire bomb: it bursts into a burning patch.
class MolotovGrenadeSetup : public ExplosiveGrenadeSetup {
public:
    float fireDamagePerSecond = 0;
    float fireDuration = 0;
    float fireRadius = 0;
};

/// The beeping lure bomb: it goes off this many seconds after landing.
class PipeBombGrenadeSetup : public GrenadeSetup {
public:
    float explosiveDamage = 0;
    float explodeAfter = 0;
};

/// An arc throw that stuns what stands near where it goes off.
class StunGrenadeSetup : public GrenadeSetup {
public:
    float stunDuration = 0;
};

/// An aimed throw: under its own gravity it reaches the target after a set time, whatever the distance.
class TargetedGrenadeSetup : public GrenadeBaseSetup {
public:
    float grenadeGravity = -9;
    float timeToReachTarget = 1;
    /// How far above the target point the path is aimed.
    float targetHeightOffset = 0;
};

/// The aimed stun grenade.
class StunTargetedGrenadeSetup : public TargetedGrenadeSetup {
public:
    float stunDuration = 0;
};

}  // namespace Kelvo
