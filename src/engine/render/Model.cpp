/*
 * Places a loaded model's node tree in a render world. World matrices are worked out for the whole
 * tree first, then each node with a mesh is added with its own matrix, either as a separate
 * instance or as static scenery.
 */
#include "engine/render/Model.h"

#include "engine/render/GltfImporter.h"
#include "engine/render/RenderWorld.h"

namespace Engine {

Ref<Model> Model::Load(const std::string& path) { return GltfImporter::Import(path); }

// Returns the first match when names repeat, and -1 when there is none.
int Model::FindNode(std::string_view name) const {
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<Matrix4> Model::WorldMatrices(const Matrix4& root) const {
    // Nodes that cannot be reached from the roots keep the root matrix.
    std::vector<Matrix4> world(nodes.size(), root);
    std::vector<int> stack = roots;
    while (!stack.empty()) {
        int node = stack.back();
        stack.pop_back();
        const ModelNode& current = nodes[node];
        // A child is pushed only after its parent's matrix is written, so the parent's entry is
        // final here.
        world[node] = (current.parent >= 0 ? world[current.parent] : root) * current.local;
        for (int child : current.children) stack.push_back(child);
    }
    return world;
}

std::vector<Ref<Material>> Model::MaterialsOf(int mesh) const {
    std::vector<Ref<Material>> result;
    // A submesh with a negative index gets a new Lit material on each call, not shared with other
    // instances.
    for (int index : meshMaterials.at(mesh)) result.push_back(index >= 0 ? materials[index] : New<Material>("Lit"));
    return result;
}

void Model::SkinBones(int skin, const std::vector<Matrix4>& world, int meshNode, std::vector<Matrix4>& bones) const {
    const ModelSkin& joints = skins.at(skin);
    // The instance's matrix is applied on top of the bones, so the mesh node's world matrix is
    // taken out here; otherwise it would count twice.
    Matrix4 toMesh = glm::inverse(world.at(meshNode));
    bones.resize(joints.joints.size());
    for (size_t j = 0; j < joints.joints.size(); ++j)
        bones[j] = toMesh * world[joints.joints[j]] * joints.inverseBinds[j];
}

std::vector<Ref<MeshInstance>> Model::Instantiate(RenderWorld& world, const Matrix4& root, uint8_t layer) const {
    std::vector<Matrix4> matrices = WorldMatrices(root);
    std::vector<Ref<MeshInstance>> result;
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ModelNode& node = nodes[i];
        if (node.mesh < 0) continue;
        Ref<MeshInstance> instance = world.Add(meshes[node.mesh], MaterialsOf(node.mesh), matrices[i], layer);
        instance->enabled = !node.hidden;
        if (node.skin >= 0) SkinBones(node.skin, matrices, static_cast<int>(i), instance->bones);
        // Nodes without a mesh are skipped, so positions in the result do not match node indices.
        result.push_back(instance);
    }
    return result;
}

void Model::AddStatic(RenderWorld& world, const Matrix4& root, uint8_t layer) const {
    std::vector<Matrix4> matrices = WorldMatrices(root);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const ModelNode& node = nodes[i];
        if (node.mesh < 0 || node.skin >= 0 || node.hidden) continue;
        world.AddStatic(meshes[node.mesh], MaterialsOf(node.mesh), matrices[i], layer);
    }
}

}  // namespace Engine
