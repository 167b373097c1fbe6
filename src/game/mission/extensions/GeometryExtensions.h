#pragma once
#include "engine/core/Geometry.h"

namespace Kelvo::Extensions {

/// Random places in volumes.
class GeometryExtensions {
public:
    /// A point of the box: each axis drawn evenly between the box's least and greatest value on it.
    static Engine::Vector3 RandomPoint(const Engine::Bounds& bounds);
};

}  // namespace Kelvo::Extensions
