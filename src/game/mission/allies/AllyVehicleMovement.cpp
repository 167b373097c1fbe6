/*
 * Drives a vehicle by controlling the speed of a Bezier path follower, which does the actual
 * moving. Init connects the follower to the map's curve and measures both the curve and the
 * waypoint route. Each Update then turns the place on the curve into a place on the route, asks
 * the vehicle's restrictions whether a checkpoint blocks there, and eases the speed towards the
 * result. StartMoving and StopMoving switch the follower and the end-of-path subscription
 * together.
 */
#include "game/mission/allies/AllyVehicleMovement.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/mission/allies/AllyVehicle.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/paths/BezierPath.h"
#include "game/mission/paths/BezierPathFollow.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/PathCheckPointRestrictions.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(AllyVehicleMovement);

void AllyVehicleMovement::Describe(Engine::Type<AllyVehicleMovement>& type) {
    type.Name("Kelvo::AllyVehicleMovement")
        .Base<Engine::Component>()
        .Interface<IPlayerMover>()
        .Interface<IPathBasedMover>()
        .Field("m_PathFollow", &AllyVehicleMovement::m_PathFollow)
        .Field("m_MaxAcceleration", &AllyVehicleMovement::m_MaxAcceleration);
}

void AllyVehicleMovement::Init(Engine::Ref<AllyVehicle> vehicle) {
    m_Vehicle = std::move(vehicle);
    m_WaypointPath = m_Map ? m_Map->path() : Engine::Ref<WayPointPath>();
    // Route and curve differ in length, so both totals are kept for pathLocation to scale one to
    // the other.
    m_TotalWaypointPathLength = m_WaypointPath ? m_WaypointPath->GetTotalDistance() : 0;
    m_PathSupplier =
        m_WaypointPath ? m_WaypointPath->GetComponent<IBezierPathSupplier>() : Engine::Ref<IBezierPathSupplier>();
    const auto path = m_PathSupplier ? m_PathSupplier->GetBezierPath() : Engine::Ref<BezierPath>();
    m_TotalPathLength = path ? path->EstimatePathLength(kSamples) : 0;
    if (m_PathFollow) {
        m_PathFollow->pathSupplier(m_PathSupplier);
        m_PathFollow->objectToMove = Engine::Ref<Engine::Transform>(&m_Vehicle->transform());
        // The vehicle starts from rest; Update brings it up to the requested speed.
        m_PathFollow->speed = 0;
    }
    m_Ready = true;
}

float AllyVehicleMovement::maximumSpeed() const { return m_PathFollow ? m_PathFollow->speed : 0; }
// Writes the follower's current speed, which the next Update goes on to ease towards the requested
// one.
void AllyVehicleMovement::maximumSpeed(float value) {
    if (m_PathFollow) m_PathFollow->speed = value;
}
bool AllyVehicleMovement::operateInRealtime() const { return m_PathFollow && m_PathFollow->operatesInRealtime; }

void AllyVehicleMovement::StartMoving() {
    if (!m_PathFollow) return;
    // The flag keeps repeated calls from attaching the handler twice, which would report the end
    // twice.
    if (!m_Subscribed) m_PathFollow->OnReachedEndOfPath.Add(this, &AllyVehicleMovement::OnEndOfPath);
    m_Subscribed = true;
    m_PathFollow->ResumeMoving();
}

void AllyVehicleMovement::StopMoving() {
    if (!m_PathFollow) return;
    m_PathFollow->OnReachedEndOfPath.Remove(this, &AllyVehicleMovement::OnEndOfPath);
    m_Subscribed = false;
    m_PathFollow->StopMoving();
}

void AllyVehicleMovement::OnEndOfPath() {
    m_PathFollow->OnReachedEndOfPath.Remove(this, &AllyVehicleMovement::OnEndOfPath);
    m_Subscribed = false;
    // Set before the event is raised, so that listeners asking endReached get true.
    m_EndReachedFlag = true;
    m_EndReached.Raise();
}

void AllyVehicleMovement::SnapToFirstPoint() {
    const auto& path = m_PathFollow ? m_PathFollow->path() : Engine::Ref<BezierPath>();
    if (!path || path->segments.empty() || !m_Vehicle) return;
    *m_PathFollow->positionOnPath = BezierPathPosition(0, 0);
    m_Vehicle->transform().SetPosition(path->segments.front()->Item(0));
    const Engine::Vector3 tangent = path->GetPointTangent(*m_PathFollow->positionOnPath);
    // A tangent of almost no length gives no direction to look in, so the rotation is left as it
    // is.
    if (glm::length(tangent) > 0.00001f)
        m_Vehicle->transform().SetRotation(Engine::Quaternions::LookRotation(tangent, Engine::Vector3(0, 1, 0)));
}

Engine::Vector3 AllyVehicleMovement::velocity() const {
    if (!m_PathFollow || !m_PathFollow->isMoving() || !m_PathFollow->path()) return Engine::Vector3(0);
    const Engine::Vector3 tangent = m_PathFollow->path()->GetPointTangent(*m_PathFollow->positionOnPath);
    const float length = glm::length(tangent);
    // The tangent gives only the direction, the follower's speed the size: tangent (0, 0, 4) at
    // speed 5 gives (0, 0, 5). The length check avoids dividing by zero.
    return length <= 0.00001f ? Engine::Vector3(0) : tangent / length * m_PathFollow->speed;
}

void AllyVehicleMovement::Update() {
    if (!m_Ready || !m_PathFollow || !m_Vehicle) return;
    const auto& health = m_Vehicle->destroyableObject();
    if (health && !health->isAlive()) {
        // Set directly, without easing, so a wreck does not roll on.
        m_PathFollow->speed = 0;
        return;
    }
    const bool blocked = m_Vehicle->restrictions()->HasBlockingCheckpoint(pathLocation());
    const float requested = m_Vehicle->requestedSpeed();
    // A block lowers a requested speed of 5 to 0, while a negative request passes through
    // unchanged.
    const float target = blocked ? std::min(requested, 0.0f) : requested;
    // The smoothing time is a tenth as long when blocked, so the vehicle brakes much harder than
    // it pulls away. m_Acceleration carries the damping state from one frame to the next and must
    // not be reset in between.
    m_PathFollow->speed = Engine::Mathf::SmoothDamp(m_PathFollow->speed, target, m_Acceleration, blocked ? 0.05f : 0.5f,
                                                    Engine::Time::deltaTime(), m_MaxAcceleration);
}

// Measures the distance driven by adding up short straight lines between sampled points. The
// caller must have checked that the follower and its path exist.
float AllyVehicleMovement::DistanceAlongCurve() const {
    const auto& path = m_PathFollow->path();
    const BezierPathPosition at = *m_PathFollow->positionOnPath;
    float length = 0;
    Engine::Vector3 last = path->GetPointPositionOnPath(BezierPathPosition(0, 0));
    for (int segment = 0; segment <= at.segmentIndex && segment < static_cast<int>(path->segments.size()); ++segment) {
        // The segment being driven is sampled only up to the vehicle. At segment 1, position 0.4,
        // segment 0 is sampled from 0.1 to 1 and segment 1 from 0.04 to 0.4.
        const float end = segment == at.segmentIndex ? at.positionInSegment : 1.0f;
        for (int i = 1; i <= kSamples; ++i) {
            const Engine::Vector3 point = path->GetPointPositionOnPath(BezierPathPosition(segment, end * i / kSamples));
            length += glm::length(point - last);
            last = point;
        }
        // Restarts at the next segment's first point, so that a gap between two segments adds no
        // length.
        if (segment < at.segmentIndex) last = path->GetPointPositionOnPath(BezierPathPosition(segment + 1, 0));
    }
    return length;
}

PathLocation AllyVehicleMovement::pathLocation() const {
    // Without a usable curve the vehicle is reported at the start of the route; the length test
    // also prevents a division by zero.
    if (!m_PathSupplier || !m_PathFollow || !m_PathFollow->path() || m_TotalPathLength <= 0 || !m_WaypointPath)
        return PathLocation(1, 0);
    // Halfway along a curve of 100 on a route of 120 gives a route distance of 60.
    return LocationAt(*m_WaypointPath, DistanceAlongCurve() / m_TotalPathLength * m_TotalWaypointPathLength);
}

// Takes whole segments off the distance until the rest fits into one; segments are numbered from
// 1. With segments of 50 and 70, a distance of 60 gives segment 2 at 10, and exactly 50 stays in
// segment 1. Beyond the end the result is the point count with distance 0.
PathLocation AllyVehicleMovement::LocationAt(const WayPointPath& path, float distance) {
    for (int i = 0; i < path.count() - 1; ++i) {
        const float length = glm::distance(path.Item(i), path.Item(i + 1));
        if (distance > length) {
            distance -= length;
            continue;
        }
        return PathLocation(i + 1, distance);
    }
    return PathLocation(path.count(), 0);
}

}  // namespace Kelvo
