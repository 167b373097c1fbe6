#pragma once
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/scene/Component.h"

namespace Engine {
class Scene;
}

namespace Tarnwick::Core {

/// A scene's installer: binds the scene's `Scene` and every injectable component of the scene into the scene's own
/// container, before anything there is injected. When it goes, it empties that container.
class SceneInstaller : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneInstaller>& type) {
        type.Name("Tarnwick::Core::SceneInstaller")
            .Base<Engine::Component>()
            .Field("injectInactive", &SceneInstaller::m_InjectInactive)
            .Field("parentScenes", &SceneInstaller::m_ParentScenes);
    }

    /// Makes every scene load run the installers of the loaded scene; once is enough.
    static void ListenToSceneLoads();

    void InstallBindings(Engine::Scene& scene, Engine::Container& container);
    Engine::Ref<Engine::Container> GetContainer() const { return m_Container.Lock(); }

private:
    void OnDestroy() override;
    void BindInjectables(Engine::GameObject& object, Engine::Container& container) const;

    void ParentToLoadedScene(Engine::Scene& scene, Engine::Container& container) const;

    bool m_InjectInactive = false;
    /// Scene keys, in order of preference: the first one loaded lends its services to this scene.
    std::vector<std::string> m_ParentScenes;
    Engine::Weak<Engine::Container> m_Container;
};

}  // namespace Tarnwick::Core
