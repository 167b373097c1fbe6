#pragma once
#include "engine/core/Curve.h"
#include "game/mission/enemies/projectiles/DamagingProjectile.h"

namespace Kelvo {

class BezierPath;
class BezierPathPosition;

/// A projectile that faces its way of flight and may be reused as soon as it is dead.
class DamagingProjectileMissile : public DamagingProjectile {
public:
    static void Describe(Engine::Type<DamagingProjectileMissile>& type) {
        type.Name("Kelvo::DamagingProjectileMissile").Base<DamagingProjectile>();
    }

protected:
    bool canBePooled() const override;
    void Fly(float dt) override;
};

/// A missile that follows its shooter's path, spiralling about it, instead of falling.
class DamagingProjectileGuidedMissile : public DamagingProjectileMissile {
public:
    static void Describe(Engine::Type<DamagingProjectileGuidedMissile>& type);

    void Fire(Engine::Vector3 initialVelocity, Engine::Vector3 angularVel, float dmg,
              Engine::Ref<IGameEntity> damageOwner) override;
    /// Where it will be on its path after the time; neither the spiral nor the speed scaling counts.
    Engine::Vector3 GetPositionAfter(float seconds) const override;
    /// The flight's expected length in seconds.
    float flightTime() const { return m_Time; }
    float spiralAngle() const { return m_SpiralAngle; }

    Engine::Ref<BezierPath> path;
    float spiralingRadius = 0.65f;
    float spirals = 1;
    float speedOnPath = 3;
    Engine::AnimationCurve spiralingRadiusForPathPosition = Engine::AnimationCurve::Constant(0, 1, 1);

protected:
    void Fly(float dt) override;

private:
    Engine::Ref<BezierPathPosition> m_PositionOnPath;
    mutable Engine::Ref<BezierPathPosition> m_TempPositionOnPath;
    float m_SpiralAngle = 0;
    Engine::Vector3 m_PreviousPosition{0};
    float m_Time = 0;
};

}  // namespace Kelvo
