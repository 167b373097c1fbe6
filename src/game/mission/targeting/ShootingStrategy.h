#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace Kelvo {

class IGameEntity;
class WeaponBase;

/// Where an automatic shooter aims on the target it chose: the collider worth attacking, a random point on it kept
/// for a while, and a lead for the target's movement. Made for one target, kept while the shooter keeps it.
class ShootingStrategy : public Engine::Object {
public:
    /// A new random point at the latest after this many seconds of game time.
    static constexpr float kPointLifetime = 3;
    static constexpr float kSpread = 0.8f;
    static constexpr float kVerticalShift = 0.25f;

    virtual Engine::Ref<IGameEntity> target() const = 0;
    virtual Engine::Vector3 GetAimPoint() = 0;
    /// The aim point with the lead for the weapon's projectile.
    virtual Engine::Vector3 GetAimPoint(const Engine::Ref<WeaponBase>& weapon) = 0;

    /// A random point in the collider's own space: within `normalizedDistanceToCenter` of its size about the
    /// centre, raised by `verticalShift` of its height for a box.
    static Engine::Vector3 GetRandomPointOnCollider(const Engine::Collider& collider, float normalizedDistanceToCenter,
                                                    float verticalShift);
};

}  // namespace Kelvo
