#pragma once
#include <vector>

#include "game/mission/paths/BezierPath.h"
#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

/// Lays a smooth Bezier path over a waypoint path: nearly straight inner points are dropped, the corners are
/// rounded through the midpoints of the legs, and the joints are made smooth. With `autoUpdate` the curve is made
/// when the level is built, so the route and its curve never disagree.
class BezierPathFromWaypoints : public Engine::Component {
public:
    static void Describe(Engine::Type<BezierPathFromWaypoints>& type) {
        type.Name("Kelvo::BezierPathFromWaypoints")
            .Base<Engine::Component>()
            .Field("wpPath", &BezierPathFromWaypoints::wpPath)
            .Field("bezierPath", &BezierPathFromWaypoints::bezierPath)
            .Field("autoUpdate", &BezierPathFromWaypoints::autoUpdate);
    }

    /// The curve through the waypoints; no segments for fewer than two.
    static Engine::Ref<BezierPath> Generate(std::vector<Engine::Vector3> points);
    void GenerateFromWaypoints();
    bool referencesAreOK() const { return wpPath && bezierPath; }

    Engine::Ref<WayPointPath> wpPath;
    Engine::Ref<BezierPathCreator> bezierPath;
    bool autoUpdate = false;

private:
    void Awake() override {
        if (autoUpdate) GenerateFromWaypoints();
    }
};

}  // namespace Kelvo
