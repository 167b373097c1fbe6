/*
 * Applies material sets to a group of renderers and announces the group to the manager that
 * decides which set is due. Sets and renderers are matched by index.
 */
#include "game/mission/lods/MaterialsLod.h"

#include "engine/render/Material.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/mission/lods/MaterialsLodManager.h"

namespace Kelvo {

KELVO_REGISTER(MaterialsLod);

void MaterialsLod::Describe(Engine::Type<MaterialsLod>& type) {
    type.Name("Kelvo::MaterialsLod")
        .Base<Engine::Component>()
        .Field("renderers", &MaterialsLod::renderers)
        .Field("squareDistScale", &MaterialsLod::squareDistScale);
}

void MaterialsLod::ReplaceMaterials(const std::vector<std::vector<Engine::Ref<Engine::Material>>>& sets) {
    // The shorter list decides: three renderers and two sets leave the third renderer as it is.
    const size_t count = std::min(sets.size(), renderers.size());
    for (size_t i = 0; i < count; ++i)
        if (renderers[i]) renderers[i]->SetSharedMaterials(sets[i]);
}

void MaterialsLod::AssignReplaceMaterials(const std::vector<std::vector<Engine::Ref<Engine::Material>>>& sets) {
    replaceMaterials.clear();
    for (const auto& set : sets) replaceMaterials.push_back(Materials{set});
}

// Registration reads the materials drawn at that moment as the near sets, so they must be in place
// by now.
void MaterialsLod::Start() {
    if (m_Manager) m_Manager->RegisterLod(Engine::Ref<MaterialsLod>(this));
}

}  // namespace Kelvo
