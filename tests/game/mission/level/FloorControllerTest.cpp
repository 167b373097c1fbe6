/*
 * Checks which colliders a FloorController gathers from its building and how it turns a height
 * into a floor index. Slabs are placed in the world first, then Building sets up the controller,
 * so the gathering has something to find by the time Building returns. The tests then read the
 * collider list, the slabs' tags and the index for chosen heights.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/level/FloorController.h"
#include "game/mission/runtime/KelvoLayers.h"

namespace MissionTests {

/// A building of three floors of 3 m on the ground, with a slab on each floor and one collider outside it.
class FloorControllerTest : public EnemyTest {
protected:
    // The root stays inactive until the fields are written, so activation already sees them. The
    // bounds keep the height of three floors (3 * 3 m = 9) whatever count is passed.
    Ref<FloorController> Building(float floors) {
        auto root = Make("Building", {0, 0, 20});
        root->SetActive(false);
        auto floor = root->AddComponent<FloorController>();
        Set(*floor, "bounds", FloorBounds{{0, 4.5f, 0}, {10, 9, 10}});
        Set(*floor, "floorHeight", 3.0f);
        Set(*floor, "floorCount", floors);
        root->SetActive(true);
        Frames(1);
        return floor;
    }

    Ref<Engine::BoxCollider> Slab(const char* name, Vector3 at, const char* tag = "Untagged") {
        auto object = Make(name, at);
        object->SetTag(tag);
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({4, 0.4f, 4});
        return box;
    }
};

TEST_F(FloorControllerTest, TheBuildingTakesItsOwnCollidersButNotThoseAlreadyIgnoredByMissiles) {
    // The slabs must exist before Building runs, since the first gathering has happened when it
    // returns.
    auto ground = Slab("Ground", {0, 0.3f, 20}, "Enemy");
    auto upper = Slab("Upper", {0, 6.3f, 20});
    auto kept = Slab("Kept", {0, 3.3f, 20}, KelvoLayers::Tags::ignoreMissiles);
    auto outside = Slab("Outside", {0, 0.3f, 40});
    auto floor = Building(3);
    // Kept is skipped for its tag and Outside for lying 20 m from the building, which leaves
    // Ground and Upper.
    EXPECT_EQ(floor->colliders().size(), 2u);
    EXPECT_EQ(ground->gameObject().tag(), KelvoLayers::Tags::untagged) << "a gathered collider is untagged";
    EXPECT_EQ(kept->gameObject().tag(), KelvoLayers::Tags::ignoreMissiles);
    floor->ResetColliders();
    EXPECT_EQ(floor->colliders().size(), 3u) << "the reset takes the tagged one too";
    EXPECT_EQ(kept->gameObject().tag(), KelvoLayers::Tags::untagged);
}

TEST_F(FloorControllerTest, AHeightBelowTheBaseIsTheGroundFloorAndAboveTheTopFloorsBaseTheTopFloor) {
    auto floor = Building(3);
    struct Case {
        float height;
        int index;
    };
    // The expected index is the height divided by 3, rounded down and held within 0 to 2: 5.9
    // gives 1, while 20 would give 6 and becomes 2.
    for (const Case& c : {Case{-2, 0}, Case{0, 0}, Case{2.9f, 0}, Case{3, 1}, Case{5.9f, 1}, Case{6, 2}, Case{20, 2}})
        EXPECT_EQ(floor->FloorIndexAt(c.height), c.index) << c.height;
    // Here 5 / 3 would give index 1, but one floor caps it at 0.
    EXPECT_EQ(Building(1)->FloorIndexAt(5), 0) << "a building of one floor has only the ground floor";
}

}  // namespace MissionTests
