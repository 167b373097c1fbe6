#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/world/rendering/Lighting.h"
#include "game/mission/lighting/Grass.h"
#include "game/mission/lighting/SphericalHarmonics.h"

namespace Engine {
class Scene;
}

namespace Kelvo {

/// Everything baked for one lighting mood of a map: sun, sky, ambient and fog, the light maps, the probes'
/// values, the reflection and the grass tints. It is a child of the map's "Lightning" root named like the
/// mood, and applies itself to the loaded map when a mission shows it.
class LightningScenario : public Engine::Lighting {
public:
    static constexpr const char* LightGOName = "Lightning";

    static void Describe(Engine::Type<LightningScenario>& type) {
        type.Name("Kelvo::LightningScenario")
            .Base<Engine::Lighting>()
            .Field("grassColors", &LightningScenario::m_GrassColors);
    }
    LightningScenario() { SetApplyOnEnable(false); }

    /// Shows the mood in its map: light and environment, light maps, probes, reflection, light objects, grass.
    void LoadForRuntime();

    /// One light map per slot of the scene.
    std::vector<Engine::Ref<Engine::LightMap>> lightMapTextures() const { return lightmaps(); }
    /// One baked texture per reflection probe.
    std::vector<Engine::Ref<Engine::ReflectionCube>> reflectionProbes() const;
    /// One entry per baked probe; none when the mood has no probes.
    std::optional<std::vector<SphericalHarmonics>> lightProbes() const;
    const std::vector<Grass::ColorList>& grassColors() const { return m_GrassColors; }
    void SetGrassColors(std::vector<Grass::ColorList> colors) { m_GrassColors = std::move(colors); }

    /// Slot i of `slots` takes the map at min(i, count - 1); none when there are none.
    static std::vector<Engine::Ref<Engine::LightMap>> FillSlots(const std::vector<Engine::Ref<Engine::LightMap>>& maps,
                                                                size_t slots);
    /// The scene's probes with the scenario's values, or none when either is missing; logs what differs.
    static Engine::Ref<Engine::LightProbes> LoadLightProbes(
        const Engine::Ref<Engine::LightProbes>& sceneProbes,
        const std::optional<std::vector<SphericalHarmonics>>& values, const std::string& sceneName);

private:
    void LoadLightMaps();
    void ShowLightObjects(Engine::Scene& scene);
    void TintGrass(Engine::Scene& scene);

    std::vector<Grass::ColorList> m_GrassColors;
};

}  // namespace Kelvo
