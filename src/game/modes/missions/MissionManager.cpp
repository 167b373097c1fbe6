#include "game/modes/missions/MissionManager.h"

#include "engine/core/Log.h"

namespace Kelvo {

KELVO_REGISTER(MissionManager);

Engine::Task<> MissionManager::DestroyGameSceneAndLoadMenuScene() {
    eventAggregator().Publish(Engine::New<BeforeGameSceneDestroyed>());
    Engine::Log::Warning("MissionManager: no mission mode loads the menu scene yet");
    return Engine::CompletedTask();
}

}  // namespace Kelvo
