#include "engine/world/rendering/MeshRenderer.h"

#include "engine/world/rendering/SlotOverrides.h"

#include "engine/render/Material.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(MeshRenderer);

MeshRenderer::MeshRenderer() : m_Instance(New<MeshInstance>()) {
    // What a scene object shows may move; unmoving scenery is merged into batches instead.
    m_Instance->useProbes = true;
}
MeshRenderer::~MeshRenderer() = default;

const Ref<Mesh>& MeshRenderer::mesh() const { return m_Instance->mesh; }
const std::vector<Ref<Material>>& MeshRenderer::sharedMaterials() const { return m_Instance->materials; }
void MeshRenderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
    m_Instance->materials = std::move(materials);
}
const MeshInstance& MeshRenderer::instance() const { return *m_Instance; }
MeshInstance& MeshRenderer::mutableInstance() { return *m_Instance; }
MaterialProperties& MeshRenderer::overrides() { return m_Instance->overrides; }
MaterialProperties& SlotOverrides(MeshRenderer& renderer, size_t slot) {
    // The instance is the renderer's own; only its drawing reads it.
    auto& instance = const_cast<MeshInstance&>(renderer.instance());
    if (instance.slotOverrides.size() <= slot) instance.slotOverrides.resize(slot + 1);
    return instance.slotOverrides[slot];
}
void MeshRenderer::SetColor(std::string_view property, const Color& color) {
    m_Instance->overrides.SetColor(property, color);
}
void MeshRenderer::SetFloat(std::string_view property, float value) { m_Instance->overrides.SetFloat(property, value); }

void MeshRenderer::SetMesh(Ref<Mesh> mesh, std::vector<Ref<Material>> materials) {
    m_Instance->mesh = std::move(mesh);
    m_Instance->materials = std::move(materials);
    m_OwnMaterials = false;
}

std::vector<Ref<Material>>& MeshRenderer::materials() {
    if (!m_OwnMaterials) {
        for (Ref<Material>& material : m_Instance->materials)
            if (material) material = material->Copy();
        m_OwnMaterials = true;
    }
    return m_Instance->materials;
}

void MeshRenderer::OnEnable() {
    RenderedComponent::OnEnable();
    WorldRendering::world().Add(m_Instance);
}

void MeshRenderer::OnDisable() {
    RenderedComponent::OnDisable();
    WorldRendering::world().Remove(m_Instance);
}

void MeshRenderer::PushToRenderWorld() {
    // A bad pose (not a number, a zero scale) is the renderer's to report: it logs it once and skips the mesh.
    m_Instance->matrix = transform().localToWorldMatrix();
    m_Instance->layer = static_cast<uint8_t>(gameObject().layer());
    m_Instance->castShadows = m_CastShadows;
}

}  // namespace Engine
