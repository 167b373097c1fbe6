/*
 * Moves the player along a Bezier curve through a path follower, while reporting its place on the
 * map's waypoint path. Construct takes the curve from a supplier on the waypoint path's object and
 * hands the follower both the supplier and the player's transform. Starting and stopping also
 * attach and detach the end handler, which records the arrival and passes it on.
 */
#include "game/mission/player/movers/PlayerBezierPathMover.h"

#include "engine/core/Quaternions.h"
#include "engine/core/Vectors.h"
#include "engine/scene/GameObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/runtime/Map.h"

namespace Kelvo {

KELVO_REGISTER(PlayerBezierPathMover);

void PlayerBezierPathMover::Construct() {
    SetEnabled(true);
    m_WaypointPath = m_Map->path();
    Engine::Ref<IBezierPathSupplier> supplier =
        m_WaypointPath ? m_WaypointPath->gameObject().GetComponent<IBezierPathSupplier>() : nullptr;
    if (supplier) m_BezierPath = supplier->GetBezierPath();
    if (!m_PathFollow) m_PathFollow = GetComponent<BezierPathFollow>();
    m_PathFollow->pathSupplier(supplier);
    m_PathFollow->objectToMove = Engine::Ref<Engine::Transform>(&m_PlayerController->transform());
    if (auto orientation = m_PlayerController->orientationParent())
        orientation->SetLocalRotation(Engine::Quaternions::Euler(0, m_AngleToPath, 0));
}

float PlayerBezierPathMover::maximumSpeed() const { return m_PathFollow->speed; }
void PlayerBezierPathMover::maximumSpeed(float value) { m_PathFollow->speed = value; }

Engine::Vector3 PlayerBezierPathMover::velocity() const {
    // The tangent is normalized because only its direction is wanted: at speed 3, a tangent of (0,
    // 0, 6) gives (0, 0, 3).
    if (!m_PathFollow->isMoving() || !m_BezierPath) return {0, 0, 0};
    return Engine::Vectors::Normalize(m_BezierPath->GetPointTangent(*m_PathFollow->positionOnPath)) *
           m_PathFollow->speed;
}

void PlayerBezierPathMover::SnapToFirstPoint() {
    // The follower is rewound even when there is no curve to place the player on. m_Started stays
    // as it is, so a mover that has run before resumes from this rewound position.
    m_PathFollow->positionOnPath->segmentIndex = 0;
    m_PathFollow->positionOnPath->positionInSegment = 0;
    if (!m_BezierPath || m_BezierPath->segments.empty()) return;
    const BezierPathPosition start;
    m_PlayerController->transform().SetPositionAndRotation(
        m_BezierPath->segments.front()->Item(0),
        Engine::Quaternions::LookRotation(m_BezierPath->GetPointTangent(start)));
}

void PlayerBezierPathMover::StartMoving() {
    // Removing first keeps a single subscription however often this is called.
    m_PathFollow->OnReachedEndOfPath.Remove(this, &PlayerBezierPathMover::OnEnd);
    m_PathFollow->OnReachedEndOfPath.Add(this, &PlayerBezierPathMover::OnEnd);
    // After a stop the player goes on from where it was, not from the start of the route.
    if (std::exchange(m_Started, true))
        m_PathFollow->ResumeMoving();
    else
        m_PathFollow->StartMoving();
}

void PlayerBezierPathMover::StopMoving() {
    m_PathFollow->OnReachedEndOfPath.Remove(this, &PlayerBezierPathMover::OnEnd);
    m_PathFollow->StopMoving();
}

void PlayerBezierPathMover::OnEnd() {
    // Detached before raising, so a listener that calls StartMoving keeps its new subscription;
    // the flag is set first so that listeners already read endReached as true.
    m_PathFollow->OnReachedEndOfPath.Remove(this, &PlayerBezierPathMover::OnEnd);
    m_EndReachedFlag = true;
    m_EndReached.Raise();
}

PathLocation PlayerBezierPathMover::pathLocation() const {
    if (!m_BezierPath || !m_WaypointPath || m_BezierPath->segments.empty()) return PathLocation::zero();
    PathSegment segment;
    PathLocation location;
    // Curve positions and waypoint locations are different measures, so the point on the curve is
    // projected to the nearest place on the waypoint path; the segment found is not used.
    m_WaypointPath->GetNearestPoint(m_BezierPath->GetPointPositionOnPath(*m_PathFollow->positionOnPath), segment,
                                    location);
    return location;
}

}  // namespace Kelvo
