#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/lighting/LightningScenario.h"

namespace Kelvo {

/// The lighting moods of a map scene. Each mood is a `LightningScenario` asset of its own file, named like the
/// mood ("street01-Day", "street01-Night"), whose light objects are the child of the scene's root object
/// "Lightning" of the same name; a mission shows the one it names, or the scene's day when it names none.
class SceneLightning : public Engine::Component {
public:
    static constexpr const char* LightGOName = LightningScenario::LightGOName;

    static void Describe(Engine::Type<SceneLightning>& type) {
        type.Name("Kelvo::SceneLightning").Base<Engine::Component>();
    }
    /// Loads the scenario asset from the catalogue and shows it; an empty name means the scene's name with
    /// "-Day". An address the catalogue cannot load is logged and the map keeps the lighting it has.
    virtual Engine::Task<> LoadAsync(std::string lightScenario);
    /// The scenario shown; none before one loads.
    const Engine::Ref<LightningScenario>& scenario() const { return m_Scenario; }
    /// The name an empty scenario name stands for in a scene of that name.
    static std::string DefaultScenarioName(const std::string& sceneName) { return sceneName + "-Day"; }

private:
    void Awake() override;
    void OnDestroy() override;
    /// Lets go of the scenario shown and of its load.
    void Release();

    Engine::Ref<LightningScenario> m_Scenario;
    /// The catalogue address whose load holds the scenario; empty when none is held.
    std::string m_Operation;
};

}  // namespace Kelvo
