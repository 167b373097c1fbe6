#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "engine/world/rendering/LightingSettings.h"
#include "game/mission/lighting/Grass.h"
#include "game/mission/lighting/SphericalHarmonics.h"

namespace Engine {
class Scene;
}

namespace Kelvo {

/// Everything baked for one lighting mood of a map: sun, sky, ambient and fog, the light maps, the probes'
/// values, the reflection and the grass tints. A settings asset of its own file, named like the mood
/// ("street01-Night"), which a map loads from the asset catalogue and applies when a mission shows it; the
/// mood's light objects are the child of the map's "Lightning" root of the same name.
class LightningScenario : public Engine::DataAsset, public Engine::LightingSettings {
public:
    static constexpr const char* LightGOName = "Lightning";
    /// Where the scenarios' files are in the content tree.
    static constexpr const char* Folder = "definitions/lighting/";

    static void Describe(Engine::Type<LightningScenario>& type) {
        type.Name("Kelvo::LightningScenario").Base<Engine::DataAsset>();
        Engine::LightingSettings::DescribeFields(type);
        type.Field("grassColors", &LightningScenario::m_GrassColors);
    }
    /// The catalogue's address of the scenario of that name.
    static std::string Address(const std::string& name) { return Folder + name + ".xml"; }

    /// Shows the mood in the active scene: light and environment, light maps, probes, reflection, light objects,
    /// grass.
    void LoadForRuntime();
    /// The same in a scene of the caller's choice (a map loaded beside the game's own scene).
    void LoadForRuntime(Engine::Scene& scene);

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
