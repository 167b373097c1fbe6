#pragma once
#include "engine/tasks/Disposable.h"
#include "framework/core/scenes/GameManager.h"
#include "framework/core/startup/ICoreManagerImplementation.h"

namespace Tarnwick::Core {
class SceneInitializedEvent;
}

namespace Kelvo {

/// The game's hook into the core manager, made by the core scene's installer; it logs a line for every scene
/// whose managers have all started.
class KelvoCoreManager : public Engine::Component, public Tarnwick::Core::ICoreManagerImplementation {
public:
    static void Describe(Engine::Type<KelvoCoreManager>& type) {
        type.Name("Kelvo::KelvoCoreManager")
            .Base<Engine::Component>()
            .Interface<Tarnwick::Core::ICoreManagerImplementation>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> coreEventAggregator);
    void Init() override {}
    void DoUpdate() override {}

private:
    void OnDestroy() override { m_Disposable.Dispose(); }
    void OnSceneInitialized(const Engine::Ref<Tarnwick::Core::SceneInitializedEvent>& event);

    Engine::Disposable m_Disposable;
};

}  // namespace Kelvo
