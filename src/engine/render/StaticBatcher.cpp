/*
 * Sorts the triangles of scenery parts into batches by material, layer, shadow casting and ground
 * cell, and bakes their positions and normals into world space. `Combine` starts a batch through
 * `NewBatch` when a key first turns up, and uploads the meshes once all parts are in.
 */
#include "engine/render/StaticBatcher.h"

#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <tuple>

namespace Engine {

namespace {
using BatchKey = std::tuple<const Material*, uint8_t, bool, int, int>;
}  // namespace

std::vector<Ref<MeshInstance>> StaticBatcher::Combine(const std::vector<StaticPart>& parts, float cellSize) {
    std::map<BatchKey, Ref<MeshInstance>> batches;
    // The map is ordered by material address, which can differ between runs; this list keeps the
    // order in which batches were first needed.
    std::vector<Ref<MeshInstance>> result;
    for (const StaticPart& part : parts) {
        if (!part.mesh || !part.mesh->IsReady() || !part.material) continue;
        const Mesh& from = *part.mesh;
        SubMesh range = from.GetSubMesh(std::min(part.subMesh, from.SubMeshCount() - 1));
        // The inverse transpose keeps normals at right angles to their faces under uneven scale: a
        // scale of 2 along X halves a normal's X.
        glm::mat3 normals = glm::inverseTranspose(glm::mat3(part.matrix));
        for (uint32_t i = range.first; i < range.first + range.count; i += 3) {
            Vertex corners[3];
            for (int c = 0; c < 3; ++c) corners[c] = ToWorld(from.vertices[from.indices[i + c]], part.matrix, normals);
            // Each triangle goes to the cell of its centre, so a long road splits across cells and each cell
            // gets the lamps that are near it.
            Vector3 center = (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
            // Rounding down rather than towards zero keeps cells equal around the origin: with
            // cells of 50, x = -3 falls in cell -1 and x = 3 in cell 0. `cellSize` must be above
            // zero.
            BatchKey key{part.material.get(), part.layer, part.castShadows,
                         static_cast<int>(std::floor(center.x / cellSize)),
                         static_cast<int>(std::floor(center.z / cellSize))};
            Ref<MeshInstance>& batch = batches[key];
            if (!batch) {
                batch = NewBatch(part);
                result.push_back(batch);
            }
            Mesh& into = *batch->mesh;
            for (const Vertex& corner : corners) {
                // The index is taken before the vertex is added, so it names the vertex that comes
                // next.
                into.indices.push_back(static_cast<uint32_t>(into.vertices.size()));
                into.vertices.push_back(corner);
            }
        }
    }
    for (const Ref<MeshInstance>& batch : result) batch->mesh->Apply();
    return result;
}

Ref<MeshInstance> StaticBatcher::NewBatch(const StaticPart& part) {
    Ref<MeshInstance> batch = New<MeshInstance>();
    batch->isStatic = true;
    batch->mesh = New<Mesh>();
    batch->mesh->name = "static batch of " + part.material->name;
    batch->materials = {part.material};
    batch->layer = part.layer;
    batch->castShadows = part.castShadows;
    return batch;
}

Vertex StaticBatcher::ToWorld(Vertex v, const Matrix4& matrix, const glm::mat3& normals) {
    v.position = Vector3(matrix * Vector4(v.position, 1));
    Vector3 n = normals * v.normal;
    float length = glm::length(n);
    // A normal of zero length cannot be normalised and becomes straight up.
    v.normal = length > 0 ? n / length : Vector3(0, 1, 0);
    return v;
}

}  // namespace Engine
