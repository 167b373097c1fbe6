#include <gtest/gtest.h>

#include "../checkpoints/CheckPointsFixture.h"
#include "game/mission/checkpoints/NoRetreatPoint.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/lighting/MissionBlock.h"
#include "game/mission/runtime/Map.h"

namespace LightingTests {
namespace {

using namespace Kelvo;
using Engine::Ref;

class MissionBlockTest : public CheckPointsTests::CheckPointsTest {
protected:
    /// A block of waypoints along z from the start, with one checkpoint at a local place.
    Ref<MissionBlock> Block(int waypoints, float startZ, PathLocation checkpointAt) {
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
        return block;
    }
};

TEST_F(MissionBlockTest, BlocksStitchIntoOneRouteAndTheirCheckpointsCountFromItsStart) {
    auto missionObject = Engine::GameObject::Create("Mission");
    auto route = Engine::GameObject::Create("Route")->AddComponent<WayPointPath>();
    auto spawns = missionObject->AddComponent<SpawnPoints>();
    *static_cast<Ref<WayPointPath>*>(Engine::TypeOf<SpawnPoints>().FindField("path")->At(spawns.get())) = route;
    auto setting = missionObject->AddComponent<MissionSetting>();
    setting->spawnPoints = spawns;
    setting->checkPoints = list;
    auto data = missionObject->AddComponent<MissionBlockData>();
    auto first = Block(5, 0, {3, 1}), second = Block(7, 25, {2, 1});
    data->blocks = {first, second};
    data->PrepareMission(*setting);
    EXPECT_EQ(route->count(), 12);
    ASSERT_EQ(list->checkPoints.size(), 2u);
    EXPECT_EQ(list->checkPoints[0]->pathLocation(), PathLocation(3, 1));
    EXPECT_EQ(list->checkPoints[1]->pathLocation(), PathLocation(7, 1));
    EXPECT_EQ(second->GetComponentInChildren<CheckPoints>(true)->wayPointPath(), route);
    EXPECT_EQ(route->GetPosition({7, 1}), Engine::Vector3(0, 0, 31))
        << "route segment 7 is the second block's own segment 2";
}

}  // namespace
}  // namespace LightingTests
