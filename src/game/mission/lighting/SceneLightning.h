#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"

namespace Kelvo {

/// The lighting scenarios of a map scene; a mission loads the one it names.
// TODO(mission): baked scenarios, probes and moods; until then the map keeps the lighting it was loaded with.
class SceneLightning : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneLightning>& type) {
        type.Name("Kelvo::SceneLightning").Base<Engine::Component>();
    }
    virtual Engine::Task<> LoadAsync(std::string /*lightScenario*/) { return Engine::CompletedTask(); }
};

}  // namespace Kelvo
