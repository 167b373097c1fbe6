/*
 * Moves a transform along a path taken from a supplier. Starting or resuming fetches the path and
 * sets the moving flag; each update then places the object, turns it if asked and advances the
 * stored position, until a step runs past an end and raises the end event, followed by the stop
 * event.
 */
#include "game/mission/paths/BezierPathFollow.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Physics.h"

namespace Kelvo {

KELVO_REGISTER(BezierPathFollow);

Engine::Ref<IBezierPathSupplier> BezierPathFollow::pathSupplier() const {
    // A supplier set from code takes precedence over the creator set as a field.
    if (m_PathSupplier) return m_PathSupplier;
    return m_PathCreator;
}

void BezierPathFollow::Awake() {
    if (autoStartOnAwake) StartMoving();
}

bool BezierPathFollow::TakePath() {
    auto supplier = pathSupplier();
    if (!supplier) {
        Engine::Log::Error("No path supplier was specified. Cannot start moving.");
        return false;
    }
    // Held until the next start or resume, so a path replaced at the supplier meanwhile is not
    // picked up.
    m_Path = supplier->GetBezierPath();
    if (!m_Path || m_Path->segments.empty()) {
        Engine::Log::Error("Path returned by supplier was null. Cannot start moving.");
        return false;
    }
    return true;
}

void BezierPathFollow::StartMoving() {
    if (m_IsMoving || !TakePath()) return;
    positionOnPath->segmentIndex = 0;
    positionOnPath->positionInSegment = 0;
    m_IsMoving = true;
    OnStartedMoving.Raise();
}

void BezierPathFollow::ResumeMoving() {
    if (m_IsMoving || !TakePath()) return;
    m_IsMoving = true;
    OnStartedMoving.Raise();
}

void BezierPathFollow::StopMoving() {
    // Clearing the flag before the event means that a handler calling this again raises no second
    // one.
    if (!std::exchange(m_IsMoving, false)) return;
    OnStoppedMoving.Raise();
}

void BezierPathFollow::Update() {
    if (!m_IsMoving || speed == 0) return;
    DoMove(operatesInRealtime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime());
}

void BezierPathFollow::DoMove(float deltaTime) {
    if (!m_Path || m_Path->segments.empty()) return;
    Engine::Transform& moved = objectToMove ? *objectToMove : transform();
    const Engine::Vector3 next = m_Path->GetPointPositionOnPath(*positionOnPath);
    if (ObstacleAhead(moved, next)) {
        // The moving flag stays set and no event is raised, so setting a speed again is enough to
        // go on.
        speed = 0;
        return;
    }
    moved.SetPosition(next);
    if (updateRotation) moved.SetRotation(Engine::Quaternions::LookRotation(m_Path->GetPointTangent(*positionOnPath)));
    if (m_Path->Step(*positionOnPath, speed * deltaTime) == 0) return;
    OnReachedEndOfPath.Raise();
    StopMoving();
}

bool BezierPathFollow::ObstacleAhead(const Engine::Transform& moved, Engine::Vector3 next) const {
    if (obstacleMask == 0) return false;
    return Engine::Physics::SphereCast(moved.position(), m_SphereRadius, next - moved.position(), m_SphereCastDistance,
                                       static_cast<uint32_t>(obstacleMask))
        .has_value();
}

}  // namespace Kelvo
