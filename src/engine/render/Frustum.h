#pragma once
#include <array>

#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

namespace Engine {

/// The six planes of a camera's view, for culling boxes.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);
    /// False for an empty box, which nothing can see.
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> m_Planes;
};

}  // namespace Engine
