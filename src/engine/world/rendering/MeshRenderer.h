#pragma once
#include <vector>

#include "engine/world/rendering/WorldRendering.h"

namespace Engine {

class Material;
class MaterialProperties;
class Mesh;
class MeshInstance;

/// Draws a mesh at its transform, on its object's layer. Its materials are shared with everything else that
/// uses them until `materials()` is asked for, which gives this renderer copies of its own; `overrides` change
/// named values for this renderer alone without copying.
class MeshRenderer : public RenderedComponent {
public:
    static void Describe(Type<MeshRenderer>& type) {
        type.Name("Engine::MeshRenderer").Base<RenderedComponent>().Field("castShadows", &MeshRenderer::m_CastShadows);
    }

    MeshRenderer();
    ~MeshRenderer() override;

    void SetMesh(Ref<Mesh> mesh, std::vector<Ref<Material>> materials);
    const Ref<Mesh>& mesh() const;
    const std::vector<Ref<Material>>& sharedMaterials() const;
    void SetSharedMaterials(std::vector<Ref<Material>> materials);
    /// This renderer's own copies of its materials, made at the first call.
    std::vector<Ref<Material>>& materials();
    MaterialProperties& overrides();
    void SetColor(std::string_view property, const Color& color);
    void SetFloat(std::string_view property, float value);
    bool castShadows() const { return m_CastShadows; }
    void SetCastShadows(bool cast) { m_CastShadows = cast; }
    /// The world-level instance, as drawn last.
    const MeshInstance& instance() const;

    void PushToRenderWorld() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    MeshInstance& mutableInstance();

private:
    Ref<MeshInstance> m_Instance;
    bool m_CastShadows = true;
    bool m_OwnMaterials = false;
};

}  // namespace Engine
