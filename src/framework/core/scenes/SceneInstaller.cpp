#include "framework/core/scenes/SceneInstaller.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/scenes/IInjectable.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/startup/IInstaller.h"

namespace Tarnwick::Core {

KELVO_REGISTER(SceneInstaller);

namespace {

void InstallScene(Engine::Scene& scene, Engine::Container& container) {
    for (const Engine::Ref<Engine::GameObject>& root : scene.roots())
        for (const Engine::Ref<SceneInstaller>& installer : root->GetComponentsInChildren<SceneInstaller>(true))
            installer->InstallBindings(scene, container);
}

}  // namespace

void SceneInstaller::ListenToSceneLoads() {
    static bool listening = false;
    if (std::exchange(listening, true)) return;
    static int owner = 0;
    Engine::SceneManager::Installing.Add(&owner, &InstallScene);
}

void SceneInstaller::InstallBindings(Engine::Scene& scene, Engine::Container& container) {
    Engine::Ref<Scene> ownScene = GetComponent<Scene>();
    if (!ownScene) {
        Engine::Log::Error("#SceneLoading# the installer of {} has no Scene beside it", scene.name());
        return;
    }
    ParentToLoadedScene(scene, container);
    container.Bind(ownScene);
    // Managers that make objects while the scene runs (heroes, buffs) inject them from the scene's own container;
    // the binding goes with the others when the scene does.
    container.Bind(Engine::Ref<Engine::Container>(&container));
    // The scene's objects still sleep here, so activity is read from the objects' own flags.
    for (const Engine::Ref<Engine::GameObject>& root : scene.roots()) BindInjectables(*root, container);
    // The scene's own installers bind what no component is by itself (a provider under an interface, a factory).
    for (const Engine::Ref<Engine::GameObject>& root : scene.roots())
        for (const Engine::Ref<IInstaller>& installer : root->GetComponentsInChildren<IInstaller>(true))
            installer->InstallBindings(container);
    m_Container = Engine::Weak<Engine::Container>(&container);
    ownScene->SetInstaller(Engine::Ref<SceneInstaller>(this));
}

void SceneInstaller::ParentToLoadedScene(Engine::Scene& scene, Engine::Container& container) const {
    for (const std::string& key : m_ParentScenes)
        for (const Engine::Ref<Engine::Scene>& loaded : Engine::SceneManager::loaded())
            if (loaded.get() != &scene && loaded->key() == key && loaded->container()) {
                if (!container.SetParent(loaded->container()))
                    Engine::Log::Error("#SceneLoading# {} cannot see the services of {}", scene.name(), key);
                return;
            }
}

void SceneInstaller::BindInjectables(Engine::GameObject& object, Engine::Container& container) const {
    if (!object.activeSelf() && !m_InjectInactive) return;
    for (const Engine::Ref<Engine::Component>& component : object.components())
        if (component.Is<IInjectable>()) container.Bind(component);
    for (size_t i = 0; i < object.transform().childCount(); ++i)
        BindInjectables(object.transform().GetChild(i).gameObject(), container);
}

void SceneInstaller::OnDestroy() {
    // Nothing of the unloaded scene stays referenced through its container.
    if (Engine::Ref<Engine::Container> container = m_Container.Lock()) container->UnbindAll();
}

}  // namespace Tarnwick::Core
