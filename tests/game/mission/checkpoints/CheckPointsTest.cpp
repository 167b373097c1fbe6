/*
 * Follows the checkpoint list along its route: which point is active, when it triggers, what holds
 * the rider and when the list moves on. Each test builds a route with the fixture, starts it and
 * then alternates between moving the rider, running frames and killing targets. A point other than
 * the active one does not trigger, so the order of the points matters as much as the rider's
 * place. Waiting times are tested by looking shortly before and shortly after the moment of
 * change, at 0.02 s a frame.
 */
#include "CheckPointsFixture.h"
#include "game/mission/checkpoints/CheckPoint.h"
#include "game/mission/checkpoints/CheckPointLinked.h"
#include "game/mission/checkpoints/KillTargetsCheckPoint.h"
#include "game/mission/checkpoints/NoRetreatPoint.h"
#include "game/mission/checkpoints/SpeedChangeTrigger.h"
#include "game/mission/checkpoints/StopAndWaitTrigger.h"
#include "game/mission/runtime/commands/CommandReceivers.h"

namespace CheckPointsTests {
namespace {

// Several test sources include the header with HandMover, so its registration stands here, in one
// of them.
KELVO_REGISTER(HandMover);

TEST_F(CheckPointsTest, TheRouteHoldsAtItsFightsAndHandsOnOnlyWhenTheyAreOver) {
    auto fight = Add<KillTargetsCheckPoint>({1, 5});
    auto stop = Add<CheckPoint>({1, 8});
    auto noRetreat = Add<NoRetreatPoint>({2, 1});
    auto last = Add<CheckPoint>({2, 3});
    auto first = Walker();
    list->StartRoute(mover);
    EXPECT_EQ(list->activeCheckPoint, fight);

    RideTo({1, 5});
    EXPECT_FALSE(fight->triggered()) << "standing on the place is not passing it";
    RideTo({1, 5.01f});
    EXPECT_TRUE(fight->triggered());
    EXPECT_FALSE(Blocked()) << "a plain fight never stops the rider";
    // The rider passes the stop at 8 while the fight is still open. This prepares the later case
    // of a point that becomes active behind the rider.
    RideTo({1, 9});
    EXPECT_EQ(list->activeCheckPoint, fight) << "the next one waits for the fight";
    EXPECT_FALSE(stop->triggered());

    // An enemy spawned during the fight is waited for too.
    auto late = Walker();
    first->ForceKill();
    EXPECT_EQ(list->activeCheckPoint, fight);
    late->ForceKill();
    // A finished fight switches itself off, whereas the no-retreat point further on is still
    // enabled after it has handed on.
    EXPECT_FALSE(fight->enabled());
    EXPECT_EQ(list->activeCheckPoint, stop);

    // Activated behind the rider, the stop point triggers at once and holds it while an enemy lives.
    auto third = Walker();
    // The third enemy is there before the frame in which the stop triggers, so the stop has
    // something to hold the rider for.
    RunFrames(1);
    EXPECT_TRUE(stop->triggered());
    EXPECT_TRUE(Blocked());
    EXPECT_TRUE(mover->restrictions()->HasBlockingCheckpoint({1, 9}));
    third->ForceKill();
    EXPECT_FALSE(Blocked()) << "a stop that is not the last lets go at once";
    EXPECT_EQ(list->activeCheckPoint, noRetreat);

    RideTo({2, 1.5f});
    // The limit is the point's own place, 1, and not the 1.5 at which the rider was when it
    // triggered.
    EXPECT_EQ(mover->restrictions()->finalRetreatPoint(), PathLocation(2, 1));
    EXPECT_TRUE(noRetreat->enabled());
    EXPECT_EQ(list->activeCheckPoint, last);

    // The last stop finds no enemy: it completes 1.5 s after its trigger.
    RideTo({2, 4});
    EXPECT_TRUE(last->lastCheckPoint());
    EXPECT_TRUE(Blocked());
    // 70 frames are 1.4 s and 10 more make 1.6 s, so the release falls between the two checks.
    RunFrames(70);
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(list->finished());
    RunFrames(10);
    EXPECT_FALSE(Blocked());
    EXPECT_FALSE(list->activeCheckPoint);
    EXPECT_TRUE(list->finished());
}

TEST_F(CheckPointsTest, AtThePathsEndEveryRemainingCheckpointTriggersInTurn) {
    auto speed = Add<SpeedChangeTrigger>({2, 0});
    speed->newPlayerSpeed(7);
    auto fight = Add<KillTargetsCheckPoint>({3, 0});
    auto end = Add<NoRetreatPoint>({4, 0});
    std::vector<std::string> order;
    for (const auto& point : list->checkPoints)
        point->Triggered.Add(this, [&order, name = point->gameObject().name()] { order.push_back(name); });
    list->StartRoute(mover);
    // The rider's location stays at the start of the path. The end flag alone makes the points
    // trigger, although their places were never passed.
    mover->atEnd = true;
    // Four frames leave room for three points that are taken one after another.
    RunFrames(4);
    EXPECT_EQ(order, (std::vector<std::string>{"Checkpoint 0", "Checkpoint 1", "Checkpoint 2"}));
    EXPECT_FLOAT_EQ(mover->speed, 7);
    EXPECT_TRUE(fight->allTargetsAreDestroyed()) << "no enemy and no marked object: done within its trigger";
    EXPECT_TRUE(list->finished());
    (void)end;
}

TEST_F(CheckPointsTest, AWaitRestoresTheSpeedTheRiderHadAndMarkedObjectsMustDieToo) {
    auto crate = Engine::GameObject::Create("Crate")->AddComponent<DestroyableObject>();
    crate->maxHP(10);
    crate->Refill(1);
    auto wait = Add<StopAndWaitTrigger>({1, 1});
    wait->stopTime(1);
    auto fight = Add<KillTargetsCheckPoint>({1, 2});
    // The crate is not added to the spawner, so the fight knows of it through this list alone.
    fight->forceToDestroy().push_back(crate);
    // 4.5 differs from the rider's default of 3, so going back to the default instead of the
    // remembered speed would be noticed.
    mover->speed = 4.5f;
    list->StartRoute(mover);
    // One ride passes both places, yet the fight has to wait until the stop is over. The speed is
    // still 0 after another 0.9 s and is back after 1.1 s, on either side of the stop time of 1 s.
    RideTo({1, 3});
    EXPECT_FLOAT_EQ(mover->speed, 0);
    RunFrames(45);
    EXPECT_FLOAT_EQ(mover->speed, 0);
    RunFrames(10);
    EXPECT_FLOAT_EQ(mover->speed, 4.5f);
    RunFrames(1);
    EXPECT_TRUE(fight->triggered());
    EXPECT_FALSE(fight->allTargetsAreDestroyed()) << "no enemy lives, but the crate stands";
    crate->ForceKill();
    EXPECT_TRUE(fight->allTargetsAreDestroyed());
}

TEST_F(CheckPointsTest, ALinkHoldsUntilTheOtherRouteIsPastItOrFinished) {
    auto otherMover = Engine::GameObject::Create("Other rider")->AddComponent<HandMover>();
    auto other = Engine::GameObject::Create("Other checkpoints")->AddComponent<CheckPoints>();
    // This point is the whole of the other route, so passing it also finishes that route.
    auto linkTarget = Add<NoRetreatPoint>({1, 5}, other);
    auto linked = Add<CheckPointLinked>({1, 1});
    linked->link = linkTarget;
    list->StartRoute(mover);
    RideTo({1, 2});
    EXPECT_TRUE(Blocked());
    RunFrames(5);
    EXPECT_TRUE(Blocked()) << "a route not yet started still holds";
    other->StartRoute(otherMover);
    RunFrames(2);
    EXPECT_TRUE(Blocked());
    otherMover->location = {1, 6};
    // Two frames give the other list time to finish its point and the link time to see it,
    // whichever of them updates first.
    RunFrames(2);
    EXPECT_TRUE(other->finished());
    EXPECT_FALSE(Blocked()) << "a finished route counts as past its last checkpoint";
    EXPECT_TRUE(list->finished());
}

TEST_F(CheckPointsTest, ActivationCommandsRunInOrderAndAnEmptyListStaysIdle) {
    auto lamp = Engine::GameObject::Create("Lamp");
    auto switcher = lamp->AddComponent<ManageGameObjectCommandReceiver>();
    auto sign = Engine::GameObject::Create("Sign");
    auto signHealth = sign->AddComponent<DestroyableObject>();
    auto toggler = Engine::GameObject::Create("Toggler")->AddComponent<ManageComponentCommandReceiver>();
    toggler->behaviour(signHealth);
    auto commands = New<MissionCommands>();
    // The entry without a receiver is passed over and those after it still run. The last one is
    // spelled with a capital and so does nothing, which leaves the component switched off by the
    // entry before it.
    commands->listeners() = {
        {switcher, "enable"}, {nullptr, "enable"}, {switcher, "disable"}, {toggler, "disable"}, {toggler, "Enable"}};
    // A missing receiver inside the list does not make the commands count as null; a null commands
    // object does.
    EXPECT_FALSE(MissionCommands::CheckForNullInstances(commands));
    EXPECT_TRUE(MissionCommands::CheckForNullInstances(nullptr));
    auto point = Add<NoRetreatPoint>({1, 1});
    point->activationCommands(commands);
    // The commands run when the point becomes active, not when it is passed. It is the first on
    // the route, so starting is enough and the rider stays where it is.
    list->StartRoute(mover);
    EXPECT_FALSE(lamp->activeSelf()) << "enable, then disable, leaves it off";
    EXPECT_FALSE(signHealth->enabled()) << "messages match exactly";

    auto idle = Engine::GameObject::Create("Idle")->AddComponent<CheckPoints>();
    // With no points to activate, the start has to pass quietly and leave no active checkpoint.
    idle->StartRoute(mover);
    EXPECT_FALSE(idle->activeCheckPoint);
}

}  // namespace
}  // namespace CheckPointsTests
