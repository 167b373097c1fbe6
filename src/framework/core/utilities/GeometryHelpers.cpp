/*
 * Solves two intersection problems in closed form with dot products: a line against a sphere as a
 * quadratic, and two lines as a pair of linear equations. Neither needs normalized directions,
 * since the lengths are carried through the equations.
 */
#include "framework/core/utilities/GeometryHelpers.h"

#include <cmath>

namespace Tarnwick::Core {

using Engine::Vector3;

std::optional<std::vector<Vector3>> GeometryHelpers::LineCircleIntersection(Vector3 center, float radius, Vector3 start,
                                                                            Vector3 end) {
    const Vector3 d = end - start, f = start - center;
    // Points on the line are start + d * t, and t solves a * t * t + b * t + c = 0. Radius 1 at
    // the origin, start x = -3 and end x = -2 give a = 1, b = -6, c = 8, so t is 2 and 4 and the
    // hits are at x = -1 and 1.
    const float a = glm::dot(d, d), b = 2 * glm::dot(f, d), c = glm::dot(f, f) - radius * radius;
    const float disc = b * b - 4 * a * c;
    // Written as a negation so that a NaN also counts as a miss.
    if (!(disc >= 0)) return std::nullopt;
    const float root = std::sqrt(disc);
    const float t1 = (-b - root) / (2 * a), t2 = (-b + root) / (2 * a);
    if (t1 >= 0 && t2 >= 0) return std::vector<Vector3>{start + d * t1, start + d * t2};
    if (t1 >= 0) return std::vector<Vector3>{start + d * t1};
    if (t2 >= 0) return std::vector<Vector3>{start + d * t2};
    return std::vector<Vector3>{};
}

bool GeometryHelpers::ClosestPointsOnTwoLines(Vector3& closestPointLine1, Vector3& closestPointLine2,
                                              Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                                              Vector3 lineVec2) {
    // The inputs are copies, so clearing the results first is fine even when a caller passes the
    // same variable as both.
    closestPointLine1 = Vector3(0);
    closestPointLine2 = Vector3(0);
    const float a = glm::dot(lineVec1, lineVec1), b = glm::dot(lineVec1, lineVec2), e = glm::dot(lineVec2, lineVec2);
    const float d = a * e - b * b;
    if (d == 0) return false;
    const Vector3 r = linePoint1 - linePoint2;
    const float c = glm::dot(lineVec1, r), f = glm::dot(lineVec2, r);
    const float s = (b * f - c * e) / d, t = (a * f - c * b) / d;
    closestPointLine1 = linePoint1 + lineVec1 * s;
    closestPointLine2 = linePoint2 + lineVec2 * t;
    return true;
}

}  // namespace Tarnwick::Core
