/*
 * Turns scene-initialized events from the bus into log lines, from Construct until the component
 * is destroyed.
 */
#include "game/start/launcher/KelvoCoreManager.h"

#include "engine/core/Log.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/SceneEvents.h"

namespace Kelvo {

KELVO_REGISTER(KelvoCoreManager);

void KelvoCoreManager::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> coreEventAggregator) {
    // The handle must be kept, because OnDestroy ends the subscription through it.
    m_Disposable = coreEventAggregator->Subscribe<Tarnwick::Core::SceneInitializedEvent>(
        this, &KelvoCoreManager::OnSceneInitialized);
}

void KelvoCoreManager::OnSceneInitialized(const Engine::Ref<Tarnwick::Core::SceneInitializedEvent>& event) {
    Engine::Log::Info("Scene initialized '{}'", event->sceneName());
}

}  // namespace Kelvo
