/*
 * Lays out a grid of randomly chosen buildings when the component starts, mapHeight rows by
 * mapWidth columns, with Plot giving each position.
 */
#include "game/mission/devtools/BuildCity.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace Kelvo {

KELVO_REGISTER(BuildCity);

void BuildCity::Describe(Engine::Type<BuildCity>& type) {
    type.Name("Kelvo::BuildCity")
        .Base<Engine::Component>()
        .Field("buildings", &BuildCity::buildings)
        .Field("mapWidth", &BuildCity::mapWidth)
        .Field("mapHeight", &BuildCity::mapHeight)
        .Field("buildingFootprint", &BuildCity::buildingFootprint);
}

void BuildCity::Start() {
    // Without templates the last index below would be -1.
    if (buildings.empty()) return;
    const int last = static_cast<int>(buildings.size()) - 1;
    for (int i = 0; i < mapHeight; ++i)
        for (int j = 0; j < mapWidth; ++j) {
            auto building =
                buildings[static_cast<size_t>(Engine::Random::Shared().Range(0, last))].Load<Engine::GameObject>();
            // A template that doesn't load leaves its plot empty, and the grid goes on.
            if (!building) continue;
            auto made = Engine::Instantiate(*building);
            // Row 2, column 3 with a footprint of 40 lands at x 120, z 80.
            made->transform().SetPositionAndRotation(Plot(i, j, buildingFootprint), Engine::Quaternion(1, 0, 0, 0));
        }
}

}  // namespace Kelvo
