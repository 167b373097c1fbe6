#include "game/mission/lighting/SceneLightning.h"

#include "engine/core/Log.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/rendering/WorldRendering.h"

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
    Ref<LightningScenario> found = Find(lightScenario);
    if (!found) {
        Log::Error("SceneLightning: the map has no lighting scenario {}", lightScenario);
        co_return;
    }
    m_Scenario = found;
    m_Scenario->LoadForRuntime();
    co_return;
}

Ref<LightningScenario> SceneLightning::Find(const std::string& name) const {
    Engine::Scene* scene = gameObject().scene();
    if (!scene) return {};
    for (const Ref<Engine::GameObject>& root : scene->roots()) {
        if (!root || root->name() != LightGOName) continue;
        const Engine::Transform& parent = root->transform();
        for (size_t i = 0; i < parent.childCount(); ++i) {
            Engine::GameObject& child = parent.GetChild(i).gameObject();
            if (child.name() == name) return child.GetComponentInChildren<LightningScenario>(true);
        }
    }
    return {};
}

void SceneLightning::OnDestroy() {
    Log::Info("Unloading scenario {}", m_Scenario ? m_Scenario->name() : std::string("null"));
    m_Scenario = {};
    Engine::WorldRendering::world().lighting.probes = {};
}

}  // namespace Kelvo
