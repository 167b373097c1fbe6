#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/checkpoints/CheckPointBase.h"
#include "game/mission/paths/WayPointPath.h"
#include "game/mission/player/IPlayerMover.h"

namespace Kelvo {

class MissionStartedEvent;

/// The checkpoints of one route, in route order: from the mission's start exactly one is active until the last
/// has left.
class CheckPoints : public Engine::Component {
public:
    static void Describe(Engine::Type<CheckPoints>& type) {
        type.Name("Kelvo::CheckPoints")
            .Base<Engine::Component>()
            .Field("checkPoints", &CheckPoints::checkPoints)
            .Field("pointPath", &CheckPoints::m_PointPath);
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

    /// The checkpoint has finished: the next one becomes active, or none after the last.
    void Leave(const CheckPointBase& checkPoint);
    /// The route; when none is set, the first one among the children of this object's parent, kept once found.
    Engine::Ref<WayPointPath> wayPointPath();
    void wayPointPath(Engine::Ref<WayPointPath> path) { m_PointPath = std::move(path); }
    /// The index of the active checkpoint, -1 when none is active.
    int activeIndex() const;
    int IndexOf(const CheckPointBase& checkPoint) const;
    /// Starts the route with its first checkpoint; the mission's start does this.
    void StartRoute(Engine::Ref<IMoveOnPath> mover);
    /// The last checkpoint has left.
    bool finished() const { return m_Finished; }

    /// In route order.
    std::vector<Engine::Ref<CheckPointBase>> checkPoints;
    /// What travels the route.
    Engine::Ref<IMoveOnPath> movable;
    Engine::Ref<CheckPointBase> activeCheckPoint;

private:
    void OnMissionStarted(const Engine::Ref<MissionStartedEvent>& started);
    void OnDestroy() override { m_Event.Dispose(); }

    Engine::Ref<WayPointPath> m_PointPath;
    Engine::Disposable m_Event;
    bool m_Finished = false;
};

}  // namespace Kelvo
