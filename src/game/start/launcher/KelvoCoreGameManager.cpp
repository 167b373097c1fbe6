/*
 * Takes the container from its scene's installer, and sets the frame rate after the base has
 * woken.
 */
#include "game/start/launcher/KelvoCoreGameManager.h"

#include "engine/core/Time.h"
#include "engine/inject/Container.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"

namespace Kelvo {

KELVO_REGISTER(KelvoCoreGameManager);

void KelvoCoreGameManager::Construct() {
    // Without a scene or an installer the reference stays empty.
    if (scene() && scene()->installer()) m_Container = scene()->installer()->GetContainer();
}

void KelvoCoreGameManager::Awake() {
    GameManager::Awake();
    Engine::Time::SetTargetFrameRate(kTargetFrameRate);
}

}  // namespace Kelvo
