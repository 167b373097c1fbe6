/*
 * Polls the camera position and gives each registered lod its near or far materials. RegisterLod
 * fills a table from far set to the pair of near and far sets; UpdateLod looks up each renderer's
 * pair there and passes the chosen sets back to the lod in one call.
 */
#include "game/mission/lods/MaterialsLodManager.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshInstance.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "engine/world/rendering/SceneCamera.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/lods/MaterialsLod.h"
#include "game/mission/player/PlayerController.h"

namespace Kelvo {

KELVO_REGISTER(MaterialsLodManager);

namespace {
constexpr double kCheckSeconds = 0.1;

// Squared throughout, to match IsFar, which squares the threshold instead of taking a root.
// Without a mesh the renderer's position stands in for its bounds.
float SquaredDistance(const Engine::MeshRenderer& renderer, Engine::Vector3 point) {
    const auto& mesh = renderer.mesh();
    if (!mesh) return glm::dot(renderer.transform().position() - point, renderer.transform().position() - point);
    return mesh->bounds().Transformed(renderer.transform().localToWorldMatrix()).SqrDistance(point);
}
}  // namespace

// Hashes material pointers in slot order, so the same materials in another order are a different
// key. This agrees with the equality test, as equal sets give equal hashes.
size_t MaterialsLodManager::MaterialsArrayComparer::operator()(const MaterialSet& set) const {
    size_t hash = 17;
    for (const auto& material : set) hash = hash * 23 + std::hash<const Engine::Material*>()(material.get());
    return hash;
}

void MaterialsLodManager::Describe(Engine::Type<MaterialsLodManager>& type) {
    type.Name("Kelvo::MaterialsLodManager")
        .Base<Tarnwick::Core::GameManager>()
        .Field("distanceForLod", &MaterialsLodManager::m_DistanceForLod);
}

void MaterialsLodManager::RegisterLod(Engine::Ref<MaterialsLod> lod) {
    if (!lod) return;
    for (size_t i = 0; i < lod->renderers.size() && i < lod->replaceMaterials.size(); ++i) {
        if (!lod->renderers[i]) continue;
        const MaterialSet& far = lod->replaceMaterials[i].materials;
        // Keyed by the far set's content, so lods with equal far sets share one entry, and the
        // latest registration supplies its near set.
        m_Materials[far] = {lod->renderers[i]->sharedMaterials(), far};
    }
    m_Lods.push_back(std::move(lod));
}

void MaterialsLodManager::Start() {
    if (m_PlayerController) m_GameCamera = m_PlayerController->gameCamera();
    StartRoutine(CheckLods());
}

Engine::Task<> MaterialsLodManager::CheckLods() {
    while (true) {
        // Without a camera the round is skipped but the loop goes on, so a main camera that turns
        // up later is picked up.
        if (m_GameCamera && m_GameCamera->mainCamera()) UpdateLods(m_GameCamera->mainCamera()->transform().position());
        co_await Engine::Wait::RealSeconds(kCheckSeconds);
    }
}

void MaterialsLodManager::UpdateLods(Engine::Vector3 cameraPosition) {
    for (size_t i = 0; i < m_Lods.size();) {
        if (!m_Lods[i]) {
            // The index stays put after an erase, because the next lod has moved into this place.
            m_Lods.erase(m_Lods.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        UpdateLod(*m_Lods[i], cameraPosition);
        ++i;
    }
}

void MaterialsLodManager::UpdateLod(MaterialsLod& lod, Engine::Vector3 cameraPosition) {
    // The first renderer speaks for the whole lod: its visibility and its distance decide for all
    // the others.
    if (lod.renderers.empty() || !lod.renderers.front() || !lod.renderers.front()->instance().visible) return;
    // With a threshold of 20, a lod 15 units away is near at scale 1 (225 against 400) and far at
    // scale 2 (450 against 400).
    const bool far =
        IsFar(SquaredDistance(*lod.renderers.front(), cameraPosition), lod.squareDistScale, m_DistanceForLod);
    m_Scratch.clear();
    for (size_t i = 0; i < lod.renderers.size(); ++i) {
        // Sets are gathered in full before any is applied, so leaving early never gives a lod half
        // near and half far materials.
        if (i >= lod.replaceMaterials.size()) return;
        auto found = m_Materials.find(lod.replaceMaterials[i].materials);
        // A set the manager never saw leaves the whole lod as it is this round.
        if (found == m_Materials.end()) return;
        m_Scratch.push_back(far ? found->second.second : found->second.first);
    }
    lod.ReplaceMaterials(m_Scratch);
}

}  // namespace Kelvo
