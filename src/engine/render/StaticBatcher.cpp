#include "engine/render/StaticBatcher.h"

#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <map>
#include <tuple>

namespace Engine {

std::vector<Ref<MeshInstance>> StaticBatcher::Combine(const std::vector<StaticPart>& parts, float cellSize) {
    using Key = std::tuple<const Material*, uint8_t, bool, int, int>;
    std::map<Key, Ref<MeshInstance>> batches;
    std::vector<Ref<MeshInstance>> result;
    for (const StaticPart& part : parts) {
        if (!part.mesh || !part.mesh->IsReady() || !part.material) continue;
        Vector3 center = part.mesh->bounds().Transformed(part.matrix).Center();
        int cellX = static_cast<int>(std::floor(center.x / cellSize));
        int cellZ = static_cast<int>(std::floor(center.z / cellSize));
        Key key{part.material.get(), part.layer, part.castShadows, cellX, cellZ};
        Ref<MeshInstance>& batch = batches[key];
        if (!batch) {
            batch = New<MeshInstance>();
            batch->mesh = New<Mesh>();
            batch->mesh->name = "static batch of " + part.material->name;
            batch->materials = {part.material};
            batch->layer = part.layer;
            batch->castShadows = part.castShadows;
            result.push_back(batch);
        }
        Append(*batch->mesh, part);
    }
    for (const Ref<MeshInstance>& batch : result) batch->mesh->Apply();
    return result;
}

void StaticBatcher::Append(Mesh& into, const StaticPart& part) {
    const Mesh& from = *part.mesh;
    SubMesh range = from.GetSubMesh(std::min(part.subMesh, from.SubMeshCount() - 1));
    glm::mat3 normals = glm::inverseTranspose(glm::mat3(part.matrix));
    // Only the vertices the submesh uses are copied, renumbered in the order they are met.
    std::vector<int64_t> renumber(from.vertices.size(), -1);
    for (uint32_t i = range.first; i < range.first + range.count; ++i) {
        uint32_t index = from.indices[i];
        if (renumber[index] < 0) {
            renumber[index] = static_cast<int64_t>(into.vertices.size());
            Vertex v = from.vertices[index];
            v.position = Vector3(part.matrix * Vector4(v.position, 1));
            Vector3 n = normals * v.normal;
            float length = glm::length(n);
            v.normal = length > 0 ? n / length : Vector3(0, 1, 0);
            into.vertices.push_back(v);
        }
        into.indices.push_back(static_cast<uint32_t>(renumber[index]));
    }
}

}  // namespace Engine
