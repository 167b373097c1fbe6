/*
 * Derives a material's drawing state from its shader name and keeps its keywords sorted and free
 * of duplicates.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {

Material::Material(std::string shader) { SetShader(std::move(shader)); }

Ref<Material> Material::Copy() const {
    Ref<Material> copy = New<Material>(*this);
    copy->name = name + " (copy)";
    return copy;
}

// Every call first restores the opaque defaults, so a blend, cull, queue or shadow setting made by
// hand must come after it. "Zone" matches two tests and ends up both additive and unculled.
void Material::SetShader(std::string shader) {
    m_Shader = std::move(shader);
    blend = BlendMode::Opaque;
    cull = CullMode::Back;
    renderQueue = 2000;
    castShadows = true;
    if (m_Shader == "Transparent" || m_Shader == "RimTransparent" || m_Shader == "Bubble")
        blend = BlendMode::Transparent;
    if (m_Shader == "Additive" || m_Shader == "Zone") blend = BlendMode::Additive;
    if (m_Shader == "Zone") cull = CullMode::Off;
    if (m_Shader == "Outline") cull = CullMode::Front;
    if (IsTransparent()) {
        renderQueue = 3000;
        castShadows = false;
    }
}

void Material::EnableKeyword(std::string_view keyword) {
    if (IsKeywordEnabled(keyword)) return;
    m_Keywords.emplace_back(keyword);
    // Sorting makes the list independent of the order of enabling: B then A gives the same list as
    // A then B.
    std::sort(m_Keywords.begin(), m_Keywords.end());
}

void Material::DisableKeyword(std::string_view keyword) { std::erase(m_Keywords, keyword); }

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(m_Keywords.begin(), m_Keywords.end(), keyword) != m_Keywords.end();
}

}  // namespace Engine
