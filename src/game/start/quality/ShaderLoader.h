#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "framework/core/scenes/GameManager.h"
#include "game/start/quality/HQtoLqShader.h"

namespace Engine {
class Material;
class Scene;
}  // namespace Engine

namespace Kelvo {

class PerformanceManager;

/// Gives the materials of the first level scene that loads the cheaper shaders of their pairs, on quality levels
/// without high-end materials. A level scene is one with a root object whose name holds "Map".
class ShaderLoader : public Tarnwick::Core::GameManager {
public:
    static void Describe(Engine::Type<ShaderLoader>& type) {
        type.Name("Kelvo::ShaderLoader").Base<Tarnwick::Core::GameManager>().Field("shaders", &ShaderLoader::shaders);
    }
    void Construct(Engine::Ref<PerformanceManager> performanceManager);

    /// Swaps the shaders of a level scene's map materials when the level asks for it; true for a level scene.
    bool PrepareLevelScene(Engine::Scene& scene);

    std::vector<HQtoLqShader> shaders;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(Engine::Scene& scene);
    static std::vector<Engine::Ref<Engine::Material>> MapMaterials(Engine::Scene& scene);

    Engine::Ref<PerformanceManager> m_PerformanceManager;
    bool m_Done = false;
};

}  // namespace Kelvo
