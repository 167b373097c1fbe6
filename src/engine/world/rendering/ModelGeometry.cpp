#include "engine/world/rendering/ModelGeometry.h"

#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/world/rendering/ModelRenderer.h"

namespace Engine {

namespace {

void AddMesh(NavBakeInputs& inputs, const Mesh& mesh, const Matrix4& matrix, int layer) {
    NavBakeMesh& out = inputs.meshes.emplace_back();
    out.layer = layer;
    out.vertices.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) out.vertices.push_back(Vector3(matrix * Vector4(vertex.position, 1)));
    if (mesh.indices.empty())
        for (uint32_t i = 0; i < mesh.vertices.size(); ++i) out.indices.push_back(i);
    else
        out.indices = mesh.indices;
    // A model keeps the file's triangle order through the mirror that brings it into this space, so its faces
    // wind the other way round for the bake; a mirrored placement turns them back.
    if (glm::determinant(glm::mat3(matrix)) > 0)
        for (size_t i = 0; i + 2 < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
}

}  // namespace

void AddModelGeometry(const Scene& scene, NavBakeInputs& inputs) {
    for (const Ref<GameObject>& root : scene.roots())
        for (const Ref<ModelRenderer>& renderer : root->GetComponentsInChildren<ModelRenderer>()) {
            const Ref<Model>& model = renderer->model();
            if (!model) continue;
            for (const ModelNode& node : model->nodes) {
                // Figures move; only what stands still is ground.
                if (node.mesh < 0 || node.skin >= 0) continue;
                Transform* at = renderer->FindNode(node.name);
                if (!at) continue;
                AddMesh(inputs, *model->meshes[static_cast<size_t>(node.mesh)], at->localToWorldMatrix(),
                        renderer->gameObject().layer());
            }
        }
}

}  // namespace Engine
