#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <string>

namespace Engine {

/// Builds flat-shaded low-poly meshes from boxes, prisms and quads, each face with its own vertices so that
/// edges stay sharp. For placeholders, debug shapes and tests; art comes from model files.
class MeshBuilder {
public:
    /// A box centred on `center`, turned by `rotation`.
    MeshBuilder& Box(const Vector3& center, const Vector3& size, const Color& color,
                     const Quaternion& rotation = Quaternion(1, 0, 0, 0));
    /// An upright prism (a cylinder with few sides), or a cone when `topRadius` is 0.
    MeshBuilder& Prism(const Vector3& base, float radius, float topRadius, float height, int sides, const Color& color);
    /// A quad facing up (+y), centred on `center`.
    MeshBuilder& Ground(const Vector3& center, const Vector2& size, const Color& color, float tiling = 1);
    MeshBuilder& Triangle(const Vector3& a, const Vector3& b, const Vector3& c, const Color& color);

    /// The mesh so far, uploaded; empty with an error line when it is unusable.
    Ref<Mesh> Build(std::string name) const;

private:
    void Face(const Vector3* corners, int count, const Color& color);

    std::vector<Vertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
};

}  // namespace Engine
