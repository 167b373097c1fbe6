/*
 * Checks who may hold a target point: the first taker keeps it until it dies or the point is
 * cleared, and only then can another have it.
 */
#include "EnemyFixture.h"
#include "game/mission/enemies/TargetPoint.h"

namespace MissionTests {
namespace {

class TargetPointTest : public EnemyTest {};

TEST_F(TargetPointTest, APointIsHeldByOneEntityUntilItDiesOrLetsGo) {
    auto point = Make("Point")->AddComponent<TargetPoint>();
    Body first = MakeBody("First"), second = MakeBody("Second", {3, 0, 0});
    Ref<IGameEntity> holder(first.health->AddComponent<TestEntity>());
    Ref<IGameEntity> other(second.health->AddComponent<TestEntity>());

    point->OccupyBy(holder);
    point->OccupyBy(other);
    EXPECT_EQ(point->occupiedBy(), holder) << "a held point ignores a second taker";

    first.health->Suicide(nullptr);
    EXPECT_FALSE(point->occupied()) << "the holder's death frees the point";

    point->OccupyBy(other);
    point->ClearOccupation();
    EXPECT_FALSE(point->occupied());
    // This death comes after the release. A subscription left over from that holder could still
    // clear the point for whoever takes it next.
    second.health->Suicide(nullptr);
    point->OccupyBy(holder);
    EXPECT_EQ(point->occupiedBy(), holder) << "a released holder's death no longer reaches the point";
}

}  // namespace
}  // namespace MissionTests
