#pragma once
#include "engine/tasks/Disposable.h"
#include "framework/core/scenes/GameManager.h"

namespace Tarnwick::Core {
class SceneInitializedEvent;
}

namespace Kelvo {

/// The core scene's log of scene start-ups: a line for every scene whose managers have all started.
class KelvoCoreManager : public Engine::Component {
public:
    static void Describe(Engine::Type<KelvoCoreManager>& type) {
        type.Name("Kelvo::KelvoCoreManager").Base<Engine::Component>();
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> coreEventAggregator);

private:
    void OnDestroy() override { m_Disposable.Dispose(); }
    void OnSceneInitialized(const Engine::Ref<Tarnwick::Core::SceneInitializedEvent>& event);

    Engine::Disposable m_Disposable;
};

}  // namespace Kelvo
