/*
 * Stores what a manager is injected with and enters it in its scene's list.
 */
#include "framework/core/scenes/GameManager.h"

#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GameManager);

void GameManager::Construct(Engine::Ref<Scene> scene, Engine::Ref<EventAggregator> eventAggregator) {
    m_Scene = std::move(scene);
    m_EventAggregator = std::move(eventAggregator);
    // A repeated injection renews both references but must not register again, or the scene would
    // start and update the manager twice.
    if (std::exchange(m_ManagerAddedToScene, true)) return;
    m_Scene->AddGameManager(Engine::Ref<GameManager>(this));
}

}  // namespace Tarnwick::Core
