/*
 * Drives a scene's managers through their life. Construct announces the scene to the core manager,
 * Start launches the managers' start-ups, and a single flag, set when all have finished, opens the
 * way for updates and the quit call. Destruction disposes the managers whether or not that flag
 * was set.
 */
#include "framework/core/scenes/Scene.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/WhenAll.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/core/scenes/SceneEvents.h"
#include "framework/core/startup/CoreManager.h"

namespace Tarnwick::Core {

KELVO_REGISTER(Scene);

void Scene::Construct(Engine::Ref<CoreManager> coreManager, Engine::Ref<EventAggregator> eventAggregator) {
    m_CoreManager = std::move(coreManager);
    m_EventAggregator = std::move(eventAggregator);
    m_CoreManager->AddScene(Engine::Ref<Scene>(this));
}

void Scene::Start() { InitializeManagers().Forget(); }

Engine::Task<> Scene::InitializeManagers() {
    Engine::Log::Info("Initialize managers {}", m_GameManagers.size());
    std::vector<Engine::Task<>> startUps;
    // Every start-up is launched before any is awaited, so they run side by side.
    const size_t count = m_GameManagers.size();
    // The count is taken beforehand: a manager that registers during this loop is not started by
    // it, though later updates include it.
    for (size_t i = 0; i < count; ++i) {
        try {
            startUps.push_back(m_GameManagers[i]->InitAsync());
        } catch (...) {
            // An exception thrown before a task exists becomes a failed task, so the remaining
            // managers still get launched.
            startUps.push_back(Engine::Task<>::FromError(std::current_exception()));
        }
    }
    co_await Engine::WhenAll(startUps);
    // Set before publishing, so subscribers already see the managers as initialized. If the await
    // throws, neither this nor the event happens.
    m_GameManagersInitialized = true;
    Engine::Scene* engineScene = gameObject().scene();
    m_EventAggregator->Publish(Engine::New<SceneInitializedEvent>(engineScene ? engineScene->name() : std::string()));
}

void Scene::DoUpdate() {
    if (!m_GameManagersInitialized) return;
    // Going by index and holding a reference lets a manager register another during its update,
    // which could reallocate the list.
    for (size_t i = 0; i < m_GameManagers.size(); ++i)
        if (Engine::Ref<GameManager> manager = m_GameManagers[i]) manager->DoUpdate();
}

void Scene::OnQuit() {
    if (!m_GameManagersInitialized) return;
    for (size_t i = 0; i < m_GameManagers.size(); ++i)
        if (Engine::Ref<GameManager> manager = m_GameManagers[i]) manager->OnQuit();
}

void Scene::OnDestroy() {
    Engine::Log::Info("On scene destroy '{}'", gameObject().name());
    // Empty when the scene was never injected.
    if (m_CoreManager) m_CoreManager->RemoveScene(*this);
    // Managers destroyed with the scene still end their subscriptions.
    for (const Engine::Ref<GameManager>& manager : m_GameManagers)
        if (GameManager* each = manager.get()) each->Dispose();
    // The managers, the core manager and this scene refer to each other; none of them outlives the scene.
    m_GameManagers.clear();
    m_CoreManager.Reset();
    m_EventAggregator.Reset();
    m_Installer.Reset();
}

}  // namespace Tarnwick::Core
