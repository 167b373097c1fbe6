#pragma once
#include <string>
#include <vector>

#include "engine/world/rendering/WorldRendering.h"

namespace Engine {

class MeshInstance;
class Model;

/// Shows a glTF model by resource path ("art/models/zombie"). Its nodes become child objects with the nodes'
/// names and rest poses (an existing child of that name is used as it is), so bones and anchors can carry
/// other objects; mesh nodes get a `MeshRenderer` or a `SkinnedMeshRenderer` bound to the bones. A static
/// model is merged into the unmoving scenery instead. What the art's extras describe comes along: `light`
/// nodes become point `Light`s, `collider` boxes static `BoxCollider`s and a `body` makes such a box a `Rigidbody`.
/// Children take the object's layer.
/// Merged scenery may take a light map of the lighting's (`lightmapIndex`, `lightmapScaleOffset`).
class ModelRenderer : public Component {
public:
    static void Describe(Type<ModelRenderer>& type) {
        type.Name("Engine::ModelRenderer")
            .Base<Component>()
            .Field("model", &ModelRenderer::m_Path)
            .Field("isStatic", &ModelRenderer::m_Static)
            .Field("castShadows", &ModelRenderer::m_CastShadows)
            .Field("lightIntensity", &ModelRenderer::m_LightIntensity)
            .Field("lightmapIndex", &ModelRenderer::m_LightmapIndex)
            .Field("lightmapScaleOffset", &ModelRenderer::m_LightmapScaleOffset);
    }

    ModelRenderer();
    ~ModelRenderer() override;

    const std::string& modelPath() const { return m_Path; }
    void SetModel(std::string path) { m_Path = std::move(path); }
    void SetStatic(bool isStatic) { m_Static = isStatic; }
    const Ref<Model>& model() const { return m_Model; }
    /// Builds the child objects now; `Awake` does it when nobody did before. False when the model is missing.
    bool Build();
    /// The node's object under this one, by name.
    Transform* FindNode(std::string_view name) const;

private:
    void Awake() override;
    void OnDestroy() override;
    void BuildNode(int node, Transform& parent);
    void AddExtras(GameObject& object, const std::string& node);
    void BindSkins(int node);

    std::string m_Path;
    bool m_Static = false;
    bool m_CastShadows = true;
    float m_LightIntensity = 1;
    /// The lighting's light-map slot that the merged scenery takes, laid over it from above (see MeshInstance).
    int m_LightmapIndex = -1;
    Vector4 m_LightmapScaleOffset{1, 1, 0, 0};
    Ref<Model> m_Model;
    /// The merged scenery this model added, which leaves with it.
    std::vector<Ref<MeshInstance>> m_Batches;
};

}  // namespace Engine
