#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshInstance.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// One piece of unmoving scenery: a submesh of a mesh, where it stands and how it is drawn.
struct StaticPart {
    Ref<Mesh> mesh;
    int subMesh = 0;
    Ref<Material> material;
    Matrix4 matrix{1};
    uint8_t layer = 0;
    bool castShadows = true;
};

/// Merges unmoving scenery that shares a material into a few large meshes in world space, one per material,
/// layer and square cell of the ground, so a street costs a handful of draw calls and still culls by cell.
/// Triangles are copied apart: low-poly art shares no vertices between faces anyway.
class StaticBatcher {
public:
    static std::vector<Ref<MeshInstance>> Combine(const std::vector<StaticPart>& parts, float cellSize);

private:
    static Ref<MeshInstance> NewBatch(const StaticPart& part);
    static Vertex ToWorld(Vertex vertex, const Matrix4& matrix, const glm::mat3& normals);
};

}  // namespace Engine
