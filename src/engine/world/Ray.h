#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// A ray from a point along a unit direction.
struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
