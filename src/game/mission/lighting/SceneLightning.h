#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/lighting/LightningScenario.h"

namespace Kelvo {

/// The lighting moods of a map scene. Each mood is a `LightningScenario` on a child of the scene's root object
/// "Lightning", named like the scenario ("street01-Day", "street01-Night"); a mission shows the one it names,
/// or the scene's day when it names none.
class SceneLightning : public Engine::Component {
public:
    static constexpr const char* LightGOName = LightningScenario::LightGOName;

    static void Describe(Engine::Type<SceneLightning>& type) {
        type.Name("Kelvo::SceneLightning").Base<Engine::Component>();
    }
    /// Shows the scenario; an empty name means the active scene's name with "-Day". A scenario the map lacks is
    /// logged and the map keeps the lighting it has.
    virtual Engine::Task<> LoadAsync(std::string lightScenario);
    /// The scenario shown; none before one loads.
    const Engine::Ref<LightningScenario>& scenario() const { return m_Scenario; }
    /// The name an empty scenario name stands for in a scene of that name.
    static std::string DefaultScenarioName(const std::string& sceneName) { return sceneName + "-Day"; }

private:
    void Awake() override;
    void OnDestroy() override;
    /// The scenario of that name among the moods of the scene's "Lightning" root, or none.
    Engine::Ref<LightningScenario> Find(const std::string& name) const;

    Engine::Ref<LightningScenario> m_Scenario;
};

}  // namespace Kelvo
