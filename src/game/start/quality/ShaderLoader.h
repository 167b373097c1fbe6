#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/tasks/Task.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/quality/HQtoLqShader.h"

namespace Engine {
class Material;
class Scene;
}  // namespace Engine

namespace Kelvo {

class PerformanceManager;

/// Fits the shaders of the first level scene that loads to the quality level: the enemies' shader draws at
/// full detail only with high-end materials, and without them the map's materials take the cheaper shaders of
/// their pairs. Shortly after start it builds the shader variants of the level ahead of their first use.
class ShaderLoader : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ShaderLoader>& type) {
        type.Name("Kelvo::ShaderLoader")
            .Base<Tarnwick::Core::GameManager>()
            .Field("shaders", &ShaderLoader::shaders)
            .Field("hqWarmupShaders", &ShaderLoader::m_HQWarmupShaders)
            .Field("lqWarmupShaders", &ShaderLoader::m_LQWarmupShaders)
            .Field("zombieShader", &ShaderLoader::m_ZombieShader);
    }
    /// The enemies' shader detail with and without high-end materials.
    static constexpr int kHighEndZombieLod = 401;
    static constexpr int kZombieLod = 201;
    static constexpr double kWarmUpDelaySeconds = 0.4;

    void Construct(Engine::Ref<PerformanceManager> performanceManager);
    /// Waits a moment, then warms up the variants of the materials in use.
    Engine::Task<> InitAsync() override;

    /// Fits a level scene's shaders to the level; false for a scene that is no level scene.
    bool PrepareLevelScene(Engine::Scene& scene);

    std::vector<HQtoLqShader> shaders;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(Engine::Scene& scene);
    void SwapToCheapShaders();
    static std::vector<Engine::Ref<Engine::Material>> MapMaterials(Engine::Scene& scene);

    std::vector<Engine::ShaderVariant> m_HQWarmupShaders;
    std::vector<Engine::ShaderVariant> m_LQWarmupShaders;
    std::string m_ZombieShader = "Lit";
    Engine::Ref<PerformanceManager> m_PerformanceManager;
    std::vector<Engine::Ref<Engine::Material>> m_AllMaterials;
    bool m_SceneLoaded = false;
};

}  // namespace Kelvo
