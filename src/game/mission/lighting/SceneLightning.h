#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/world/rendering/Lighting.h"

namespace Kelvo {

/// The lighting moods of a map scene. Each mood is a child of the scene's root object "Lightning", named like
/// its scenario ("street01-Day", "street01-Night") and carrying the baked setting; a mission shows the one it
/// names, or the scene's day when it names none.
class SceneLightning : public Engine::Component {
public:
    static constexpr const char* LightGOName = "Lightning";

    static void Describe(Engine::Type<SceneLightning>& type) {
        type.Name("Kelvo::SceneLightning").Base<Engine::Component>();
    }
    /// Shows the scenario; an empty name means the active scene's name with "-Day". A scenario the map lacks is
    /// logged and the map keeps the lighting it has.
    virtual Engine::Task<> LoadAsync(std::string lightScenario);
    /// The scenario shown; none before one loads.
    const Engine::Ref<Engine::Lighting>& scenario() const { return m_Scenario; }
    /// The name an empty scenario name stands for in a scene of that name.
    static std::string DefaultScenarioName(const std::string& sceneName) { return sceneName + "-Day"; }

private:
    void Awake() override;
    void OnDestroy() override;
    /// Activates exactly the named mood among the children of the scene's "Lightning" root; its setting, or none.
    Engine::Ref<Engine::Lighting> ShowOnly(const std::string& name);

    Engine::Ref<Engine::Lighting> m_Scenario;
};

}  // namespace Kelvo
