/*
 * Adds the core services as components of its own object and binds them in the container it is
 * given.
 */
#include "framework/core/startup/CoreProjectInstaller.h"

#include "engine/inject/Container.h"
#include "framework/core/assets/AssetsLoader.h"
#include "framework/core/scenes/SceneLoader.h"
#include "framework/core/startup/Core.h"

namespace Tarnwick::Core {

KELVO_REGISTER(CoreProjectInstaller);

void CoreProjectInstaller::InstallBindings(Engine::Container& container) {
    Engine::Ref<Core> core = AddComponent<Core>();
    container.Bind(AddComponent<SceneLoader>());
    container.Bind(AddComponent<AssetsLoader>());
    container.Bind(core);
    // The bus is bound on its own too, so a class can ask for it without asking for Core.
    container.Bind(core->eventAggregator());
}

}  // namespace Tarnwick::Core
