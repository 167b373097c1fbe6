/*
 * Reads the vertices once, at construction, so that bounding a pose afterwards costs one box
 * transform per bone, however many vertices the mesh has.
 */
#include "engine/animation/SkinnedBounds.h"

#include "engine/render/Mesh.h"

namespace Engine {

SkinnedBounds::SkinnedBounds(const std::vector<Matrix4>& inverseBinds, const std::vector<Vertex>& vertices)
    : m_BoneBoxes(inverseBinds.size(), Bounds::Empty()) {
    for (const Vertex& vertex : vertices)
        for (int k = 0; k < 4; ++k) {
            size_t bone = vertex.joints[k];
            if (vertex.weights[k] <= 0 || bone >= m_BoneBoxes.size()) continue;
            // A vertex shared by several bones widens the box of each in full, however small its
            // weight there.
            m_BoneBoxes[bone].Encapsulate(Vector3(inverseBinds[bone] * Vector4(vertex.position, 1)));
        }
}

Bounds SkinnedBounds::Compute(const std::vector<Matrix4>& modelMatrices) const {
    Bounds bounds = Bounds::Empty();
    for (size_t bone = 0; bone < m_BoneBoxes.size() && bone < modelMatrices.size(); ++bone)
        bounds.Encapsulate(m_BoneBoxes[bone].Transformed(modelMatrices[bone]));
    return bounds;
}

}  // namespace Engine
