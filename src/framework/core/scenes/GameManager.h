#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "engine/tasks/Task.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/IInjectable.h"
#include "framework/core/scenes/Scene.h"

namespace Tarnwick::Core {

/// A service of one scene. It registers with its `Scene` when injected; the scene starts all its managers
/// together, updates them once all have started, tells them of the quit and disposes them with the scene.
class GameManager : public Engine::Component, public IInjectable {
public:
    static void Describe(Engine::Type<GameManager>& type) {
        type.Name("Tarnwick::Core::GameManager").Base<Engine::Component>().Interface<IInjectable>();
    }
    void Construct(Engine::Ref<Scene> scene, Engine::Ref<EventAggregator> eventAggregator);

    virtual Engine::Task<> InitAsync() { return Engine::CompletedTask(); }
    virtual void DoUpdate() {}
    virtual void OnQuit() {}
    /// Ends every subscription in the bag; the bag stays usable.
    virtual void Dispose() { m_Disposables.Clear(); }

protected:
    Engine::DisposableBag& disposables() { return m_Disposables; }
    EventAggregator& eventAggregator() const { return *m_EventAggregator; }
    const Engine::Ref<Scene>& scene() const { return m_Scene; }

private:
    Engine::Ref<EventAggregator> m_EventAggregator;
    Engine::Ref<Scene> m_Scene;
    bool m_ManagerAddedToScene = false;
    Engine::DisposableBag m_Disposables;
};

}  // namespace Tarnwick::Core
