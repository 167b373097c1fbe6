/*
 * Passes the engine's callbacks on to the module manager, the listed scenes and an optional game
 * hook. Modules go first at the start and in each frame, while scenes hear of the quit before the
 * modules do. The module manager must be set before bindings are installed; the hook may be
 * absent.
 */
#include "framework/core/startup/CoreManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "framework/core/scenes/Scene.h"

namespace Tarnwick::Core {

KELVO_REGISTER(CoreManager);

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void CoreManager::InstallBindings(Engine::Container& container) {
    Engine::Log::Info("InstallBindings {} {} {}", TrueFalse(false), TrueFalse(false), TrueFalse(!moduleManager));
    container.Bind(Engine::Ref<CoreManager>(this));
    moduleManager->InstallBindings(container);
}

void CoreManager::RemoveScene(const Scene& scene) {
    // Matches by address; a scene that is not listed is ignored.
    auto found = std::find_if(m_Scenes.begin(), m_Scenes.end(),
                              [&](const Engine::Ref<Scene>& each) { return each.get() == &scene; });
    if (found != m_Scenes.end()) m_Scenes.erase(found);
}

void CoreManager::Start() {
    moduleManager->Init();
    if (m_Implementation) m_Implementation->Init();
}

void CoreManager::Update() {
    moduleManager->DoUpdate();
    // Indexing copes with a scene being added during an update, and the held reference keeps the
    // scene alive until its call returns.
    for (size_t i = 0; i < m_Scenes.size(); ++i)
        if (Engine::Ref<Scene> scene = m_Scenes[i]) scene->DoUpdate();
    if (m_Implementation) m_Implementation->DoUpdate();
}

void CoreManager::OnApplicationQuit() {
    for (size_t i = 0; i < m_Scenes.size(); ++i)
        if (Engine::Ref<Scene> scene = m_Scenes[i]) scene->OnQuit();
    moduleManager->OnQuit();
}

void CoreManager::OnDestroy() {
    if (moduleManager) moduleManager->Dispose();
    // Scenes still listed refer back to this manager.
    m_Scenes.clear();
    m_Implementation.Reset();
}

}  // namespace Tarnwick::Core
