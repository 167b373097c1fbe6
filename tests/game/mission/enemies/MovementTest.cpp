/*
 * Checks how fast an enemy's movement lets its agent turn, how its priority in the crowd follows
 * from its radius, and how freezes are counted. The fixture builds a walker by hand and passes it
 * straight to the movement's Init, so the tests call FreezeMovement and UpdateMovement themselves
 * and read the results back from the agent.
 */
#include "EnemyFixture.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/ZombieType.h"

namespace MissionTests {
namespace {

/// A walker's movement on an agent that stands off any mesh.
class MovementTest : public EnemyTest {
protected:
    // The radius goes onto the agent before Init runs, and the kind defaults to a fresh one for
    // tests that need no tuning of their own.
    Ref<ZombieMovementBase> Movement(float radius, Ref<ZombieType> kind = New<ZombieType>()) {
        auto object = Make("Walker");
        object->AddComponent<DestroyableObject>();
        auto agent = object->AddComponent<Engine::NavMeshAgent>();
        agent->SetRadius(radius);
        auto zombie = object->AddComponent<Zombie>();
        auto movement = New<ZombieMovementWalk>();
        movement->Init(zombie, agent, std::move(kind));
        return movement;
    }
};

TEST_F(MovementTest, ThinEnemiesGiveWayToBroadOnesAndFreezesNest) {
    const struct {
        float radius;
        int priority;
    } cases[] = {{0.2f, 110}, {0.25f, 110}, {0.3f, 90}, {0.375f, 60}, {0.5f, 10}, {0.7f, 10}};
    // With a base of 10, the expected priority falls in a straight line from 110 at a radius of
    // 0.25 to 10 at 0.5, and stays level beyond both ends. For 0.3 that is 110 - 100 * 0.05 / 0.25
    // = 90.
    for (const auto& c : cases) {
        auto movement = Movement(c.radius);
        movement->NavigationSetPriority(10);
        EXPECT_EQ(movement->agent()->avoidancePriority(), c.priority) << c.radius;
    }

    auto movement = Movement(0.4f);
    // This release comes before any freeze. Were the count to drop to -1 here, the single freeze
    // near the end would only bring it back to zero and the enemy would not be frozen.
    movement->FreezeMovement(false, false);
    movement->FreezeMovement(true, false);
    movement->FreezeMovement(true, false);
    movement->FreezeMovement(false, false);
    EXPECT_TRUE(movement->isFrozen()) << "two freezes need two releases";
    movement->FreezeMovement(false, false);
    EXPECT_FALSE(movement->isFrozen());
    movement->FreezeMovement(true, false);
    EXPECT_TRUE(movement->isFrozen()) << "a release at nought did not count below it";
    EXPECT_FLOAT_EQ(movement->agent()->acceleration(), 1000);
}

TEST_F(MovementTest, AnEnemyTurnsAtItsKindsRateForItsPaceAndNotAtAllWhileFrozen) {
    auto kind = New<ZombieType>();
    kind->angularSpeedBySpeed = Engine::AnimationCurve::Constant(0, 5, 75);
    auto movement = Movement(0.4f, kind);
    movement->agent()->SetAngularSpeed(240);
    movement->UpdateMovement();
    EXPECT_FLOAT_EQ(movement->agent()->angularSpeed(), 75) << "the kind's curve, not the agent's own rate";
    movement->FreezeMovement(true, false);
    movement->UpdateMovement();
    EXPECT_FLOAT_EQ(movement->agent()->angularSpeed(), 0);
    // The freeze is lifted first, so the zero rate that follows can only come from
    // canRotateWhenMoves.
    movement->FreezeMovement(false, false);
    movement->canRotateWhenMoves = false;
    movement->UpdateMovement();
    EXPECT_FLOAT_EQ(movement->agent()->angularSpeed(), 0) << "a behaviour that keeps its facing";
}

}  // namespace
}  // namespace MissionTests
