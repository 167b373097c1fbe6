#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/DisposableBag.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/startup/Core.h"

namespace Engine {
class Container;
}

namespace Tarnwick::Core {

class ModuleManager;

/// A long-lived service of the process. The module manager binds, starts, updates, tells of the quit and
/// disposes its modules in the order of its list.
class BaseModule : public Engine::Component {
public:
    static void Describe(Engine::Type<BaseModule>& type) {
        type.Name("Tarnwick::Core::BaseModule").Base<Engine::Component>();
    }
    void Construct(Engine::Ref<Core> core);

    /// Starts the module. An override must call the base, or the module counts as not started.
    virtual void Init(ModuleManager& moduleManager);
    virtual void DoUpdate() {}
    virtual void OnQuit() {}
    /// Ends every subscription in the bag, and any added later; safe to call again.
    virtual void Dispose() { m_Disposables.Dispose(); }
    /// Binds the module under its class, its bases and its interfaces.
    virtual void InstallBindings(Engine::Container& container);

    bool WasInitialized() const { return m_WasInitialized; }
    EventAggregator& eventAggregator() const;
    template <class T>
    Engine::Observable<Engine::Ref<T>> OnEvent() const {
        return eventAggregator().GetEvent<T>();
    }
    void Publish(const Engine::Ref<Engine::Object>& eventMessage) const { eventAggregator().Publish(eventMessage); }

protected:
    Engine::DisposableBag& disposables() { return m_Disposables; }
    void MarkInitialized() { m_WasInitialized = true; }

private:
    Engine::Ref<Core> m_Core;
    bool m_WasInitialized = false;
    Engine::DisposableBag m_Disposables;
};

}  // namespace Tarnwick::Core
