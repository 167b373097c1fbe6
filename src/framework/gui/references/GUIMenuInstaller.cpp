/*
 * Connects scene loading to menu installation: ListenToSceneLoads registers one listener, which
 * runs the installers found under the loading scene's roots. Each installer binds its menu's
 * windows first, then the menu and the optional pool.
 */
#include "framework/gui/references/GUIMenuInstaller.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/gui/references/GUIMenu.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GUIMenuInstaller);

namespace {

void InstallMenus(Engine::Scene& scene, Engine::Container& container) {
    for (const Engine::Ref<Engine::GameObject>& root : scene.roots())
        for (const Engine::Ref<GUIMenuInstaller>& installer : root->GetComponentsInChildren<GUIMenuInstaller>(true))
            installer->InstallBindings(container);
}

}  // namespace

void GUIMenuInstaller::ListenToSceneLoads() {
    static bool listening = false;
    // Later calls stop here; a second listener would install every menu twice.
    if (std::exchange(listening, true)) return;
    // Only the address matters: it identifies this listener.
    static int owner = 0;
    Engine::SceneManager::Installing.Add(&owner, &InstallMenus);
}

void GUIMenuInstaller::InstallBindings(Engine::Container& container) {
    Engine::Log::Info("Installing menu bindings");
    m_Menu = GetComponent<GUIMenu>();
    // Kept before the menu check, so OnDestroy unbinds even when no menu was found.
    m_Container = Engine::Weak<Engine::Container>(&container);
    if (!m_Menu) {
        Engine::Log::Error("GUIMenuInstaller on {} has no GUIMenu beside it", gameObject().name());
        return;
    }
    m_Menu->InstallBindings(container);
    container.Bind(m_Menu);
    if (guiPool) container.Bind(guiPool);
}

void GUIMenuInstaller::OnDestroy() {
    Engine::Log::Info("Destroying menu bindings");
    // Clears the whole container, not just what this installer bound.
    if (Engine::Ref<Engine::Container> container = m_Container.Lock()) container->UnbindAll();
    m_Menu = {};
}

}  // namespace Tarnwick::Core
