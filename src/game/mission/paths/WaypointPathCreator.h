#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Kelvo {

/// A level editor's sketch of a route: control points with the points between them. The game only carries it
/// with the level; the route itself is the waypoint path beside it.
class WaypointPathCreator : public Engine::Component {
public:
    /// One corner of the sketch and the points that lead from it to the next.
    struct ControlPoint {
        static void Describe(Engine::Type<ControlPoint>& type) {
            type.Name("Kelvo::WaypointPathCreator::ControlPoint")
                .Field("position", &ControlPoint::position)
                .Field("connectingPointCount", &ControlPoint::connectingPointCount)
                .Field("subpoints", &ControlPoint::subpoints);
        }
        Engine::Vector3 position{0};
        int connectingPointCount = 3;
        std::vector<Engine::Vector3> subpoints;
    };

    static void Describe(Engine::Type<WaypointPathCreator>& type) {
        type.Name("Kelvo::WaypointPathCreator")
            .Base<Engine::Component>()
            .Field("snapPointsToGround", &WaypointPathCreator::snapPointsToGround)
            .Field("controlPoints", &WaypointPathCreator::controlPoints);
    }

    bool snapPointsToGround = true;
    std::vector<ControlPoint> controlPoints;
};

}  // namespace Kelvo
