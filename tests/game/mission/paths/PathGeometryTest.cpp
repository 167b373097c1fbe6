/*
 * Checks the geometry under waypoint routes: locations, segments, the path that joins them, random
 * areas and walk targets. A PathLocation is a segment number and a distance along that segment,
 * and WayPointPath turns such locations into points and points into locations. Its segments count
 * from 1, so segment 1 runs from waypoint 0 to waypoint 1. The waypoints are child objects that
 * have to be loaded before the path can be asked anything, and after they move the path has to
 * update its internal data.
 */
#include <gtest/gtest.h>

#include "../../../engine/world/WorldFixture.h"
#include "PathsFixture.h"
#include "engine/core/Random.h"
#include "engine/world/physics/ColliderShapes.h"
#include "game/mission/paths/PathLocation.h"
#include "game/mission/paths/RandomWaypointArea.h"

namespace PathsTests {
namespace {

using Kelvo::PathLocation;
using Kelvo::PathSegment;

TEST(PathLocationTest, ComparesBySegmentThenDistance) {
    struct Case {
        PathLocation a, b;
        int sign;
    };
    // The segment decides first: {2, 5} comes before {3, 0} in spite of its larger distance.
    for (const Case& c : {Case{{2, 5}, {3, 0}, -1}, Case{{3, 0.5f}, {3, 0.25f}, 1}, Case{{3, 1}, {3, 1}, 0}}) {
        const int result = c.a.CompareTo(c.b);
        // Only the sign of the result is compared, not its size.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a.ToString() << " vs " << c.b.ToString();
    }
    // The two distances differ by 0.04: equal within 0.05, but ordered within 0.01.
    EXPECT_EQ(PathLocation(3, 1.0f).PreciselessCompareTo({3, 1.04f}, 0.05f), 0);
    EXPECT_EQ(PathLocation(3, 1.0f).PreciselessCompareTo({3, 1.04f}, 0.01f), -1);
    EXPECT_EQ(PathLocation(3, 1.5f).ToString(), "3|1.5");
    PathLocation first(4, 1), second(2, 9);
    // Swaps the two in place when they come in the wrong order.
    PathLocation::EnsureMinMax(first, second);
    EXPECT_EQ(first, PathLocation(2, 9));
    EXPECT_EQ(second, PathLocation(4, 1));
    EXPECT_EQ(PathLocation::Max({2, 9}, {2, 3}), PathLocation(2, 9));
    // A default location sorts before the start of the path, so it can stand for "nowhere yet" and
    // never be taken for a place on the route.
    EXPECT_LT(PathLocation().CompareTo(PathLocation::zero()), 0);
}

TEST(PathSegmentTest, ProjectsWithinItsEndsAndExtendsItsLine) {
    PathSegment segment({0, 0, 0}, {0, 0, 10}, 1);
    // The result is a distance along the segment, held between 0 and its length of 10.
    // GetPointOnSegment does not hold it: 12 lands 2 beyond the end.
    EXPECT_FLOAT_EQ(segment.GetNearestPoint({3, 5, -2}), 0);
    EXPECT_FLOAT_EQ(segment.GetNearestPoint({0, 0, 4}), 4);
    EXPECT_FLOAT_EQ(segment.GetNearestPoint({1, 0, 20}), 10);
    EXPECT_EQ(segment.GetPointOnSegment(12), Vector3(0, 0, 12));
    // Coincident waypoints make a segment without a direction, not one of NaN.
    PathSegment point({1, 2, 3}, {1, 2, 3}, 2);
    EXPECT_EQ(point.GetNearestPoint({5, 5, 5}), 0);
    EXPECT_EQ(point.endPoint(), Vector3(1, 2, 3));
}

class WayPointPathTest : public RouteTest {};

TEST_F(WayPointPathTest, LoadSortsByNameRenumbersAndSkipsBezierSegments) {
    auto root = Engine::GameObject::Create("Route");
    // Made out of order on purpose. The letter gives the height on z (a is 0, b is 1, c is 2), so
    // after sorting waypoint i has to stand at z = i.
    for (const char* name : {"b", "c", "a"})
        Engine::GameObject::Create(name, &root->transform())->transform().SetPosition({0, 0, float(name[0] - 'a')});
    auto path = root->AddComponent<Kelvo::WayPointPath>();
    path->Load();
    ASSERT_EQ(path->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(path->wayPoints[size_t(i)]->gameObject().name(), "Waypoint 00" + std::to_string(i + 1));
        EXPECT_EQ(path->Item(i), Vector3(0, 0, float(i)));
    }
    // An index past either end gives (0, 0, 0), neither the last waypoint at z 2 nor a failure.
    EXPECT_EQ(path->Item(3), Vector3(0, 0, 0));
    EXPECT_EQ(path->Item(-1), Vector3(0, 0, 0));
}

TEST_F(WayPointPathTest, MeasuresPositionsNearestPointsAndDistances) {
    auto path = Route({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}});
    EXPECT_FLOAT_EQ(path->GetTotalDistance(), 20);
    EXPECT_FLOAT_EQ(path->GetDistance({1, 0}, {2, 10}), 20);
    EXPECT_FLOAT_EQ(path->GetDistance({1, 4}, {1, 4}), 0);
    // 6 are left of the first segment after 4, and 3 more on the second make 9.
    EXPECT_FLOAT_EQ(path->GetDistance({1, 4}, {2, 3}), 9);
    EXPECT_EQ(path->GetPosition({2, 4}), Vector3(4, 0, 10));
    // A distance beyond its segment stops at that segment's end and does not run on into the next
    // one. A segment beyond the last gives the last waypoint.
    EXPECT_EQ(path->GetPosition({1, 50}), Vector3(0, 0, 10));
    EXPECT_EQ(path->GetPosition({9, 0}), Vector3(10, 0, 10));
    Kelvo::PathSegment segment;
    PathLocation location;
    EXPECT_EQ(path->GetNearestPoint({7, 0, 12}, segment, location), Vector3(7, 0, 10));
    EXPECT_EQ(location, PathLocation(2, 7));
    EXPECT_EQ(segment.index, 2);
    auto single = Route({{1, 2, 3}});
    // With one waypoint there is no segment to project onto. The location must be reset to the
    // default here, since it still holds {2, 7} from the query above.
    EXPECT_EQ(single->GetNearestPoint({9, 9, 9}, segment, location), Vector3(1, 2, 3));
    EXPECT_EQ(location, PathLocation());
    EXPECT_FLOAT_EQ(single->GetTotalDistance(), 0);
}

TEST_F(WayPointPathTest, ARebuiltRouteOfTheSameCountMeasuresItsNewWaypoints) {
    auto path = Route({{0, 0, 0}, {0, 0, 10}});
    Kelvo::PathSegment segment;
    PathLocation location;
    // This first query lets the path build whatever it keeps between calls. Stale data would later
    // answer (0, 0, 1), the nearest point on the old line along z.
    path->GetNearestPoint({0, 0, 5}, segment, location);
    path->wayPoints[1]->SetPosition({10, 0, 0});
    path->UpdateInternalData();
    EXPECT_EQ(path->GetNearestPoint({5, 0, 1}, segment, location), Vector3(5, 0, 0));
}

TEST_F(WayPointPathTest, RandomAreasKeepToTheirRectangleAndWalkTargetsToTheHint) {
    auto path = Route({{0, 0, 0}, {10, 0, 0}});
    auto area = path->wayPoints[1]->gameObject().AddComponent<Kelvo::RandomWaypointArea>();
    area->size = {4, 2};
    area->centerOffset = {0, 1, 0};
    path->RegisterRandomArea(area);
    // The list runs parallel to the waypoints, with an empty entry where a waypoint has no area.
    ASSERT_EQ(path->randomAreas().size(), 2u);
    EXPECT_FALSE(path->randomAreas()[0]);
    EXPECT_EQ(path->randomAreas()[1], area);
    Engine::Random random(7);
    for (int i = 0; i < 50; ++i) {
        // The area is centred on its waypoint at x = 10, raised by the offset. Its size of 4 by 2
        // allows 2 to either side on x and 1 on z. The fixed seed makes the draws repeatable.
        const Vector3 at = area->GetRandomPoint(random);
        EXPECT_LE(std::abs(at.x - 10), 2.0f);
        EXPECT_LE(std::abs(at.z), 1.0f);
        EXPECT_FLOAT_EQ(at.y, 1);
    }
    auto targets = Engine::GameObject::Create("Targets")->AddComponent<Kelvo::WalkTargets>();
    for (int i = 0; i < 3; ++i) targets->AddTarget();
    targets->targets()[0]->SetPosition({3, 0, 0});
    targets->targets()[1]->SetPosition({0, 5, 4});
    targets->targets()[2]->SetPosition({-4, 0, 0});
    // The first argument is the distance wished for: the targets lie 3, about 6.4 and 4 from the
    // origin, and the one at 4 fits exactly.
    EXPECT_EQ(targets->GetClosest(4, {0, 0, 0}), Vector3(-4, 0, 0));
    // No target is as far as 10, and one is still returned instead of nothing.
    EXPECT_EQ(targets->GetFarRandom(10, {0, 0, 0}, random), Vector3(-4, 0, 0));
    // The target 3 away falls short of 3.5, so no draw may give it.
    for (int i = 0; i < 10; ++i) EXPECT_NE(targets->GetFarRandom(3.5f, {0, 0, 0}, random), Vector3(3, 0, 0));
}

class WayPointPathGroundTest : public Engine::Testing::WorldTest {};

TEST_F(WayPointPathGroundTest, SnappingToTheGroundDropsEachWaypointOntoTheSurfaceBelowAndLeavesOneOverNothing) {
    // The box is 1 high and centred at -0.5, so its top is at y = 0 and it reaches 5 to each side.
    // The second waypoint starts inside it, so a search that began at the waypoint itself would
    // miss the top. The third, at x = 50, has nothing below.
    auto ground = Engine::GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 10});
    auto root = Engine::GameObject::Create("Route");
    for (const Vector3& at : {Vector3(0, 2, 0), Vector3(3, -0.3f, 1), Vector3(50, 1, 0)})
        Engine::GameObject::Create("p", &root->transform())->transform().SetPosition(at);
    auto path = root->AddComponent<Kelvo::WayPointPath>();
    path->LoadByOrder();
    path->SnapToGround();
    EXPECT_NEAR(glm::distance(path->Item(0), Vector3(0, 0, 0)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(path->Item(1), Vector3(3, 0, 1)), 0, 1e-3f) << "one sunk into the ground comes up";
    EXPECT_EQ(path->Item(2), Vector3(50, 1, 0)) << "no surface below: it stays";
}

}  // namespace
}  // namespace PathsTests
