/*
 * Checks what happens around a navigation bake and how the border of a baked mesh is found.
 * NavMeshBaker works in a pair of calls: PreBake sets the surface's layer mask and may change the
 * obstacles' areas, and Afterbake gives the obstacles an area again. Both depend on the baking
 * mode, which has to be set first. ShowNavmeshEdges needs no scene and works on plain triangles.
 */
#include <gtest/gtest.h>

#include "../../../framework/core/FrameworkFixture.h"
#include "engine/navigation/NavTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/world/navigation/NavMeshModifierVolume.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "game/mission/navigation/NavMeshBaker.h"
#include "game/mission/navigation/ShowNavmeshEdges.h"
#include "game/mission/navigation/WalkableObstacle.h"

namespace NavigationBakeTests {
using namespace Kelvo;
using Engine::Vector3;

class NavigationBakeTest : public FrameworkTests::FrameworkTest {
protected:
    // Returns the modifier rather than the object, since its area is what the bake changes and the
    // test reads.
    Engine::Ref<Engine::NavMeshModifierVolume> Obstacle(const char* name, int area) {
        auto object = Engine::GameObject::Create(name);
        object->AddComponent<WalkableObstacle>();
        auto modifier = object->AddComponent<Engine::NavMeshModifierVolume>();
        modifier->SetArea(area);
        return modifier;
    }
};

TEST_F(NavigationBakeTest, AWalkingBakeHidesClimbableObstaclesAndGivesThemTheLastAreaBack) {
    // Three different areas, so that the result shows whose value survives: after the walking bake
    // all three hold the crates' 2, and neither the fence's 3 nor the wall's 1 comes back.
    auto fence = Obstacle("Fence", 3), crates = Obstacle("Crates", 2), wall = Obstacle("Wall", 1);
    // Asleep, so that the surface does not bake at once.
    auto object = Engine::GameObject::Create("Navigation");
    object->SetActive(false);
    auto baker = object->AddComponent<NavMeshBaker>();
    auto surface = object->AddComponent<Engine::NavMeshSurface>();
    surface->SetLayerMask(1);

    baker->bakingMode = BakingMode::Enviroment;
    baker->PreBake();
    EXPECT_EQ(surface->layerMask(), 1 | 0x2000) << "shootable obstacles count as walls";
    for (const auto& modifier : {fence, crates, wall}) EXPECT_EQ(modifier->area(), 1);
    baker->Afterbake();
    for (const auto& modifier : {fence, crates, wall}) EXPECT_EQ(modifier->area(), 2) << "one area is kept for all";

    baker->bakingMode = BakingMode::Obstacles;
    baker->PreBake();
    baker->Afterbake();
    // The obstacle bake replaces the mask instead of adding to it: the bits 1 and 0x2000 from the
    // bake before are gone.
    EXPECT_EQ(surface->layerMask(), 256);
    EXPECT_EQ(fence->area(), 2) << "an obstacle bake leaves the obstacles alone";
}

TEST_F(NavigationBakeTest, BorderEdgesAreTheEdgesOfOneTriangleAfterNearCornersWeld) {
    // A quad of two triangles whose shared corners lie a few centimetres apart, and a lone triangle beside it.
    const std::vector<Engine::NavTriangle> triangles = {
        {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 0},
        {{1.05f, 0, 0}, {0, 0, 1.05f}, {1, 0, 1}, 0},
        {{5, 0, 0}, {5, 0, 1}, {6, 0, 0}, 0},
    };
    const auto edges = ShowNavmeshEdges::BorderEdges(triangles);
    // Three triangles have nine edges. The diagonal belongs to two of them once its corners weld,
    // 0.05 apart here, so both copies drop out and 9 - 2 = 7 remain. Without the weld all nine
    // would count as border.
    EXPECT_EQ(edges.size(), 4u + 3u) << "the shared diagonal is no border";
    // An edge may run either way, so both directions are tried. The 0.1 tolerance covers either
    // copy of a welded corner.
    for (const auto& edge : edges)
        EXPECT_FALSE(
            (glm::distance(edge.start, Vector3(0, 0, 1)) < 0.1f && glm::distance(edge.end, Vector3(1, 0, 0)) < 0.1f) ||
            (glm::distance(edge.end, Vector3(0, 0, 1)) < 0.1f && glm::distance(edge.start, Vector3(1, 0, 0)) < 0.1f));
    EXPECT_TRUE(ShowNavmeshEdges::BorderEdges({}).empty());
}

}  // namespace NavigationBakeTests
