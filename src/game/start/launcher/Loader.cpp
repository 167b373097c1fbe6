/*
 * Checks for the expansion file once, as the component starts, then pauses and loads the next
 * scene.
 */
#include "game/start/launcher/Loader.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/tasks/Wait.h"
#include "framework/server/device/ObbChecker.h"
#include "game/start/launcher/Scenes.h"

namespace Kelvo {

KELVO_REGISTER(Loader);

Engine::Task<> Loader::LoadCoreScene() {
    // Without the expansion file its check keeps the screen.
    if (!Tarnwick::Core::ObbChecker::isObbProperlyMounted()) co_return;
    co_await Engine::Wait::UnscaledSeconds(kDelaySeconds);
    Engine::Log::Info("Loading main scene");
    // Single mode closes the scene this component lives in, so no later step may rely on it.
    co_await Engine::SceneManager::LoadAsync(Scenes::Key(Scenes::coreScene), Engine::LoadSceneMode::Single);
}

}  // namespace Kelvo
