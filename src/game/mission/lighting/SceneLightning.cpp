/*
 * Keeps one lighting scenario loaded for a map and shows it in the scene. LoadAsync resolves a
 * name to a catalogue address, loads the asset, drops the previous one and applies the new;
 * OnDestroy lets go of the last. The scenario and its address are set and cleared together.
 */
#include "game/mission/lighting/SceneLightning.h"

#include "engine/assets/Assets.h"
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
    Engine::Scene* scene = gameObject().scene();
    // An object that belongs to no scene falls back to the active one.
    Engine::Scene& shown = scene ? *scene : Engine::SceneManager::active();
    if (lightScenario.empty()) lightScenario = DefaultScenarioName(shown.name());
    const std::string address = LightningScenario::Address(lightScenario);
    // Loaded before the old scenario is released, so a failure returns with the old one still
    // held.
    Ref<LightningScenario> loaded = Engine::Assets::Load<LightningScenario>(address);
    if (!loaded) {
        Log::Error("SceneLightning: the map has no lighting scenario {}", lightScenario);
        co_return;
    }
    // Must come before the two assignments, since it clears both members.
    Release();
    m_Scenario = loaded;
    m_Operation = address;
    m_Scenario->LoadForRuntime(shown);
    co_return;
}

void SceneLightning::Release() {
    // The empty address guards against releasing twice: a second call finds nothing to release.
    if (!m_Operation.empty()) Engine::Assets::Release<LightningScenario>(m_Operation);
    m_Operation.clear();
    m_Scenario = {};
}

void SceneLightning::OnDestroy() {
    // The name is read before Release drops the scenario.
    Log::Info("Unloading scenario {}", m_Scenario ? m_Scenario->name() : std::string("null"));
    Release();
    Engine::WorldRendering::world().lighting.probes = {};
}

}  // namespace Kelvo
