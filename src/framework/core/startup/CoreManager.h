#pragma once
#include <vector>

#include "engine/core/Type.h"
#include "engine/scene/Component.h"
#include "framework/core/startup/ICoreManagerImplementation.h"
#include "framework/core/startup/ModuleManager.h"

namespace Tarnwick::Core {

class Scene;

/// Drives the process once a frame: the modules, then every loaded scene in registration order, then the game's
/// hook. It starts the modules on its first frame, tells scenes and modules of the quit, and disposes the modules
/// when it is destroyed.
class CoreManager : public Engine::Component {
public:
    static void Describe(Engine::Type<CoreManager>& type) {
        type.Name("Tarnwick::Core::CoreManager")
            .Base<Engine::Component>()
            .Field("moduleManager", &CoreManager::moduleManager);
    }
    void Construct(Engine::Optional<Engine::Ref<ICoreManagerImplementation>> implementation) {
        m_Implementation = implementation.value;
    }

    void InstallBindings(Engine::Container& container);
    void AddScene(const Engine::Ref<Scene>& scene) { m_Scenes.push_back(scene); }
    void RemoveScene(const Scene& scene);
    const std::vector<Engine::Ref<Scene>>& scenes() const { return m_Scenes; }

    Engine::Ref<ModuleManager> moduleManager;

private:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    std::vector<Engine::Ref<Scene>> m_Scenes;
    Engine::Ref<ICoreManagerImplementation> m_Implementation;
};

}  // namespace Tarnwick::Core
