#pragma once
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

/// The boot scene's loader: once the expansion file is mounted it replaces the boot scene by the core scene.
class Loader : public Engine::Component {
public:
    static void Describe(Engine::Type<Loader>& type) { type.Name("Kelvo::Loader").Base<Engine::Component>(); }
    static constexpr double kDelaySeconds = 0.5;

private:
    void Start() override { StartRoutine(LoadCoreScene()); }
    Engine::Task<> LoadCoreScene();
};

}  // namespace Kelvo
