#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/startup/CoreManager.h"

namespace Tarnwick::Core {

class GameManager;
class SceneInstaller;

/// A loaded scene's hub: its managers register here when injected; it starts them all together, publishes
/// `SceneInitializedEvent` once every start-up has finished, and only then updates them and tells them of the quit.
/// It disposes them when the scene goes.
class Scene : public Engine::Component {
public:
    static void Describe(Engine::Type<Scene>& type) { type.Name("Tarnwick::Core::Scene").Base<Engine::Component>(); }
    void Construct(Engine::Ref<CoreManager> coreManager, Engine::Ref<EventAggregator> eventAggregator);

    void AddGameManager(const Engine::Ref<GameManager>& manager) { m_GameManagers.push_back(manager); }
    void DoUpdate();
    void OnQuit();

    bool managersInitialized() const { return m_GameManagersInitialized; }
    const std::vector<Engine::Ref<GameManager>>& gameManagers() const { return m_GameManagers; }
    /// Set by the scene's installer once it has bound the scene; the way to the scene's container.
    const Engine::Ref<SceneInstaller>& installer() const { return m_Installer; }
    void SetInstaller(Engine::Ref<SceneInstaller> installer) { m_Installer = std::move(installer); }

private:
    void Start() override;
    void OnDestroy() override;
    Engine::Task<> InitializeManagers();

    Engine::Ref<CoreManager> m_CoreManager;
    Engine::Ref<EventAggregator> m_EventAggregator;
    std::vector<Engine::Ref<GameManager>> m_GameManagers;
    bool m_GameManagersInitialized = false;
    Engine::Ref<SceneInstaller> m_Installer;
};

}  // namespace Tarnwick::Core
