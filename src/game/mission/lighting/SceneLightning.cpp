#include "game/mission/lighting/SceneLightning.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(SceneLightning);

void SceneLightning::Awake() {
    // Nothing shows until a mission picks its mood.
    for (size_t i = 0; i < transform().childCount(); ++i) transform().GetChild(i).gameObject().SetActive(false);
}

Engine::Task<> SceneLightning::LoadAsync(std::string lightScenario) {
    if (lightScenario.empty()) {
        Engine::Scene* scene = gameObject().scene();
        lightScenario = DefaultScenarioName(scene ? scene->name() : Engine::SceneManager::active().name());
    }
    Ref<Engine::Lighting> found = ShowOnly(lightScenario);
    if (!found) {
        Log::Error("SceneLightning: the map has no lighting scenario {}", lightScenario);
        co_return;
    }
    m_Scenario = found;
    m_Scenario->Apply();
    co_return;
}

Ref<Engine::Lighting> SceneLightning::ShowOnly(const std::string& name) {
    Engine::Scene* scene = gameObject().scene();
    if (!scene) return {};
    Ref<Engine::GameObject> root;
    for (const Ref<Engine::GameObject>& candidate : scene->roots())
        if (candidate->name() == LightGOName) root = candidate;
    if (!root) return {};
    const Engine::Transform& parent = root->transform();
    const Engine::Transform* chosen = nullptr;
    for (size_t i = 0; i < parent.childCount(); ++i)
        if (parent.GetChild(i).gameObject().name() == name) chosen = &parent.GetChild(i);
    if (!chosen) return {};
    // The map's sun stays a live light: a mood sets its colour and direction through its setting.
    for (size_t i = 0; i < parent.childCount(); ++i)
        parent.GetChild(i).gameObject().SetActive(&parent.GetChild(i) == chosen);
    return chosen->gameObject().GetComponentInChildren<Engine::Lighting>(true);
}

void SceneLightning::OnDestroy() {
    Log::Info("Unloading scenario {}", m_Scenario ? m_Scenario->name() : std::string("null"));
    m_Scenario = {};
}

}  // namespace Kelvo
