#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/scene/Component.h"

namespace Kelvo {

/// Fills a test scene with a grid of buildings picked at random from its templates, one per footprint.
class BuildCity : public Engine::Component {
public:
    static void Describe(Engine::Type<BuildCity>& type);

    /// Where the building of row `i` and column `j` stands.
    static Engine::Vector3 Plot(int i, int j, int footprint) {
        return {static_cast<float>(j * footprint), 0, static_cast<float>(i * footprint)};
    }

private:
    void Start() override;

    std::vector<Engine::AssetReference> buildings;
    int mapWidth = 20;
    int mapHeight = 20;
    int buildingFootprint = 40;
};

}  // namespace Kelvo
