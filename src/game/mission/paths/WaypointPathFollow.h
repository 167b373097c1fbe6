#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/mission/paths/PathLocation.h"

namespace Kelvo {

class WayPointPath;

/// Moves an object along a waypoint path: straight towards each waypoint, round each corner on an arc that starts
/// within a radius of it, coasting to a stop when paused, backwards when its speed is negative. It tells where on
/// the path the object is and when the end is reached.
class WaypointPathFollow : public Engine::Component {
public:
    static void Describe(Engine::Type<WaypointPathFollow>& type) {
        type.Name("Kelvo::WaypointPathFollow")
            .Base<Engine::Component>()
            .Field("path", &WaypointPathFollow::m_Path)
            .Field("objectToMove", &WaypointPathFollow::objectToMove)
            .Field("maximumSpeed", &WaypointPathFollow::maximumSpeed)
            .Field("speedBonusMultiplier", &WaypointPathFollow::speedBonusMultiplier)
            .Field("maxRotationRadius", &WaypointPathFollow::m_MaxRotationRadius)
            .Field("speedMultiplierWhenRotating", &WaypointPathFollow::m_SpeedMultiplierWhenRotating)
            .Field("rotationRadiusMultiplierWhenRotating", &WaypointPathFollow::m_RotationRadiusMultiplierWhenRotating)
            .Field("smoothingDuration", &WaypointPathFollow::smoothingDuration)
            .Field("slowdownCoefficient", &WaypointPathFollow::slowdownCoefficient)
            .Field("operateInRealtime", &WaypointPathFollow::operateInRealtime);
    }

    void Initialize(Engine::Ref<WayPointPath> path) { m_Path = std::move(path); }
    const Engine::Ref<WayPointPath>& path() const { return m_Path; }
    /// Starts from the path's first waypoint; with the snap the object is put on it, facing the second.
    void StartMoving(bool immediateSnapToFirstPoint);
    /// Lets the object coast; an immediate halt stops it at once and, unless asked to keep it, drops its speed.
    void Pause(bool immediateHalt, bool preserveSpeedAtHalt);
    /// Moves on from where the object stopped; refused once the end was reached.
    void ResumeMoving();
    Engine::Vector3 GetLastVisitedWaypointPosition() const;
    /// The parameters of the mutually closest points of two lines; false, with both 0, for parallel lines.
    static bool ClosestPointsOnTwoRays(float& distance1, float& distance2, const Engine::Vector3& origin1,
                                       const Engine::Vector3& direction1, const Engine::Vector3& origin2,
                                       const Engine::Vector3& direction2);

    bool isMoving() const { return m_IsMoving; }
    bool isRotating() const { return m_IsRotating; }
    bool hasReachedEndOfPath() const { return m_HasReachedEndOfPath; }
    Engine::Vector3 velocity() const { return currentSpeed; }
    int targetPointIndex() const { return m_TargetPointIndex; }
    int movementDirection() const { return m_MovementDirection; }
    float effectiveRotationRadius() const { return m_EffectiveRotationRadius; }
    PathLocation pathLocation() const;

    Engine::Event<> OnReachedEndOfPath;
    Engine::Ref<Engine::Transform> objectToMove;
    /// Metres per second; negative moves backwards along the path.
    float maximumSpeed = 3;
    float speedBonusMultiplier = 1;
    float smoothingDuration = 1;
    /// While stopped the speed is divided by this every second.
    float slowdownCoefficient = 3;
    bool operateInRealtime = false;
    Engine::Vector3 currentSpeed{0, 0, 0};

private:
    void Awake() override {
        if (m_TargetPointIndex < 0) SetEnabled(false);
    }
    void Update() override;
    void TravelStraight(Engine::Transform& moved, float dt);
    void TurnAtCorner(Engine::Transform& moved, float dt);
    void StartMovingToTargetPoint();
    void StartRotatingToNextSegment();
    void EndTurn();
    void ReachEnd();
    int TargetIndex() const { return m_MovementDirection > 0 ? m_TargetPointIndex : m_TargetPointIndex - 1; }
    int PreviousIndex() const { return m_MovementDirection > 0 ? m_TargetPointIndex - 1 : m_TargetPointIndex; }
    int NextIndex() const { return m_MovementDirection > 0 ? m_TargetPointIndex + 1 : m_TargetPointIndex - 2; }
    bool Exists(int index) const;
    Engine::Transform& Moved() const { return *objectToMove; }

    Engine::Ref<WayPointPath> m_Path;
    float m_MaxRotationRadius = 2;
    // Without authored curves the follower turns at full radius and speed.
    Engine::AnimationCurve m_SpeedMultiplierWhenRotating = Engine::AnimationCurve::Constant(0, 180, 1);
    Engine::AnimationCurve m_RotationRadiusMultiplierWhenRotating = Engine::AnimationCurve::Constant(0, 180, 1);
    bool m_IsRotating = false;
    float m_RotationStartingDistance = 0;
    float m_AmountToRotate = 0;
    Engine::Vector3 m_DirectionOnRotationStart{0, 0, 1};
    Engine::Vector3 m_TargetPosition{0, 0, 0};
    Engine::Vector3 m_TargetEdgeDirection{0, 0, 1};
    int m_TargetPointIndex = -1;
    float m_EffectiveRotationRadius = 0;
    bool m_IsMoving = false;
    bool m_HasReachedEndOfPath = false;
    float m_MaximumSpeedInternal = 0;
    int m_MovementDirection = 1;
};

}  // namespace Kelvo
