#pragma once
#include "engine/core/Vectors.h"

namespace Kelvo {

/// One straight piece of a waypoint path, from waypoint index - 1 to waypoint index.
struct PathSegment {
    PathSegment() = default;
    PathSegment(const Engine::Vector3& start, const Engine::Vector3& end, int segmentIndex)
        : startPoint(start), length(Engine::Vectors::Distance(start, end)), index(segmentIndex) {
        // Coincident waypoints give a segment without a direction; it then only holds its start.
        normalizedDirection = length > 0 ? (end - start) / length : Engine::Vector3(0, 0, 0);
    }

    Engine::Vector3 endPoint() const { return startPoint + normalizedDirection * length; }
    /// Not clamped: a distance beyond either end extends the line.
    Engine::Vector3 GetPointOnSegment(float distance) const { return startPoint + normalizedDirection * distance; }
    /// The distance along the segment of the position's projection, within the segment.
    float GetNearestPoint(const Engine::Vector3& position) const {
        const float along = Engine::Vectors::Dot(position - startPoint, normalizedDirection);
        return along < 0 ? 0 : (along > length ? length : along);
    }

    Engine::Vector3 startPoint{0, 0, 0};
    Engine::Vector3 normalizedDirection{0, 0, 0};
    float length = 0;
    int index = 0;
};

}  // namespace Kelvo
