/*
 * Drives an object along a waypoint path, one step per Update. StartMoving sets the state up;
 * Update then wears off the speed if paused, takes over a changed maximumSpeed and hands the step
 * to TravelStraight or TurnAtCorner. m_TargetPointIndex is the number of the segment being
 * travelled in both directions, and TargetIndex, PreviousIndex and NextIndex turn it into
 * waypoints. After that index or the direction changes, StartMovingToTargetPoint must run, because
 * the steps rely on the target, edge direction and radius it stores.
 */
#include "game/mission/paths/WaypointPathFollow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

KELVO_REGISTER(WaypointPathFollow);

namespace {

using Engine::Quaternion;
using Engine::Quaternions;
using Engine::Vector3;
using Engine::Vectors;

/// A ratio whose divisor may be 0 (collinear waypoints, a standstill): such a ratio counts as 0, never NaN.
float Ratio(float dividend, float divisor) { return divisor == 0 ? 0 : dividend / divisor; }

// Turns about the world's up axis, hence the multiplication from the left. Two calls restore the
// facing, which Update relies on.
void TurnAround(Engine::Transform& moved) {
    moved.SetRotation(Quaternions::AngleAxis(180, Vectors::up) * moved.rotation());
}

Quaternion Blend(Quaternion from, const Quaternion& to, float weight) {
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter way
    // round. The weighted sum is not of unit length, so it is normalised.
    if (glm::dot(from, to) < 0) from = -from;
    return glm::normalize(from * (1 - weight) + to * weight);
}

}  // namespace

bool WaypointPathFollow::Exists(int index) const { return m_Path && index >= 0 && index < m_Path->count(); }

// Solves for the two points where the connecting line is perpendicular to both directions. The
// results are not clipped, so they can be negative. From (0,0,0) along x and from (3,0,-4) along
// z, r is (-3,0,4), c = -3 and f = 4, which gives 3 and 4: the lines meet at (3,0,0).
bool WaypointPathFollow::ClosestPointsOnTwoRays(float& distance1, float& distance2, const Vector3& origin1,
                                                const Vector3& direction1, const Vector3& origin2,
                                                const Vector3& direction2) {
    distance1 = distance2 = 0;
    const float a = Vectors::Dot(direction1, direction1), b = Vectors::Dot(direction1, direction2),
                e = Vectors::Dot(direction2, direction2);
    const float determinant = a * e - b * b;
    // A direction of length zero ends up here as well as parallel lines.
    if (std::abs(determinant) <= 1e-6f) return false;
    const Vector3 r = origin1 - origin2;
    const float c = Vectors::Dot(direction1, r), f = Vectors::Dot(direction2, r);
    distance1 = (b * f - c * e) / determinant;
    distance2 = (a * f - b * c) / determinant;
    return true;
}

// Finds where the line through the object's right axis passes closest to the segment, so an object
// beside the path gets the place level with it.
PathLocation WaypointPathFollow::pathLocation() const {
    if (!m_Path || m_Path->count() == 0 || m_TargetPointIndex < 0 || m_TargetPointIndex > m_Path->count())
        return PathLocation::zero();
    const int count = m_Path->count();
    // One past the last segment stands for a finished path, reported with the last segment's
    // length.
    if (m_TargetPointIndex == count)
        return {count, count >= 2 ? Vectors::Distance(m_Path->Item(count - 2), m_Path->Item(count - 1)) : 0.0f};
    if (!objectToMove) return PathLocation::zero();
    const Vector3 position = Moved().position(), side = Moved().right();
    const bool forwards = m_MovementDirection > 0;
    PathLocation result = PathLocation::zero();
    float lateral = std::numeric_limits<float>::infinity();
    if (Exists(PreviousIndex()) && Exists(TargetIndex())) {
        const Vector3 start = m_Path->Item(PreviousIndex()), end = m_Path->Item(TargetIndex());
        const float length = Vectors::Distance(start, end);
        const Vector3 direction = Vectors::Normalize(end - start);
        float across = 0, along = 0;
        if (ClosestPointsOnTwoRays(across, along, position, side, start, direction)) {
            const float h = std::max(along, 0.0f), onSegment = std::min(h, length);
            // In a turn this sideways distance decides between the segment being left and the next
            // one.
            lateral = Vectors::Distance(position, start + direction * onSegment);
            // Past the target while going backwards the object is held at the segment's start.
            result = {m_TargetPointIndex, forwards ? onSegment : std::max(length - h, 0.0f)};
        }
    }
    if (m_IsRotating && Exists(NextIndex()) && Exists(TargetIndex())) {
        const Vector3 start = m_Path->Item(TargetIndex()), end = m_Path->Item(NextIndex());
        const float length = Vectors::Distance(start, end);
        const Vector3 direction = Vectors::Normalize(end - start);
        float across = 0, along = 0;
        // The next segment counts only within its own length and when it is closer than the
        // current one. TurnAtCorner waits for this switch of segment before it ends a turn.
        if (ClosestPointsOnTwoRays(across, along, position, side, start, direction) && along >= 0 && along <= length &&
            Vectors::Distance(position, start + direction * along) < lateral)
            return {m_TargetPointIndex + m_MovementDirection, forwards ? along : length - along};
    }
    return result;
}

void WaypointPathFollow::StartMoving(bool immediateSnapToFirstPoint) {
    if (!m_Path || m_Path->count() == 0 || !objectToMove) {
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
    m_IsMoving = true;
    m_IsRotating = false;
    m_HasReachedEndOfPath = false;
    m_MovementDirection = 1;
    // Matches the forward direction set above; a negative value left over would make Update turn
    // the object round. A negative maximumSpeed is picked up again by the next Update.
    m_MaximumSpeedInternal = std::max(m_MaximumSpeedInternal, 0.0f);
    if (immediateSnapToFirstPoint) {
        const Vector3 first = m_Path->Item(0);
        const Quaternion facing = m_Path->count() > 1    ? Quaternions::LookRotation(m_Path->Item(1) - first)
                                  : m_Path->wayPoints[0] ? m_Path->wayPoints[0]->rotation()
                                                         : Quaternions::identity;
        Moved().SetPositionAndRotation(first, facing);
        // On a path with a single waypoint this is already past the end, so the call below raises
        // the end event before StartMoving returns.
        m_TargetPointIndex = 1;
    } else {
        // The object first travels from where it stands to waypoint 0.
        m_TargetPointIndex = 0;
    }
    StartMovingToTargetPoint();
}

void WaypointPathFollow::StartMovingToTargetPoint() {
    if (m_TargetPointIndex >= m_Path->count()) {
        ReachEnd();
        return;
    }
    if (!Exists(TargetIndex())) {
        // Backwards before the first waypoint: there is nowhere further to go.
        currentSpeed = {0, 0, 0};
        return;
    }
    const Vector3 position = Moved().position();
    m_TargetPosition = m_Path->Item(TargetIndex());
    m_TargetEdgeDirection = Vectors::Normalize(m_TargetPosition - position);
    float halfNext = 0;
    if (Exists(NextIndex())) {
        const Vector3 next = m_Path->Item(NextIndex());
        m_TargetEdgeDirection = Vectors::Normalize(next - m_TargetPosition);
        // Half of the next segment is the most a corner may use, which leaves the other half to
        // the corner after it. A radius of 2 with 3 m to the next waypoint becomes 1.5. At the
        // last waypoint it stays 0, so no turn starts there.
        halfNext = Vectors::Distance(m_TargetPosition, next) / 2;
    }
    const float corner = Vectors::Angle(m_TargetPosition - position, m_TargetEdgeDirection);
    m_EffectiveRotationRadius = std::min({m_MaxRotationRadius * m_RotationRadiusMultiplierWhenRotating.Evaluate(corner),
                                          Vectors::Distance(position, m_TargetPosition), halfNext});
}

void WaypointPathFollow::ReachEnd() {
    // The state is set before the event, so a listener that calls StartMoving does not have its
    // changes overwritten.
    SetEnabled(false);
    m_IsMoving = false;
    m_HasReachedEndOfPath = true;
    OnReachedEndOfPath.Raise();
}

// Needs the target and edge direction from StartMovingToTargetPoint. As that direction has unit
// length, the cross product's magnitude is the object's distance from the line of the next
// segment, against which TurnAtCorner measures its progress.
void WaypointPathFollow::StartRotatingToNextSegment() {
    m_IsRotating = true;
    const Vector3 position = Moved().position(), forward = Moved().forward();
    m_RotationStartingDistance = Vectors::Magnitude(Vectors::Cross(m_TargetEdgeDirection, position - m_TargetPosition));
    m_DirectionOnRotationStart = forward;
    const float angle = Vectors::Angle(forward, m_TargetEdgeDirection);
    const bool left = Vectors::Dot(Vectors::Cross(m_TargetEdgeDirection, forward), Moved().up()) > 0;
    // The sign tells TurnAtCorner from which side the object approaches that line.
    m_AmountToRotate = left ? angle : -angle;
}

void WaypointPathFollow::Update() {
    if (m_TargetPointIndex < 0 || !m_Path || !objectToMove) return;
    const float dt = operateInRealtime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    Engine::Transform& moved = Moved();
    if (!m_IsMoving) {
        if (Vectors::SqrMagnitude(currentSpeed) < 0.001f) {
            currentSpeed = {0, 0, 0};
            SetEnabled(false);
            return;
        }
        // The power makes the decay independent of the frame rate: with a coefficient of 3, a
        // speed of 6 falls to 2 in one second.
        currentSpeed *= std::pow(slowdownCoefficient, -dt);
    }
    // Going backwards the object faces its way of travel for the step, and along the path between steps.
    if (m_MaximumSpeedInternal < 0) TurnAround(moved);
    // No return may be added from here to the end of the method, or the half turn made for going
    // backwards would not be undone.
    if (maximumSpeed != m_MaximumSpeedInternal) {
        m_MaximumSpeedInternal = maximumSpeed;
        const int direction = maximumSpeed >= 0 ? 1 : -1;
        if (direction != m_MovementDirection) {
            m_MovementDirection = direction;
            // Together with the turns at both ends of the step, this leaves the object facing
            // along the path whichever way the sign changed.
            TurnAround(moved);
            if (m_IsRotating) {
                // Keeps the same corner: turning at waypoint 3 with index 3, a reversal gives
                // index 4, whose backward target is again waypoint 3. The target must be set up
                // before the turn, which reads the new edge direction.
                m_TargetPointIndex -= direction;
                StartMovingToTargetPoint();
                StartRotatingToNextSegment();
            } else {
                StartMovingToTargetPoint();
            }
        } else {
            StartMovingToTargetPoint();
        }
    }
    // StartMovingToTargetPoint may just have ended the path and disabled the component.
    if (isActiveAndEnabled() && Exists(TargetIndex())) {
        if (m_IsRotating)
            TurnAtCorner(moved, dt);
        else
            TravelStraight(moved, dt);
    }
    if (m_MaximumSpeedInternal < 0) TurnAround(moved);
}

void WaypointPathFollow::TravelStraight(Engine::Transform& moved, float dt) {
    const float speed = std::abs(m_MaximumSpeedInternal);
    const bool hasNext = Exists(NextIndex());
    Vector3 position = moved.position();
    if (hasNext && Vectors::Distance(position, m_TargetPosition) <= m_EffectiveRotationRadius) {
        StartRotatingToNextSegment();
        // The turn takes over this frame's step, so no time is lost at the corner.
        TurnAtCorner(moved, dt);
        return;
    }
    const float arrival = speed * Engine::Time::deltaTime() / 3;
    if (hasNext || Vectors::Distance(position, m_TargetPosition) > arrival) {
        const float toTarget = Vectors::Distance(position, m_TargetPosition);
        const Vector3 forward = moved.forward();
        // Before a corner the goal lies far beyond the target, so the damping does not brake
        // there; at the last waypoint it lies just the remaining distance ahead, so it does. Both
        // follow the object's forward axis, and the steering comes from the rotation below.
        const Vector3 goal =
            hasNext ? m_TargetPosition + forward * (toTarget * speed * 10) : position + forward * toTarget;
        // While coasting, the present speed is the limit, so the damping cannot speed the object
        // up again.
        const float limit = m_IsMoving ? speed * speedBonusMultiplier : Vectors::Magnitude(currentSpeed);
        position = Vectors::SmoothDamp(position, goal, currentSpeed, smoothingDuration, dt, limit);
        moved.SetPosition(position);
        // Closes 95% of the angle in one second, as 1 - 1/20 = 0.95, at whatever frame rate.
        float step = Vectors::Angle(forward, m_TargetPosition - position) * (1 - std::pow(20.0f, -dt));
        if (!m_IsMoving) step *= Ratio(Vectors::Magnitude(currentSpeed), speed);
        Vector3 look = m_TargetPosition - position;
        // Within 0.2 m the direction to the target swings wildly with small offsets, so the
        // segment's own direction is added to steady it.
        if (Exists(PreviousIndex()) && Vectors::SqrMagnitude(look) < 0.04f)
            look += Vectors::Normalize(m_Path->Item(TargetIndex()) - m_Path->Item(PreviousIndex()));
        if (Vectors::SqrMagnitude(look) > 0)
            moved.SetRotation(Quaternions::RotateTowards(moved.rotation(), Quaternions::LookRotation(look), step));
    }
    if (hasNext || Vectors::Distance(moved.position(), m_TargetPosition) > arrival) return;
    if (m_MaximumSpeedInternal >= 0) {
        // The component stays enabled here, so that Update can wear off the remaining speed and
        // then disable it.
        m_IsMoving = false;
        m_HasReachedEndOfPath = true;
        OnReachedEndOfPath.Raise();
    } else {
        // Back at the first waypoint the object just stands. It still counts as moving, so a
        // positive maximumSpeed sends it off again.
        currentSpeed = {0, 0, 0};
    }
}

void WaypointPathFollow::TurnAtCorner(Engine::Transform& moved, float dt) {
    const float speed = std::abs(m_MaximumSpeedInternal);
    const float angle = Vectors::Angle(m_TargetEdgeDirection, moved.forward());
    // The cap at 1 lets the curve slow a turn but not speed it up.
    float limit = speedBonusMultiplier * speed * std::min(m_SpeedMultiplierWhenRotating.Evaluate(angle), 1.0f);
    if (!m_IsMoving) limit = std::min(limit, Vectors::Magnitude(currentSpeed));
    Vector3 position = moved.position();
    position = Vectors::SmoothDamp(position, position + moved.forward() * (speed * 10), currentSpeed, smoothingDuration,
                                   dt, limit);
    moved.SetPosition(position);
    const Vector3 fromTarget = position - m_TargetPosition;
    const float offLine = Vectors::Magnitude(Vectors::Cross(m_TargetEdgeDirection, fromTarget));
    const float side =
        m_TargetEdgeDirection.z * fromTarget.x - m_TargetEdgeDirection.x * fromTarget.z >= 0 ? 1.0f : -1.0f;
    // Positive on the approach side of the next segment's line, negative once the object has
    // crossed it, for turns either way.
    const float remaining = offLine * side * (m_AmountToRotate <= 0 ? 1.0f : -1.0f);
    // The rotation follows the distance covered, not time: starting 2 m from the line, 0.5 m left
    // gives 0.75 of the turn. A starting distance of 0 gives the full turn.
    const float weight = 1 - std::min(Ratio(std::max(remaining, 0.0f), m_RotationStartingDistance), 1.0f);
    moved.SetRotation(Blend(Quaternions::LookRotation(m_DirectionOnRotationStart),
                            Quaternions::LookRotation(m_TargetEdgeDirection), weight));
    if (pathLocation().segmentIndex == m_TargetPointIndex) return;
    // A negative remainder, after overshooting the line, also ends the turn, as does leaving the
    // corner's radius.
    if (Ratio(offLine, m_RotationStartingDistance) < 0.001f || remaining < limit * dt / 50 || angle < 0.1f ||
        Vectors::Distance(position, m_TargetPosition) > m_EffectiveRotationRadius)
        EndTurn();
}

void WaypointPathFollow::EndTurn() {
    m_IsRotating = false;
    // Drops the sideways part of the velocity, which would carry the object off the new segment:
    // (2,0,1) along x becomes (2,0,0).
    currentSpeed = m_TargetEdgeDirection * Vectors::Dot(currentSpeed, m_TargetEdgeDirection);
    m_TargetPointIndex += m_MovementDirection;
    StartMovingToTargetPoint();
}

void WaypointPathFollow::Pause(bool immediateHalt, bool preserveSpeedAtHalt) {
    m_IsMoving = false;
    // Without the halt the component stays enabled and Update lets the object coast;
    // preserveSpeedAtHalt then has no effect.
    if (!immediateHalt) return;
    if (!preserveSpeedAtHalt) currentSpeed = {0, 0, 0};
    SetEnabled(false);
}

void WaypointPathFollow::ResumeMoving() {
    if (m_HasReachedEndOfPath) {
        Engine::Log::Error(
            "This path was already traveled. There is no more points to resume moving. If you want to start over, "
            "use StartMoving method.");
        return;
    }
    // -1 means that StartMoving has not run yet, so the object starts from the first waypoint.
    // Otherwise the stored index, speed and turn are simply carried on.
    if (m_TargetPointIndex == -1) {
        StartMoving(true);
        return;
    }
    m_IsMoving = true;
    SetEnabled(true);
}

// Backwards this is the waypoint with the higher index. Before the first segment and after the
// last, the object's own position stands in.
Vector3 WaypointPathFollow::GetLastVisitedWaypointPosition() const {
    if (m_Path && m_TargetPointIndex > 0 && m_TargetPointIndex < m_Path->count() && Exists(PreviousIndex()))
        return m_Path->Item(PreviousIndex());
    return objectToMove ? Moved().position() : Vector3(0, 0, 0);
}

}  // namespace Kelvo
