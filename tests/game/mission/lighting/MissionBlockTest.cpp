/*
 * Checks how mission blocks, each with its own waypoints, checkpoints and spawn points, are joined
 * into one mission route. Block builds such a piece with locations counted from its own start.
 * PrepareMission then appends the waypoints to the shared route, shifts the locations by the
 * waypoints that came before, and points the blocks' inner lists at that route.
 */
#include <gtest/gtest.h>

#include "../checkpoints/CheckPointsFixture.h"
#include "game/mission/checkpoints/NoRetreatPoint.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"
#include "game/mission/lighting/MissionBlock.h"
#include "game/mission/runtime/Map.h"

namespace LightingTests {
namespace {

using namespace Kelvo;
using Engine::Ref;

class MissionBlockTest : public CheckPointsTests::CheckPointsTest {
protected:
    /// A block of waypoints along z from the start, with one checkpoint and one spawn point at local places.
    Ref<MissionBlock> Block(int waypoints, float startZ, PathLocation checkpointAt, PathLocation spawnAt) {
        // Waypoints lie 5 m apart from startZ. They must exist before LoadByOrder, which fills the
        // block's path from the route's children.
        auto root = Engine::GameObject::Create("Block");
        auto route = Engine::GameObject::Create("Route", &root->transform());
        for (int i = 0; i < waypoints; ++i)
            Engine::GameObject::Create("WP" + std::to_string(i), &route->transform())
                ->transform()
                .SetPosition({0, 0, startZ + 5.0f * static_cast<float>(i)});
        auto block = root->AddComponent<MissionBlock>();
        block->path = route->AddComponent<WayPointPath>();
        block->path->LoadByOrder();
        auto inner = Engine::GameObject::Create("Checkpoints", &root->transform())->AddComponent<CheckPoints>();
        auto point = Add<NoRetreatPoint>(checkpointAt, inner);
        block->checkPoints.push_back(point);
        auto spawns = Engine::GameObject::Create("Spawns", &root->transform())->AddComponent<SpawnPoints>();
        auto spawn = Engine::GameObject::Create("Spawn", &spawns->transform())->AddComponent<SpawnPoint>();
        spawn->pathLocation = spawnAt;
        block->spawnPoints.push_back(spawn);
        return block;
    }
};

TEST_F(MissionBlockTest, BlocksStitchIntoOneRouteAndTheirSpawnPointsAndCheckpointsCountFromItsStart) {
    auto missionObject = Engine::GameObject::Create("Mission");
    auto route = Engine::GameObject::Create("Route")->AddComponent<WayPointPath>();
    // The path field is looked up by name through the type information and written directly, so
    // this list uses the empty route that the blocks are to fill.
    auto spawns = missionObject->AddComponent<SpawnPoints>();
    *static_cast<Ref<WayPointPath>*>(Engine::TypeOf<SpawnPoints>().FindField("path")->At(spawns.get())) = route;
    auto setting = missionObject->AddComponent<MissionSetting>();
    setting->spawnPoints = spawns;
    setting->checkPoints = list;
    auto data = missionObject->AddComponent<MissionBlockData>();
    // The first block covers z from 0 to 20 and the second from 25 to 55, so the 5 m spacing
    // continues across the joint.
    auto first = Block(5, 0, {3, 1}, {1, 0.5f}), second = Block(7, 25, {2, 1}, {4, 0.25f});
    // The order here decides the numbering: the first block shifts nothing, the second is shifted
    // by the first one's 5 waypoints.
    data->blocks = {first, second};
    data->PrepareMission(*setting);
    EXPECT_EQ(route->count(), 12);
    ASSERT_EQ(list->checkPoints.size(), 2u);
    EXPECT_EQ(list->checkPoints[0]->pathLocation(), PathLocation(3, 1));
    // Local segment 2 plus 5 gives 7; the offset within the segment is kept.
    EXPECT_EQ(list->checkPoints[1]->pathLocation(), PathLocation(7, 1));
    // The block's inner list must follow the whole route, as its shifted locations would mean
    // nothing on the block's own path.
    EXPECT_EQ(second->GetComponentInChildren<CheckPoints>(true)->wayPointPath(), route);
    const auto& spawned = spawns->spawnPointsAll();
    ASSERT_EQ(spawned.size(), 2u) << "the mission spawns from its blocks' points";
    EXPECT_EQ(spawned[0], first->spawnPoints[0]);
    EXPECT_EQ(first->spawnPoints[0]->pathLocation, PathLocation(1, 0.5f));
    // The location is rewritten in place on the block's own spawn point: 4 + 5 = 9.
    EXPECT_EQ(second->spawnPoints[0]->pathLocation, PathLocation(9, 0.25f));
    EXPECT_EQ(second->GetComponentInChildren<SpawnPoints>(true)->wayPointPath(), route);
    // Segment 7 runs from waypoint 6 at z = 30 to waypoint 7 at z = 35, and the second value is a
    // distance in metres, so the result is 30 + 1 = 31.
    EXPECT_EQ(route->GetPosition({7, 1}), Engine::Vector3(0, 0, 31))
        << "route segment 7 is the second block's own segment 2";
}

}  // namespace
}  // namespace LightingTests
