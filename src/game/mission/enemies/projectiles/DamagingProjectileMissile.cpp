/*
 * Adds two ways of flying to the base projectile. The plain missile keeps the falling arc but
 * points along its velocity; the guided one ignores velocity and gravity, advances along a path
 * and circles around it. Both still rely on the base class for hits, death and the return to the
 * pool. The path and its speed must be set before Fire, which works out the flight time from them.
 */
#include "game/mission/enemies/projectiles/DamagingProjectileMissile.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "engine/core/Vectors.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/paths/BezierPath.h"

namespace Kelvo {

KELVO_REGISTER(DamagingProjectileMissile);
KELVO_REGISTER(DamagingProjectileGuidedMissile);

bool DamagingProjectileMissile::canBePooled() const { return destroyableObject() && !destroyableObject()->isAlive(); }

void DamagingProjectileMissile::Fly(float dt) {
    DamagingProjectile::Fly(dt);
    // The base step may have ended the flight, and then the rotation at impact stays. Otherwise
    // this replaces the base class's spin.
    if (m_IsLaunched && glm::length(m_Velocity) > 1e-5f)
        transform().SetRotation(Engine::Quaternions::LookRotation(m_Velocity));
}

void DamagingProjectileGuidedMissile::Describe(Engine::Type<DamagingProjectileGuidedMissile>& type) {
    type.Name("Kelvo::DamagingProjectileGuidedMissile")
        .Base<DamagingProjectileMissile>()
        .Field("spiralingRadius", &DamagingProjectileGuidedMissile::spiralingRadius)
        .Field("spirals", &DamagingProjectileGuidedMissile::spirals)
        .Field("speedOnPath", &DamagingProjectileGuidedMissile::speedOnPath)
        .Field("spiralingRadiusForPathPosition", &DamagingProjectileGuidedMissile::spiralingRadiusForPathPosition);
}

void DamagingProjectileGuidedMissile::Fire(Engine::Vector3 initialVelocity, Engine::Vector3 angularVel, float dmg,
                                           Engine::Ref<IGameEntity> damageOwner) {
    DamagingProjectileMissile::Fire(initialVelocity, angularVel, dmg, std::move(damageOwner));
    m_PreviousPosition = transform().position();
    if (!m_PositionOnPath) m_PositionOnPath = Engine::New<BezierPathPosition>();
    m_PositionOnPath->segmentIndex = 0;
    m_PositionOnPath->positionInSegment = 0;
    m_SpiralAngle = static_cast<float>(Engine::Random::Shared().Range(0, 360));
    // A path of 12 units at speed 3 gives 4 seconds. Zero means there is no usable time, and Fly
    // then leaves the spiral angle alone.
    m_Time = path && speedOnPath > 0 ? path->EstimatePathLength(10) / speedOnPath : 0;
}

void DamagingProjectileGuidedMissile::Fly(float dt) {
    const float s = speedScaling();
    if (!path || path->Step(*m_PositionOnPath, speedOnPath * s * dt) > 0) return Suicide();
    const Engine::Vector3 p = path->GetPointPositionOnPath(*m_PositionOnPath);
    const Engine::Vector3 t = glm::normalize(path->GetPointTangent(*m_PositionOnPath));
    // The upward direction at right angles to the path: a tangent of (0, 0, 1) gives (0, 1, 0).
    // Turning it about the tangent places the missile on its spiral.
    const Engine::Vector3 n = glm::normalize(glm::cross(glm::cross(t, Engine::Vectors::up), t));
    const Engine::Vector3 offset = Engine::Quaternions::AngleAxis(m_SpiralAngle, t) * n * spiralingRadius *
                                   spiralingRadiusForPathPosition.Evaluate(m_PositionOnPath->positionInSegment);
    const Engine::Vector3 q = p + offset;
    const Engine::Vector3 d = q - m_PreviousPosition;
    // Sweeps between spiral positions, not path points, so hits match the way actually flown.
    if (Sweep(m_PreviousPosition, q)) return;
    const Engine::Vector3 way = glm::length(d) > 1e-5f ? glm::normalize(d) : t;
    const Engine::Quaternion target =
        Engine::Quaternions::AngleAxis(m_SpiralAngle, way) * Engine::Quaternions::LookRotation(way);
    m_PreviousPosition = q;
    // With one spiral, a 4 second flight and a step of 0.02 this adds 1.8 degrees, a full turn
    // over the flight.
    if (m_Time > 0) m_SpiralAngle += spirals * 360 * dt * s / m_Time;
    transform().SetPosition(q);
    // At a step of 0.02 the factor is 0.51, so each step closes about half of the remaining turn.
    transform().SetRotation(Engine::Quaternions::Slerp(transform().rotation(), target, 1 - 0.5f * (1 - dt)));
}

Engine::Vector3 DamagingProjectileGuidedMissile::GetPositionAfter(float seconds) const {
    if (!path || !m_PositionOnPath) return DamagingProjectileMissile::GetPositionAfter(seconds);
    if (!m_TempPositionOnPath) m_TempPositionOnPath = Engine::New<BezierPathPosition>();
    *m_TempPositionOnPath = *m_PositionOnPath;
    // Steps a copy, so that a prediction does not move the missile itself along.
    path->Step(*m_TempPositionOnPath, speedOnPath * seconds);
    return path->GetPointPositionOnPath(*m_TempPositionOnPath);
}

}  // namespace Kelvo
