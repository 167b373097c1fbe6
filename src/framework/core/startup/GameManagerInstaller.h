#pragma once
#include "engine/scene/Component.h"
#include "framework/core/startup/IInstaller.h"

namespace Tarnwick::Core {

/// Sits beside the core manager and hands it the container, which binds the manager, its modules and configs.
class GameManagerInstaller : public Engine::Component, public IInstaller {
public:
    static void Describe(Engine::Type<GameManagerInstaller>& type) {
        type.Name("Tarnwick::Core::GameManagerInstaller").Base<Engine::Component>().Interface<IInstaller>();
    }
    void InstallBindings(Engine::Container& container) override;
};

}  // namespace Tarnwick::Core
