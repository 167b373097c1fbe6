/*
 * Advances the texture offset of the renderer's first material each frame, keeping the running
 * offset in the material itself and not in a field.
 */
#include "game/mission/props/MaterialScroll.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/world/rendering/MeshRenderer.h"

namespace Kelvo {

KELVO_REGISTER(MaterialScroll);

void MaterialScroll::Describe(Engine::Type<MaterialScroll>& type) {
    type.Name("Kelvo::MaterialScroll")
        .Base<Engine::Component>()
        .Field("renderer", &MaterialScroll::m_Renderer)
        .Field("animSpeed", &MaterialScroll::m_AnimSpeed);
}

void MaterialScroll::Update() {
    if (!m_Renderer) return;
    const auto& materials = m_Renderer->materials();
    if (materials.empty() || !materials.front()) return;
    auto& properties = materials.front()->properties;
    // x and y hold the tiling and pass through unchanged, z and w hold the offset; at a speed of
    // 0.5, a 0.02 s frame adds 0.01.
    Engine::Vector4 tiling = properties.GetVector("_MainTexTilingOffset", Engine::Vector4(1, 1, 0, 0));
    tiling.z += m_AnimSpeed.x * Engine::Time::deltaTime();
    tiling.w += m_AnimSpeed.y * Engine::Time::deltaTime();
    properties.SetVector("_MainTexTilingOffset", tiling);
}

}  // namespace Kelvo
