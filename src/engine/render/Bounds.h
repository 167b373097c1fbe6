#pragma once
#include "engine/core/Math.h"

#include <array>

namespace Engine {

/// An axis-aligned box; empty until a point is added.
struct Bounds {
    Vector3 min{1e30f};
    Vector3 max{-1e30f};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Extents() const { return (max - min) * 0.5f; }
    void Add(const Vector3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        if (other.IsEmpty()) return;
        Add(other.min);
        Add(other.max);
    }
    /// The box around this one after a transform.
    Bounds Transformed(const Matrix4& matrix) const {
        Bounds result;
        if (IsEmpty()) return result;
        for (int corner = 0; corner < 8; ++corner) {
            Vector3 p{corner & 1 ? max.x : min.x, corner & 2 ? max.y : min.y, corner & 4 ? max.z : min.z};
            result.Add(Vector3(matrix * Vector4(p, 1)));
        }
        return result;
    }
};

/// The six planes of a camera's view, for culling boxes.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> m_Planes;
};

}  // namespace Engine
