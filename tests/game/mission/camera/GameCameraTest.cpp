/*
 * Checks the first-person camera: how drags become degrees, how the view holds its aim under a
 * turning parent, and how shakes, frozen time and the player's death act on it. The fixture hangs
 * the camera below a parent object and runs frames, since corrections for the parent happen there
 * and not in the setters. The last test steps the spring behind the shakes on its own, without a
 * world.
 */
#include "../../../engine/world/WorldFixture.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/mission/camera/CameraSpring.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/camera/GameCameraSetup.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/PlayerStageLoader.h"
#include "game/start/quality/PerformanceManager.h"

namespace MissionTests {
namespace {

using namespace Kelvo;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

/// A first-person camera under a parent that stands for the player, with pitch limits of 60 degrees either way.
class GameCameraTest : public Engine::Testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        parent = Make("Player");
        auto eye = Engine::GameObject::Create("Camera", &parent->transform());
        // The camera is inactive until it has its setup, so that it comes alive with its limits in
        // place.
        eye->SetActive(false);
        camera = eye->AddComponent<GameCamera>();
        setup = Engine::New<GameCameraSetup>();
        setup->rotationPitchLimit = {-60, 60};
        setup->rotationYawLimit = {-90, 90};
        camera->SetCameraSetup(setup);
        eye->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        // One test freezes the global time scale; it is restored here so that the freeze cannot
        // reach the next test.
        Engine::Time::SetTimeScale(1);
        WorldTest::TearDown();
    }

    Ref<Engine::GameObject> parent;
    Ref<GameCamera> camera;
    Ref<GameCameraSetup> setup;
};

TEST_F(GameCameraTest, ADragTurnsWithinTheLimitsAndTheInverseMappingGivesTheSameTurn) {
    // 300 dots an inch when the screen reports none; 38 and 21 degrees an inch.
    camera->ApplyAimInput({150, 0});
    // 150 dots are half an inch, and half of 38 is 19.
    EXPECT_NEAR(camera->yaw(), 19, 1e-4f);
    camera->ApplyAimInput({0, 300});
    EXPECT_NEAR(camera->pitch(), -21, 1e-4f) << "dragging up looks up";
    // Ten inches down ask for 210 degrees, far more than the 60 allowed.
    camera->ApplyAimInput({0, -3000});
    EXPECT_FLOAT_EQ(camera->pitch(), 60) << "looking down stops at the limit";
    camera->ApplyAimInput({0, 6000});
    EXPECT_FLOAT_EQ(camera->pitch(), -60);
    camera->ApplyAimInput({100000, 0});
    EXPECT_FLOAT_EQ(camera->yaw(), 90);

    const Vector2 sensitivity(38, 21);
    for (float dpi : {0.0f, 1.0f, 160.0f, 440.0f})
        for (float zoom : {1.0f, 2.5f})
            for (Vector2 degrees : {Vector2(12.5f, -3), Vector2(-40, 17)}) {
                // Each turn is mapped to a drag and back with the same density and zoom, so the
                // two functions must stay exact inverses; a change to one needs the same change in
                // the other.
                const Vector2 drag = GameCamera::DegreesToDrag(degrees, sensitivity, dpi, zoom);
                const Vector2 back = GameCamera::DragToDegrees(drag, sensitivity, dpi, zoom);
                EXPECT_NEAR(back.x, degrees.x, 1e-4f) << dpi << " dpi, zoom " << zoom;
                EXPECT_NEAR(back.y, degrees.y, 1e-4f) << dpi << " dpi, zoom " << zoom;
            }
    // A reported density of 1 is treated like none and counts as 300.
    EXPECT_EQ(GameCamera::DragToDegrees({300, 300}, sensitivity, 1, 1),
              GameCamera::DragToDegrees({300, 300}, sensitivity, 300, 1));
}

TEST_F(GameCameraTest, TheInputAssetSetsHowFarADragTurns) {
    // Both values are twice the default 38 and 21, so the same kind of drag turns twice as far:
    // half an inch gives 38 degrees and a whole inch 42. The field is reached by its name through
    // reflection, and the cast holds only while it is declared as a Ref<PlayerConfigurations>.
    auto config = Engine::New<PlayerConfigurations>();
    config->sensitivity = {76, 42};
    // Set as the rig's content sets it.
    *static_cast<Ref<PlayerConfigurations>*>(Engine::TypeOf<GameCamera>().FindField("inputConfig")->At(camera.get())) =
        config;
    camera->ApplyAimInput({150, 300});
    EXPECT_NEAR(camera->yaw(), 38, 1e-4f);
    EXPECT_NEAR(camera->pitch(), -42, 1e-4f);
}

TEST_F(GameCameraTest, TheViewStaysWhereItWasAimedWhenTheParentTurnsAndFreezesAtTimeScaleZero) {
    camera->Rotate({0, 30, 0});
    Frames(2);
    const Vector3 aimed = camera->forward();
    // The parent's 45 degrees must come out of the camera's own yaw: 30 - 45 = -15 keeps the same
    // direction in the world.
    parent->transform().SetEulerAngles({0, 45, 0});
    Frames(1);
    EXPECT_NEAR(glm::distance(camera->forward(), aimed), 0, 1e-3f) << "the parent's turn is undone at once";
    Frames(3);
    EXPECT_NEAR(glm::distance(camera->forward(), aimed), 0, 1e-3f) << "and folded into yaw and pitch";
    EXPECT_NEAR(camera->yaw(), -15, 1e-2f);

    Engine::Time::SetTimeScale(0);
    camera->ShakeCameraExplosion(5, 1);
    camera->ApplyAimInput({0, 0});
    // Taken after the shake was requested, so a shake that ran in frozen time would show as a
    // moved camera.
    const Vector3 before = camera->transform().localPosition();
    const float yaw = camera->yaw();
    Frames(10);
    EXPECT_EQ(camera->transform().localPosition(), before);
    EXPECT_FLOAT_EQ(camera->yaw(), yaw);
}

TEST_F(GameCameraTest, AWeakerExplosionShakeDuringAStrongerOneIsIgnored) {
    camera->ShakeCameraExplosion(2, 1);
    camera->ShakeCameraExplosion(1, 0.1f);
    // 15 frames are 0.5 s: past the 0.1 s of the weaker shake and within the 1 s of the stronger.
    // Had the weaker one replaced it, the shaking would have run out by now.
    Frames(15);
    const Vector3 shaken = camera->springState();
    EXPECT_GT(glm::length(shaken - setup->positionOffset), 0) << "the strong shake still runs after 0.1 s";
    // Angles wrap by whole turns: 190 - 360 = -170. The lower end belongs to the range, so -180
    // stays as it is.
    EXPECT_FLOAT_EQ(GameCamera::WrapAngle(190), -170);
    EXPECT_FLOAT_EQ(GameCamera::WrapAngle(-180), -180);
    EXPECT_FLOAT_EQ(GameCamera::WrapPitch(350), -10);
}

TEST_F(GameCameraTest, ThePlayersDeathShortensTheShadowsOnceHoweverLongItLasts) {
    auto health = parent->AddComponent<DestroyableObject>();
    auto player = parent->AddComponent<PlayerController>();
    auto performance = Make("Quality")->AddComponent<PerformanceManager>();
    camera->Construct(nullptr, player, performance);
    performance->shadowDistance = 40;
    Frames(2);
    EXPECT_FLOAT_EQ(performance->shadowDistance, 40);
    health->ForceKill();
    Frames(1);
    EXPECT_FLOAT_EQ(performance->shadowDistance, 5);
    // A value that differs from both 40 and 5, so that a second shortening while the player is
    // still dead would be seen.
    performance->shadowDistance = 30;
    Frames(5);
    EXPECT_FLOAT_EQ(performance->shadowDistance, 30) << "set once only";
}

TEST(CameraSpringTest, ASoftForceArrivesInEqualPartsOverItsFramesAndAStopDropsWhatIsLeft) {
    CameraSpring spring;
    SpringSettings loose;
    loose.stiffnes = 0;
    loose.damping = 0;  // keeps all its velocity, feels no pull: the velocity is the sum of the kicks so far
    spring.Load(loose);
    // A force of 4 over 4 frames adds 1 a step. The fifth step adds nothing, so the velocity stays
    // at 4.
    spring.AddSoftForce({0, 0, 4}, 4);
    for (float expected : {1.f, 2.f, 3.f, 4.f, 4.f}) {
        spring.Step(1);
        EXPECT_FLOAT_EQ(spring.velocity.z, expected);
    }
    spring.AddSoftForce({0, 0, 3}, 3);
    spring.Step(1);
    // The stop clears the velocity of 1 gained so far as well as the parts not yet given; a part
    // left over would make the next step end at 1.
    spring.Stop();
    spring.Step(1);
    EXPECT_FLOAT_EQ(spring.velocity.z, 0) << "the two parts still owed are dropped";
}

}  // namespace
}  // namespace MissionTests
