/*
 * Tints grass by matching stored colours to the object tree by position alone: group, then level,
 * then material slot. LoadGrass, run on Awake, fixes the group order, and LoadScene walks it
 * beside the colour lists, so reordering the children shifts the colours onto other grass.
 */
#include "game/mission/lighting/Grass.h"

#include "engine/core/Log.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/GameObject.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/SlotOverrides.h"

namespace Kelvo {

KELVO_REGISTER(Grass);

void Grass::LoadGrass() {
    m_GrassList.clear();
    const Engine::Transform& root = transform();
    for (size_t i = 0; i < root.childCount(); ++i)
        m_GrassList.push_back(Engine::Ref<Engine::GameObject>(&root.GetChild(i).gameObject()));
}

std::vector<Engine::GameObject*> Grass::LevelsOf(Engine::GameObject& group) {
    std::vector<Engine::GameObject*> levels;
    const Engine::Transform& holder = group.transform();
    for (size_t j = 0; j < holder.childCount(); ++j) levels.push_back(&holder.GetChild(j).gameObject());
    if (levels.empty()) levels.push_back(&group);
    return levels;
}

void Grass::LoadScene() {
    for (size_t i = 0; i < m_GrassList.size(); ++i) {
        if (!m_GrassList[i]) {
            Engine::Log::Error("Please re-bake map");
            continue;
        }
        // Groups beyond the colour list keep their look; the loop goes on so that a later missing
        // group is still reported.
        if (i >= m_GrassColors.size()) continue;
        const ColorList& colors = m_GrassColors[i];
        const std::vector<Engine::GameObject*> levels = LevelsOf(*m_GrassList[i]);
        // The shorter of the two lists sets the end, so surplus levels or colours are passed over.
        for (size_t j = 0; j < levels.size() && j < colors.lods.size(); ++j) TintLevel(*levels[j], colors.lods[j]);
    }
}

void Grass::TintLevel(Engine::GameObject& level, const LodColors& colors) {
    // The colour index runs over the level's renderers and their slots; slots beyond it keep their colour.
    size_t k = 0;
    // With renderers of two slots and one slot, colours 0 and 1 go to the first and colour 2 to
    // the second.
    for (const auto& renderer : level.GetComponentsInChildren<Engine::MeshRenderer>(true))
        for (size_t slot = 0; slot < renderer->sharedMaterials().size() && k < colors.colors.size(); ++slot, ++k)
            Engine::SlotOverrides(*renderer, slot).SetColor("_Color", colors.colors[k]);
}

}  // namespace Kelvo
