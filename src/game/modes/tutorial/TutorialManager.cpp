#include "game/modes/tutorial/TutorialManager.h"

#include "engine/core/Log.h"
#include "framework/core/scenes/SceneLoader.h"

namespace Kelvo {

KELVO_REGISTER(TutorialManager);

void TutorialManager::StartTutorialMission() {
    Engine::Log::Info("#Tutorial# the tutorial mission is not built yet; opening the game scene");
    m_SceneLoader->LoadScenes({"scenes/start/kelvoGameScene"});
}

}  // namespace Kelvo
