#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/Texture.h"

#include <string>
#include <vector>

namespace Engine {

class RenderWorld;

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    /// Relative to the parent.
    Matrix4 local{1};
    int mesh = -1;
    int skin = -1;
    /// Set in the file's extras ("hidden": true) for parts that are shown only on demand, such as a limb
    /// that flies off; its instance starts disabled.
    bool hidden = false;
};

/// The joints of a skinned mesh: nodes of the model, and the matrices that take the mesh to each joint's rest.
struct ModelSkin {
    std::string name;
    std::vector<int> joints;
    std::vector<std::string> jointNames;
    std::vector<Matrix4> inverseBinds;
};

/// A model read from a glTF file: meshes with one submesh per primitive, their materials, the node tree and
/// the skins. The file's space is right-handed and the engine's left-handed. Both keep +z as the front of an
/// asset, so the change mirrors x: a point (x, y, z) is read as (-x, y, z), a rotation (x, y, z, w) as
/// (x, -y, -z, w) and a matrix M as S M S with S = diag(-1, 1, 1). Triangles keep their index order: the
/// mirror and the left-handed camera cancel on screen, so faces the file shows stay front faces. Clips are
/// read elsewhere, from the same file, with the same rule.
class Model : public Object {
public:
    /// An empty reference, with an error line naming the file, when it cannot be read.
    static Ref<Model> Load(const std::string& path);

    std::string path;
    std::vector<Ref<Mesh>> meshes;
    /// For each mesh, the material of each submesh, as indices into `materials`.
    std::vector<std::vector<int>> meshMaterials;
    std::vector<Ref<Material>> materials;
    std::vector<Ref<Texture>> textures;
    std::vector<ModelNode> nodes;
    std::vector<int> roots;
    std::vector<ModelSkin> skins;

    int FindNode(std::string_view name) const;
    /// Every node's world matrix under `root`, from the nodes' own local matrices.
    std::vector<Matrix4> WorldMatrices(const Matrix4& root) const;
    std::vector<Ref<Material>> MaterialsOf(int mesh) const;
    /// The bone matrices of a skin drawn by the mesh of node `meshNode`, from node world matrices.
    void SkinBones(int skin, const std::vector<Matrix4>& world, int meshNode, std::vector<Matrix4>& bones) const;

    /// Puts every mesh node into the world as an instance of its own (skinned ones posed at rest, hidden ones
    /// disabled).
    std::vector<Ref<MeshInstance>> Instantiate(RenderWorld& world, const Matrix4& root, uint8_t layer = 0) const;
    /// Puts the model's unskinned meshes into the world as unmoving scenery, for static batching.
    void AddStatic(RenderWorld& world, const Matrix4& root, uint8_t layer = 0) const;
};

}  // namespace Engine
