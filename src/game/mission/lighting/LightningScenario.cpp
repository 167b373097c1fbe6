/*
 * Turns one baked lighting asset into the lighting that is on screen. LoadForRuntime drives
 * everything: it counts the light-map slots, swaps the general settings, writes light maps and
 * probes into the shared render world, and then changes the scene's own objects. FillSlots and
 * LoadLightProbes work on their arguments alone and return what is to be installed, so the writes
 * to world.lighting stay together in LoadForRuntime.
 */
#include "game/mission/lighting/LightningScenario.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/world/rendering/Light.h"
#include "engine/world/rendering/WorldRendering.h"

namespace Kelvo {

using Engine::Log;
using Engine::Ref;

KELVO_REGISTER(LightningScenario);
// Initialised for the sake of the call, during static initialisation; the constant is local to
// this file and its value is not read.
[[maybe_unused]] const bool g_LoadedByAddress = Engine::DefinitionAssets::LoadableByAddress<LightningScenario>();

namespace {

/// The light-map slots the scene's renderers name, or those installed now when that is more.
size_t SceneLightMapSlots(const Engine::RenderWorld& world) {
    // Indices 0 and 4 with two maps installed give max(2, 1, 5) = 5 slots. Negative indices are
    // skipped before the cast, which would turn them into huge sizes.
    size_t slots = world.lighting.lightmaps.size();
    for (const Ref<Engine::MeshInstance>& instance : world.instances())
        if (instance && instance->lightmapIndex >= 0)
            slots = std::max(slots, static_cast<size_t>(instance->lightmapIndex) + 1);
    return slots;
}

}  // namespace

void LightningScenario::LoadForRuntime() { LoadForRuntime(Engine::SceneManager::active()); }

void LightningScenario::LoadForRuntime(Engine::Scene& scene) {
    Engine::RenderWorld& world = Engine::WorldRendering::world();
    // Counted before anything is written to the lighting, because the maps installed now are part
    // of the count.
    const size_t slots = SceneLightMapSlots(world);
    // Light, environment and reflection swap at once; light maps and probes then follow the scene's own slots.
    ApplyAs(*this, name());
    world.lighting.lightmaps = FillSlots(lightMapTextures(), slots);
    // Both arguments come from the same baked probes, so a mood without probes reaches
    // LoadLightProbes with neither, logs an error there and leaves the world with no probes.
    world.lighting.probes = LoadLightProbes(probes(), lightProbes(), scene.name());
    ShowLightObjects(scene);
    TintGrass(scene);
}

// A missing reflection gives an empty list, not a list holding one null entry.
std::vector<Ref<Engine::ReflectionCube>> LightningScenario::reflectionProbes() const {
    Ref<Engine::ReflectionCube> cube = reflection();
    return cube ? std::vector<Ref<Engine::ReflectionCube>>{cube} : std::vector<Ref<Engine::ReflectionCube>>{};
}

// No value means that the mood has no probe asset, while an empty vector means an asset with zero
// probes. LoadLightProbes stops only at the first.
std::optional<std::vector<SphericalHarmonics>> LightningScenario::lightProbes() const {
    Ref<Engine::LightProbes> baked = probes();
    if (!baked) return std::nullopt;
    std::vector<SphericalHarmonics> values;
    values.reserve(baked->probes.size());
    for (const Engine::LightProbe& probe : baked->probes) values.push_back(SphericalHarmonics::FromProbe(probe));
    return values;
}

std::vector<Ref<Engine::LightMap>> LightningScenario::FillSlots(const std::vector<Ref<Engine::LightMap>>& maps,
                                                                size_t slots) {
    std::vector<Ref<Engine::LightMap>> filled(slots);
    // Returns `slots` null entries. The test must come before the loop, since maps.size() - 1
    // would wrap around for an empty list. Otherwise, maps A and B over four slots give A, B, B,
    // B, and maps beyond the slot count are left out.
    if (maps.empty()) return filled;
    for (size_t i = 0; i < slots; ++i) filled[i] = maps[std::min(i, maps.size() - 1)];
    return filled;
}

Ref<Engine::LightProbes> LightningScenario::LoadLightProbes(
    const Ref<Engine::LightProbes>& sceneProbes, const std::optional<std::vector<SphericalHarmonics>>& values,
    const std::string& sceneName) {
    if (!values) {
        Log::Error("Light probes are null, returning");
        return sceneProbes;
    }
    Log::Info("LoadLightProbes");
    if (!sceneProbes) {
        Log::Warning("Scene light probes are null for scene {}", sceneName);
        return {};
    }
    if (sceneProbes->positions.size() != values->size())
        Log::Error("Scenario has different number of probes then scene, Please rebake the MAP! scene ={} & baked={}",
                   sceneProbes->positions.size(), values->size());
    // A new object is filled so that the baked asset passed in keeps its own values.
    Ref<Engine::LightProbes> installed = Engine::New<Engine::LightProbes>();
    installed->positions = sceneProbes->positions;
    installed->probes.reserve(values->size());
    for (const SphericalHarmonics& value : *values) installed->probes.push_back(value.ToProbe());
    return installed;
}

void LightningScenario::ShowLightObjects(Engine::Scene& scene) {
    Ref<Engine::GameObject> root;
    // The whole list is walked, so the last root of that name is the one used.
    for (const Ref<Engine::GameObject>& candidate : scene.roots())
        if (candidate && candidate->name() == LightGOName) root = candidate;
    if (!root) return;
    const Engine::Transform& parent = root->transform();
    for (size_t i = 0; i < parent.childCount(); ++i) {
        Engine::GameObject& child = parent.GetChild(i).gameObject();
        // Names must match exactly. Children of other moods are switched off in the same pass, and
        // when no child matches, all of them end up off.
        const bool chosen = child.name() == name();
        child.SetActive(chosen);
        // The mood's light is baked: its own lights stay off at run time.
        if (chosen)
            for (const Ref<Engine::Light>& light : child.GetComponentsInChildren<Engine::Light>(true))
                light->SetEnabled(false);
    }
}

void LightningScenario::TintGrass(Engine::Scene& scene) {
    // Only the first root with a Grass under it is tinted; null roots are passed over.
    for (const Ref<Engine::GameObject>& root : scene.roots())
        if (Ref<Grass> grass = root ? root->GetComponentInChildren<Grass>(true) : Ref<Grass>()) {
            grass->SetBakedGrassColors(m_GrassColors);
            grass->LoadScene();
            return;
        }
}

}  // namespace Kelvo
