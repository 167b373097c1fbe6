/*
 * Checks how a distance along a route becomes a segment and an offset, how the zone's mesh is laid
 * out, and how its blink rises, holds and fades. The first two call static functions directly;
 * only the blink steps frames.
 */
#include <gtest/gtest.h>

#include "../../../engine/world/WorldFixture.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"
#include "game/mission/allies/AllyVehicleMovement.h"
#include "game/mission/allies/AllyZone.h"
#include "game/mission/paths/WayPointPath.h"

namespace MissionTests {
namespace {

using namespace Kelvo;
using Engine::Vector3;

class AllyVehicleAndZoneTest : public Engine::Testing::WorldTest {};

TEST_F(AllyVehicleAndZoneTest, ADistanceAlongTheRouteNamesItsSegmentAndPastTheEndTheWaypointCount) {
    auto route = Make("Route")->AddComponent<WayPointPath>();
    for (float z : {0.0f, 10.0f, 25.0f})
        Engine::GameObject::Create("WP", &route->transform())->transform().SetPosition({0, 0, z});
    route->Load();
    struct Case {
        float distance;
        PathLocation location;
    };
    // The segments are 10 and 15 m long, each named by the waypoint it ends at. So 12 is 2 m into
    // segment 2, while exactly 10 still belongs to segment 1. Past the total of 25 the index is 3,
    // with no offset.
    for (const Case& c : {Case{0, {1, 0}}, Case{4, {1, 4}}, Case{10, {1, 10}}, Case{12, {2, 2}}, Case{30, {3, 0}}})
        EXPECT_EQ(AllyVehicleMovement::LocationAt(*route, c.distance), c.location) << c.distance;
}

TEST_F(AllyVehicleAndZoneTest, TheZoneIsFourWallsAndAFloorWhoseColoursPlaceEachVertex) {
    auto mesh = AllyZone::BuildMesh(Vector3(0, 1, 0), Vector3(4, 2, 6));
    ASSERT_EQ(mesh->vertices.size(), 12u);
    // Five quads of two triangles each: 5 * 6 = 30.
    EXPECT_EQ(mesh->indices.size(), 30u);
    EXPECT_EQ(mesh->vertices[3].position, Vector3(2, 2, -3));
    EXPECT_EQ(mesh->vertices[3].color, (Engine::Color{1, 1, 0, 1})) << "along the wall, at the top";
    EXPECT_EQ(mesh->vertices[11].position, Vector3(2, 0, 3));
    EXPECT_EQ(mesh->vertices[11].color, (Engine::Color{1, 0, 1, 1})) << "on the floor";
    for (uint32_t index : mesh->indices) EXPECT_LT(index, 12u);
}

TEST_F(AllyVehicleAndZoneTest, TheZoneBlinksUpForASecondAfterAnEnemyGetsInThenFadesAtHalfTheSpeed) {
    auto zone = Make("Zone")->AddComponent<AllyZone>();
    Frames(1);
    zone->OnEnemyReachedZone();
    // Ten frames at 0.1 reach the full 1, where the value holds until the second is up at about
    // frame 30. By frame 34 it is fading, and four more frames take off 4 * 0.05 = 0.2.
    Frames(10);
    EXPECT_FLOAT_EQ(zone->blinkAmount(), 1) << "a tenth a frame";
    Frames(18);
    EXPECT_FLOAT_EQ(zone->blinkAmount(), 1) << "still within the second";
    Frames(6);
    const float fading = zone->blinkAmount();
    Frames(4);
    EXPECT_NEAR(fading - zone->blinkAmount(), 0.2f, 1e-4f) << "a twentieth a frame";
}

}  // namespace
}  // namespace MissionTests
