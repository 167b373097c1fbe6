/*
 * Runs the part of a checkpoint's life that all kinds share: activation by the list, a check of
 * the mover's place on each update, a single trigger, and the hand-over back to the list. Kinds
 * fill in OnTriggered and call LeaveList when they are done, which makes the list activate the
 * next checkpoint. The mover and its restrictions are looked up through the list, so Init has to
 * come before Activate.
 */
#include "game/mission/checkpoints/CheckPointBase.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/checkpoints/CheckPoints.h"
#include "game/mission/paths/PathSegment.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/PathCheckPointRestrictions.h"

namespace Kelvo {

KELVO_REGISTER(CheckPointBase);

void CheckPointBase::Activate() {
    if (m_CheckPoints) m_CheckPoints->activeCheckPoint = Engine::Ref<CheckPointBase>(this);
    m_Activated = true;
    if (m_ActivationCommands) m_ActivationCommands->InvokeAll(gameObject());
}

void CheckPointBase::Update() {
    if (m_Triggered || !m_Activated) return;
    Engine::Ref<IMoveOnPath> movable = mover();
    Engine::Ref<IPathBasedMover> path = movable ? movable->pathMovement() : nullptr;
    if (!path) return;
    const PathLocation location = path->pathLocation();
    // Standing exactly on the place does not trigger; the mover has to be beyond it. The end of
    // the path counts as well, as nothing can lie beyond a checkpoint placed there.
    if (location.CompareTo(m_PathLocation) <= 0 && !path->endReached()) return;
    Engine::Log::Info("#Spawning# Checkpoint {} was triggered with player loc: {} vs point loc: {}",
                      gameObject().name(), location.ToString(), m_PathLocation.ToString());
    // Set before OnTriggered, because KillTargetsCheckPoint's target check does nothing until
    // triggered() is true.
    m_Triggered = true;
    OnTriggered();
    Triggered.Raise();
}

void CheckPointBase::LeaveList() {
    if (m_CheckPoints) m_CheckPoints->Leave(*this);
}

Engine::Ref<IMoveOnPath> CheckPointBase::mover() const { return m_CheckPoints ? m_CheckPoints->movable : nullptr; }

Engine::Ref<PathCheckPointRestrictions> CheckPointBase::restrictions() const {
    Engine::Ref<IMoveOnPath> movable = mover();
    return movable ? movable->restrictions() : nullptr;
}

void CheckPointBase::Snap() {
    // The list is taken from the parent object, since m_CheckPoints stays empty until the route
    // starts.
    Engine::Transform* parent = transform().parent();
    Engine::Ref<CheckPoints> list = parent ? parent->gameObject().GetComponent<CheckPoints>() : nullptr;
    Engine::Ref<WayPointPath> path = list ? list->wayPointPath() : nullptr;
    if (!path) return;
    PathSegment segment;
    PathLocation location;
    const Engine::Vector3 point = path->GetNearestPoint(transform().position(), segment, location);
    transform().SetPosition(point);
    m_PathLocation = location;
}

Engine::Vector3 CheckPointBase::GetSnapPoint(PathLocation& location) const {
    Engine::Transform* parent = transform().parent();
    Engine::Ref<CheckPoints> list = parent ? parent->gameObject().GetComponent<CheckPoints>() : nullptr;
    Engine::Ref<WayPointPath> path = list ? list->wayPointPath() : nullptr;
    if (!path) {
        location = m_PathLocation;
        return transform().position();
    }
    PathSegment segment;
    return path->GetNearestPoint(transform().position(), segment, location);
}

}  // namespace Kelvo
