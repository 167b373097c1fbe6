/*
 * Checks scripted turns of a standing player: lists of wait and turn steps, and a turner tied to a
 * mission description. Both begin when a MissionStartedEvent is published through the shared event
 * aggregator, so each test constructs its controllers before publishing. Run then advances the
 * scene by a number of seconds, and the player's yaw shows how far the steps have come.
 */
#include <gtest/gtest.h>

#include "../paths/PathsFixture.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternions.h"
#include "engine/inject/Container.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/motion/PlayerRotateToSpawnPoint.h"
#include "game/mission/player/motion/StaticPlayerRotationController.h"
#include "game/start/events/MissionStartEvents.h"

namespace PlayerTests {
namespace {

using Engine::Ref;
using Rotation = Kelvo::StaticPlayerRotationController;

/// A standing player and a rotation step list that starts when the mission does.
class PlayerRotationTest : public PathsTests::RouteTest {
protected:
    void SetUp() override {
        RouteTest::SetUp();
        player = Engine::GameObject::Create("Player")->AddComponent<Kelvo::PlayerController>();
        container = Engine::New<Engine::Container>();
        container->Bind(player);
        events = Engine::New<Tarnwick::Core::EventAggregator>();
    }
    // The steps are in place before Construct connects the controller to the container, where it
    // can find the player, and to the events that start it.
    Ref<Rotation> Controller(std::vector<Ref<Rotation::IRotationStep>> steps) {
        auto controller = Engine::GameObject::Create("Rotation")->AddComponent<Rotation>();
        controller->steps = std::move(steps);
        controller->Construct(container, events);
        return controller;
    }
    static Ref<Rotation::IRotationStep> Wait(float seconds) {
        auto step = Engine::New<Rotation::WaitForSeconds>();
        step->waitDuration = seconds;
        return step;
    }
    static Ref<Rotation::IRotationStep> Turn(float angle, float seconds) {
        auto step = Engine::New<Rotation::RotateToAngle>();
        step->lookAngle = angle;
        step->rotationDuration = seconds;
        return step;
    }
    /// The body's yaw in (-180, 180].
    float Yaw() const {
        // Folding the angle this way makes a heading of 350 read as -10, which is what the tests
        // compare with.
        return Engine::Mathf::DeltaAngle(0, Engine::Quaternions::ToEuler(player->transform().rotation()).y);
    }
    void Run(float seconds) {
        // Counts 60 frames to a second and drops a fraction of a frame, so checks are placed well
        // away from the moments when steps change.
        FramesUntil([] { return false; }, static_cast<int>(seconds * 60));
    }

    Ref<Kelvo::PlayerController> player;
    Ref<Engine::Container> container;
    Ref<Tarnwick::Core::EventAggregator> events;
};

// Counted from the start event, the first turn runs from second 1 to 3 and the second from 4 to
// 4.5. The checks fall at about 0.9, 2.1, 3.1 and 4.7 seconds: still waiting, midway, holding at
// 90 and finished.
TEST_F(PlayerRotationTest, StepsRunInTurnFromTheMissionsStartAndEndWithTheirController) {
    auto controller = Controller({Wait(1), Turn(90, 2), Wait(1), Turn(350, 0.5f)});
    Run(1);
    EXPECT_NEAR(Yaw(), 0, 1e-3f) << "nothing runs before the mission starts";
    events->Publish(Engine::New<Kelvo::MissionStartedEvent>());
    Run(0.9f);
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
    Run(1.2f);
    EXPECT_GT(Yaw(), 10);
    EXPECT_LT(Yaw(), 80);
    Run(1.0f);
    EXPECT_NEAR(Yaw(), 90, 0.5f);
    Run(1.6f);
    // The short way round, through north.
    EXPECT_NEAR(Yaw(), -10, 0.5f);

    auto removed = Controller({Wait(1), Turn(90, 1)});
    // The first controller is still in the scene when the start is published again, so the yaw
    // staying at -10 also means that it does not run its list a second time.
    events->Publish(Engine::New<Kelvo::MissionStartedEvent>());
    Run(0.5f);
    // Destroyed half a second into its one-second wait, so the turn to 90 was still to come.
    Engine::Destroy(removed->gameObject());
    Run(3);
    EXPECT_NEAR(Yaw(), -10, 0.5f) << "a removed controller runs no further step";
}

// Both lists start from the same event and watch the same idle point. The held one would turn the
// player to 90 if it went on, so a yaw of 45 shows that just the other passed its wait.
TEST_F(PlayerRotationTest, ASpawnPointStepWaitsForItsPointUnlessItsTriggerIsUnknown) {
    auto idle = Engine::GameObject::Create("Idle Point")->AddComponent<Kelvo::SpawnPoint>();
    auto waiting = Engine::New<Rotation::WaitForSpawnPoint>();
    waiting->spawnPoint = idle;
    auto unknown = Engine::New<Rotation::WaitForSpawnPoint>();
    unknown->spawnPoint = idle;
    // The value 7 is cast in to stand for a trigger the step does not know; such a step lets the
    // list go on instead of blocking it forever.
    unknown->trigger = static_cast<Rotation::SpawnTrigger>(7);
    auto held = Controller({waiting, Turn(90, 0.2f)});
    auto passed = Controller({unknown, Turn(45, 0.2f)});
    events->Publish(Engine::New<Kelvo::MissionStartedEvent>());
    Run(0.5f);
    EXPECT_NEAR(Yaw(), 45, 0.5f) << "only the step with the unknown trigger went on";
}

// Two descriptions carry a turner for the same player, and both are constructed with the same
// events. What keeps the second from turning the player to 200, which would read as -160, is that
// its description is inactive.
TEST_F(PlayerRotationTest, OnlyTheTurnerOfTheChosenDescriptionTurnsThePlayerAndWaitsForItsPoint) {
    auto idle = Engine::GameObject::Create("Idle Point")->AddComponent<Kelvo::SpawnPoint>();
    const auto turner = [&](float angle, bool chosen) {
        auto description = Engine::GameObject::Create("Mission");
        auto turn = description->AddComponent<Kelvo::PlayerRotateToSpawnPoint>();
        PathsTests::Set(*turn, "spawnPointToObserve", Ref<Kelvo::SpawnPointBase>(idle));
        PathsTests::Set(*turn, "lookAngle", angle);
        turn->Construct(events, nullptr, player, nullptr);
        description->SetActive(chosen);
        return turn;
    };
    auto chosen = turner(90, true);
    auto other = turner(200, false);
    events->Publish(Engine::New<Kelvo::MissionStartedEvent>());
    Run(3);
    EXPECT_NEAR(Yaw(), 90, 0.5f) << "turned, and held there while its point is not spent";
}

}  // namespace
}  // namespace PlayerTests
