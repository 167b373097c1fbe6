#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Kelvo {

/// Flies its object in a straight line: started at a point and aimed at another, it speeds up along its own axes
/// for a while, turns from its start attitude towards its target attitude, and switches its object off once its
/// time is up. The fire strike's aircraft passes over the street on one.
class LocalDirectionMover : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalDirectionMover>& type) {
        type.Name("Kelvo::LocalDirectionMover")
            .Base<Engine::Component>()
            .Field("startSpeed", &LocalDirectionMover::m_StartSpeed)
            .Field("acceleration", &LocalDirectionMover::m_Acceleration)
            .Field("accelerationTime", &LocalDirectionMover::m_AccelerationTime)
            .Field("startRotation", &LocalDirectionMover::m_StartRotation)
            .Field("targetRotation", &LocalDirectionMover::m_TargetRotation)
            .Field("rotationSpeed", &LocalDirectionMover::m_RotationSpeed);
    }

    /// Puts the object at the start facing the point in front, activates it, and lets it fly for `duration`.
    void StartMove(Engine::Vector3 startPosition, Engine::Vector3 pointInFront, float duration);

    Engine::Vector3 speed() const { return m_Speed; }

private:
    void Update() override;

    /// Metres a second along the local axes at the start.
    Engine::Vector3 m_StartSpeed{0, 0, 1};
    /// Metres a second squared along the local axes, for the first `m_AccelerationTime` seconds.
    Engine::Vector3 m_Acceleration{0, 0, 1};
    float m_AccelerationTime = 5;
    /// Attitudes relative to the flight direction, as Euler angles in degrees.
    Engine::Vector3 m_StartRotation{0};
    Engine::Vector3 m_TargetRotation{0};
    /// Degrees a second by which the attitude turns towards the target one.
    float m_RotationSpeed = 0;

    float m_Timer = 0;
    Engine::Vector3 m_Speed{0};
    Engine::Quaternion m_ComputedTargetRotation{1, 0, 0, 0};
    float m_MoveEnd = 0;
};

}  // namespace Kelvo
