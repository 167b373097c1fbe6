#pragma once
#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Tarnwick::Core {

/// Creates the event bus and binds the core services: the bus's owner, the scene loader and the asset loader.
class CoreProjectInstaller : public Engine::Component, public IInstaller {
public:
    static void Describe(Engine::Type<CoreProjectInstaller>& type) {
        type.Name("Tarnwick::Core::CoreProjectInstaller").Base<Engine::Component>().Interface<IInstaller>();
    }
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Tarnwick::Core
