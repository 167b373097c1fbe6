#pragma once
#include "engine/core/Math.h"

namespace Engine {

template <class T>
class Type;

/// An axis-aligned rectangle in the plane, by its corner of least x and y and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static void Describe(Type<Rect>& type);
    static Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges of least x and y belong to the rectangle, the others do not.
    bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    bool Overlaps(const Rect& other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
    }
    bool operator==(const Rect&) const = default;
};

/// A half line from an origin along a unit direction.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    /// The direction is normalised; a zero one stays zero and meets nothing.
    Ray(const Vector3& from, const Vector3& along);
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box, by centre and half size. A box with a negative half size is empty: it holds nothing,
/// and the first point or box it takes in becomes all of it.
struct Bounds {
    Vector3 center{0};
    Vector3 extents{0};

    static Bounds MinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    static Bounds Empty() { return {Vector3(0), Vector3(-1)}; }
    bool IsEmpty() const { return extents.x < 0 || extents.y < 0 || extents.z < 0; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    /// Grows the box to hold the point.
    void Encapsulate(const Vector3& point);
    void Encapsulate(const Bounds& other);
    /// The box around this one after a transform; an empty box stays empty.
    Bounds Transformed(const Matrix4& matrix) const;
    Vector3 ClosestPoint(const Vector3& point) const;
    float SqrDistance(const Vector3& point) const;
    /// Where the ray enters the box; from inside, the entry lies behind the origin and the distance is negative.
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool operator==(const Bounds&) const = default;
};

/// An infinite plane: the points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;

    Plane() = default;
    Plane(const Vector3& normal, const Vector3& point);
    Plane(const Vector3& normal, float distance);
    float GetDistanceToPoint(const Vector3& point) const { return glm::dot(normal, point) + distance; }
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0; }
    Vector3 ClosestPointOnPlane(const Vector3& point) const { return point - normal * GetDistanceToPoint(point); }
    /// True when the ray meets the plane in front of its origin; `enter` is the distance along it (negative
    /// when the plane lies behind, 0 when the ray runs parallel).
    bool Raycast(const Ray& ray, float& enter) const;
};

}  // namespace Engine
