#pragma once
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/mission/paths/PathLocation.h"
#include "game/mission/paths/PathSegment.h"
#include "game/mission/paths/RandomWaypointArea.h"

namespace Kelvo {

/// An ordered chain of waypoints, the children of its object: the player's route, the line that checkpoints and
/// progress are measured on, and the walking routes of allies and enemies. Segment i runs from waypoint i - 1 to
/// waypoint i; places on it are path locations.
class WayPointPath : public Engine::Component {
public:
    static void Describe(Engine::Type<WayPointPath>& type) {
        type.Name("Kelvo::WayPointPath")
            .Base<Engine::Component>()
            .Field("wayPoints", &WayPointPath::wayPoints)
            .Field("randomAreas", &WayPointPath::m_RandomAreas);
    }

    int count() const { return static_cast<int>(wayPoints.size()); }
    /// The position of waypoint i; the zero vector outside the list.
    Engine::Vector3 Item(int index) const;
    const std::vector<Engine::Ref<RandomWaypointArea>>& randomAreas() const { return m_RandomAreas; }

    /// Takes the children that are not Bezier segments as waypoints, sorted by name, and renumbers them.
    void Load() { SetWaypoints(true, true); }
    /// The same in scene order.
    void LoadByOrder() { SetWaypoints(false, true); }
    /// Rebuilds the random-area list and the segments from the current waypoints.
    void UpdateInternalData();
    /// Records an area for the waypoint it sits on.
    void RegisterRandomArea(const Engine::Ref<RandomWaypointArea>& area);
    /// Builds the segments once; later calls keep them while the waypoint count is unchanged.
    void CreateSegments();

    /// The segment from waypoint index - 1 to waypoint index.
    PathSegment GetSegment(int index) const;
    Engine::Vector3 GetPosition(const PathLocation& location) const;
    /// The nearest point of the path, with its segment and location.
    Engine::Vector3 GetNearestPoint(const Engine::Vector3& point, PathSegment& segment, PathLocation& location);
    /// Metres along the path between two locations, the first not after the second.
    float GetDistance(const PathLocation& from, const PathLocation& to) const;
    float GetTotalDistance() const;
    /// For level editing: drops every waypoint onto the first surface below a point 100 m above it.
    void SnapToGround();
    /// Logs that the waypoints were edited.
    void WayPointsChanged();

    std::vector<Engine::Ref<Engine::Transform>> wayPoints;

private:
    void Awake() override {
        // A route written without its waypoint list takes its children in scene order, keeping their names.
        if (wayPoints.empty()) SetWaypoints(false, false);
        CreateSegments();
    }
    void SetWaypoints(bool reorder, bool rename);
    void BuildSegments();

    std::vector<Engine::Ref<RandomWaypointArea>> m_RandomAreas;
    std::optional<std::vector<PathSegment>> m_Segments;
};

}  // namespace Kelvo
