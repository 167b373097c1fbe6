#pragma once
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"

#include <vector>

namespace Engine {

struct Vertex;

/// The box around a skinned mesh in any pose, without skinning its vertices: each bone keeps the box of the
/// vertices it moves, in its own space, and a pose unites those boxes carried by the bones' matrices. A vertex
/// skinned by blending lies between where its bones would carry it, so the box holds every vertex; for rigidly
/// bound parts it is as tight as the parts' own boxes.
class SkinnedBounds {
public:
    SkinnedBounds() = default;
    /// `inverseBinds` per bone of the skin, and the mesh's vertices with their bone numbers and weights.
    SkinnedBounds(const std::vector<Matrix4>& inverseBinds, const std::vector<Vertex>& vertices);

    /// The box in the model's space for the bones' model matrices.
    Bounds Compute(const std::vector<Matrix4>& modelMatrices) const;

private:
    std::vector<Bounds> m_BoneBoxes;
};

}  // namespace Engine
