#pragma once
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

class Random;
struct ShapeModule;

/// Where a shape lets a particle out and which way it goes, in the shape's own space before its placement.
struct ShapePoint {
    Vector3 position{0};
    Vector3 direction{0, 0, 1};
};

/// Picks points of emission shapes. A mesh surface is picked by area, so large faces get more particles; the
/// running areas are kept so that a pick costs a search, not a sum.
class ParticleShapes {
public:
    /// Prepares the area table of a mesh surface; call when its triangles change.
    void SetMesh(const std::vector<Vector3>& triangles);
    /// A point of the shape, with its placement (position, rotation, scale) and random direction applied.
    ShapePoint Sample(const ShapeModule& shape, Random& random) const;

private:
    ShapePoint SampleRaw(const ShapeModule& shape, Random& random) const;
    ShapePoint SampleMesh(const ShapeModule& shape, Random& random) const;

    std::vector<float> m_RunningAreas;
};

}  // namespace Engine
