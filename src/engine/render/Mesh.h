#pragma once
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct Vertex {
    Vector3 position{0};
    Vector3 normal{0, 1, 0};
    Color color;
    Vector2 uv{0};
    /// Up to four bones, by their place in the skin's joint list, and their weights.
    std::array<uint8_t, 4> joints{0, 0, 0, 0};
    Vector4 weights{0};
};

/// A range of a mesh's indices drawn with one material.
struct SubMesh {
    uint32_t first = 0;
    uint32_t count = 0;
};

/// Triangles on the GPU: one vertex buffer, one index buffer, and submeshes that split the indices among
/// materials. Edit the arrays, then `Apply`; a mesh that fails its checks logs why and draws nothing. Its GL
/// objects belong to the context current at the first upload.
class Mesh : public Object {
public:
    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh() override;

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    /// Empty means one submesh over all indices.
    std::vector<SubMesh> subMeshes;

    /// Checks the arrays, computes the bounds and uploads them. False, with an error line, when the arrays are
    /// unusable (indices past the end, a count that is no multiple of three, a position that is not finite).
    bool Apply();
    bool IsReady() const { return m_Vao != 0; }
    const Bounds& bounds() const { return m_Bounds; }
    /// A hash of what the last upload sent: a mesh sent again unchanged (a still cloud of particles) draws the
    /// same picture.
    uint64_t contentHash() const { return m_ContentHash; }
    bool IsSkinned() const { return m_Skinned; }
    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int index) const;
    uint32_t TriangleCount() const { return static_cast<uint32_t>(indices.size() / 3); }

    /// Binds the vertex array for drawing; the caller draws with `GL_UNSIGNED_INT` indices.
    void Bind() const;

private:
    bool Validate() const;
    void Upload();
    void Release();

    Bounds m_Bounds;
    bool m_Skinned = false;
    uint64_t m_ContentHash = 0;
    unsigned m_Vao = 0, m_VertexBuffer = 0, m_IndexBuffer = 0;
    /// The context that made the buffers: they are freed in it, whatever is current when the mesh goes.
    void* m_Context = nullptr;
};

}  // namespace Engine
