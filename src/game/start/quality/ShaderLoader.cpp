/*
 * Applies the performance manager's high-end flag at two moments. Shortly after start, InitAsync
 * appends one of two variant lists to the graphics settings' warm-up list. When a level scene
 * loads, PrepareLevelScene sets the detail limit of one shader and, without high-end materials,
 * swaps the shaders of the map's materials. The scene subscription starts in OnEnable and ends in
 * OnDisable, or as soon as one level scene has been handled.
 */
#include "game/start/quality/ShaderLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Wait.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/start/launcher/Scenes.h"
#include "game/start/quality/PerformanceManager.h"

namespace Kelvo {

KELVO_REGISTER(ShaderLoader);

void ShaderLoader::Construct(Engine::Ref<PerformanceManager> performanceManager) {
    m_PerformanceManager = std::move(performanceManager);
}

Engine::Task<> ShaderLoader::InitAsync() {
    co_await Engine::Wait::RealSeconds(kWarmUpDelaySeconds);
    // The flag is read after the wait, so a level set within the first 0.4 seconds still counts.
    const auto& variants = m_PerformanceManager->highEndMaterials() ? m_HQWarmupShaders : m_LQWarmupShaders;
    auto& warmUp = Engine::GraphicsQuality::current().warmUp;
    warmUp.insert(warmUp.end(), variants.begin(), variants.end());
}

void ShaderLoader::OnEnable() { Engine::SceneManager::Loaded.Add(this, &ShaderLoader::OnSceneLoaded); }

void ShaderLoader::OnDisable() { Engine::SceneManager::Loaded.Remove(this, &ShaderLoader::OnSceneLoaded); }

void ShaderLoader::OnSceneLoaded(Engine::Scene& scene) {
    // Only the first level scene is handled; later loads keep their own shaders.
    if (!m_SceneLoaded && PrepareLevelScene(scene)) {
        // The flag outlasts the subscription: OnEnable subscribes again after a disable, and a
        // second level scene would then be handled too.
        m_SceneLoaded = true;
        Engine::SceneManager::Loaded.Remove(this, &ShaderLoader::OnSceneLoaded);
    }
}

bool ShaderLoader::PrepareLevelScene(Engine::Scene& scene) {
    if (!Scenes::IsLevelScene(Scenes::NameOf(scene.name()))) return false;
    // Must come before SwapToCheapShaders, which walks this list.
    m_AllMaterials = MapMaterials(scene);
    const bool highEnd = m_PerformanceManager->highEndMaterials();
    Engine::GraphicsQuality::current().shaderMaximumLod[m_ZombieShader] = highEnd ? kHighEndZombieLod : kZombieLod;
    if (!highEnd) SwapToCheapShaders();
    return true;
}

void ShaderLoader::SwapToCheapShaders() {
    for (const Engine::Ref<Engine::Material>& material : m_AllMaterials) {
        // The first pair whose name matches exactly wins; a material without a pair keeps its
        // shader.
        const auto pair = std::find_if(shaders.begin(), shaders.end(),
                                       [&](const HQtoLqShader& entry) { return entry.hqShader == material->shader(); });
        if (pair == shaders.end()) continue;
        if (pair->lqShader.empty()) {
            Engine::Log::Error("Can not find shader with name: {}", pair->hqShader);
            continue;
        }
        material->SetShader(pair->lqShader);
    }
}

std::vector<Engine::Ref<Engine::Material>> ShaderLoader::MapMaterials(Engine::Scene& scene) {
    std::vector<Engine::Ref<Engine::Material>> materials;
    for (const Engine::Ref<Engine::GameObject>& root : scene.roots()) {
        // The match is case-sensitive and anywhere in the name: "Map_01" and "OldMap" pass,
        // "minimap" does not.
        if (!root || root->name().find("Map") == std::string::npos) continue;
        // Each material is listed once however many renderers share it. Listed twice, with pairs A
        // to B and B to C, it would end up on C.
        for (const auto& renderer : root->GetComponentsInChildren<Engine::MeshRenderer>(true))
            for (const Engine::Ref<Engine::Material>& material : renderer->sharedMaterials())
                if (material && std::find(materials.begin(), materials.end(), material) == materials.end())
                    materials.push_back(material);
    }
    return materials;
}

}  // namespace Kelvo
