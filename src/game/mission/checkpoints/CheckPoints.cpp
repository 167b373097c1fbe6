/*
 * Drives one route: the mission start event supplies the mover, StartRoute ties the checkpoints to
 * this list and activates the first, and each Leave call activates the following one. Checkpoints
 * call Leave themselves, so control runs back and forth between list and checkpoint until the last
 * one marks the route finished.
 */
#include "game/mission/checkpoints/CheckPoints.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/runtime/Map.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

using Engine::Ref;

KELVO_REGISTER(CheckPoints);

void CheckPoints::Construct(Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    // Drops an earlier subscription, so constructing again does not start the route twice.
    m_Event.Dispose();
    m_Event = eventAggregator->Subscribe<MissionStartedEvent>(this, &CheckPoints::OnMissionStarted);
}

void CheckPoints::OnMissionStarted(const Ref<MissionStartedEvent>& started) {
    m_Event.Dispose();
    if (!gameObject().activeInHierarchy() || !enabled()) return;
    Ref<IMoveOnPath> mover = movable;
    // A mover set beforehand takes precedence over the map's.
    if (!mover && started && started->map) mover = started->map->routeMover();
    StartRoute(std::move(mover));
}

void CheckPoints::StartRoute(Ref<IMoveOnPath> mover) {
    movable = std::move(mover);
    // Runs before the first activation, because a checkpoint without its list finds no mover and
    // cannot leave.
    for (const Ref<CheckPointBase>& checkPoint : checkPoints)
        if (checkPoint) checkPoint->Init(Ref<CheckPoints>(this));
    if (checkPoints.empty()) {
        Engine::Log::Error("No checkPoints");
        return;
    }
    if (checkPoints.front()) checkPoints.front()->Activate();
}

int CheckPoints::IndexOf(const CheckPointBase& checkPoint) const {
    for (size_t i = 0; i < checkPoints.size(); ++i)
        if (checkPoints[i].get() == &checkPoint) return static_cast<int>(i);
    return -1;
}

int CheckPoints::activeIndex() const { return activeCheckPoint ? IndexOf(*activeCheckPoint) : -1; }

void CheckPoints::Leave(const CheckPointBase& checkPoint) {
    const int index = IndexOf(checkPoint);
    if (index < 0) return;
    // Of three checkpoints, leaving index 1 activates index 2; leaving index 2 gives 3, which is
    // past the end, so the route finishes.
    const size_t next = static_cast<size_t>(index) + 1;
    if (next < checkPoints.size() && checkPoints[next]) {
        checkPoints[next]->Activate();
        return;
    }
    activeCheckPoint = {};
    m_Finished = true;
}

Ref<WayPointPath> CheckPoints::wayPointPath() {
    if (!m_PointPath)
        if (Engine::Transform* parent = transform().parent())
            m_PointPath = parent->gameObject().GetComponentInChildren<WayPointPath>(false);
    return m_PointPath;
}

}  // namespace Kelvo
