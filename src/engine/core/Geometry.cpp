/*
 * Does the containment, growth and ray tests for boxes and planes. Boxes are stored by centre and
 * half size, but the work is done on their min and max corners, and MinMax converts back. Ray and
 * Plane normalise the directions passed to their constructors, which makes the ray results true
 * lengths.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Type.h"
#include "engine/core/Vectors.h"

namespace Engine {

void Rect::Describe(Type<Rect>& type) {
    type.Name("Engine::Rect")
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height);
}
KELVO_REGISTER(Rect);

Ray::Ray(const Vector3& from, const Vector3& along) : origin(from), direction(Vectors::Normalize(along)) {}

// Points on the faces count as inside. An empty box has low above high on some axis, so no point
// passes.
bool Bounds::Contains(const Vector3& point) const {
    const Vector3 low = min(), high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y && point.z >= low.z &&
           point.z <= high.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = min(), high = max(), otherLow = other.min(), otherHigh = other.max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y && high.y >= otherLow.y &&
           low.z <= otherHigh.z && high.z >= otherLow.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    if (IsEmpty()) {
        *this = MinMax(point, point);
        return;
    }
    *this = MinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Merging Empty() by its corners, 1 and -1, would stretch a box spanning 5..6 to 1..6.
    if (other.IsEmpty()) return;
    if (IsEmpty()) {
        *this = other;
        return;
    }
    *this = MinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Bounds result = Empty();
    if (IsEmpty()) return result;
    const Vector3 low = min(), high = max();
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the corner number picks high or low on one axis: 5 is high x, low y, high z.
        const Vector3 p{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
        result.Encapsulate(Vector3(matrix * Vector4(p, 1)));
    }
    return result;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, min(), max()); }

float Bounds::SqrDistance(const Vector3& point) const {
    const Vector3 offset = point - ClosestPoint(point);
    return glm::dot(offset, offset);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    if (ray.direction == Vector3(0)) return false;
    float entry = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    const Vector3 low = min(), high = max();
    // The ray is inside the box where its spans between the three pairs of faces overlap. From x =
    // -3 along +x, a box spanning -1..1 gives near 2 and far 4; from x = 0, near is -1.
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], along = ray.direction[axis];
        // A ray parallel to these faces never crosses them, so it only has to start between them.
        if (std::fabs(along) < 1e-12f) {
            if (origin < low[axis] || origin > high[axis]) return false;
            continue;
        }
        float near = (low[axis] - origin) / along, far = (high[axis] - origin) / along;
        if (near > far) std::swap(near, far);
        entry = std::max(entry, near);
        exit = std::min(exit, far);
        if (entry > exit) return false;
    }
    if (exit < 0) return false;
    distance = entry;
    return true;
}

// The distance is computed from the normalised normal, which is declared first and so initialised
// first.
Plane::Plane(const Vector3& planeNormal, const Vector3& point)
    : normal(Vectors::Normalize(planeNormal)), distance(-glm::dot(normal, point)) {}

Plane::Plane(const Vector3& planeNormal, float planeDistance)
    : normal(Vectors::Normalize(planeNormal)), distance(planeDistance) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    const float toPlane = -glm::dot(ray.origin, normal) - distance;
    if (std::fabs(along) < 1e-12f) {
        enter = 0;
        return false;
    }
    // For the plane y = 2 (distance -2), a ray from y = 5 straight down has toPlane -3 and along
    // -1, so enter is 3.
    enter = toPlane / along;
    return enter > 0;
}

}  // namespace Engine
