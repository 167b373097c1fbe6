#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Tarnwick::Core {

/// Intersections of rays, lines and spheres for the game's aiming and mission code.
class GeometryHelpers {
public:
    /// Where the ray from `start` through `end` (and beyond it) meets the sphere: two points, nearer first;
    /// one when the start is inside or the sphere is touched; an empty list when the sphere lies behind the
    /// start; nothing when the line misses it.
    static std::optional<std::vector<Engine::Vector3>> LineCircleIntersection(Engine::Vector3 center, float radius,
                                                                              Engine::Vector3 start,
                                                                              Engine::Vector3 end);
    /// The closest points of two infinite lines given by a point and a direction; false for parallel lines,
    /// with both points zero.
    static bool ClosestPointsOnTwoLines(Engine::Vector3& closestPointLine1, Engine::Vector3& closestPointLine2,
                                        Engine::Vector3 linePoint1, Engine::Vector3 lineVec1,
                                        Engine::Vector3 linePoint2, Engine::Vector3 lineVec2);
};

}  // namespace Tarnwick::Core
