/*
 * Forwards the container to the CoreManager on the same object, which must be there because the
 * result is used directly.
 */
#include "framework/core/startup/GameManagerInstaller.h"

#include "framework/core/startup/CoreManager.h"

namespace Tarnwick::Core {

KELVO_REGISTER(GameManagerInstaller);

void GameManagerInstaller::InstallBindings(Engine::Container& container) {
    GetComponent<CoreManager>()->InstallBindings(container);
}

}  // namespace Tarnwick::Core
