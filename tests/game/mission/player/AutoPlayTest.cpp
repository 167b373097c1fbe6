/*
 * Checks when auto-play sees an enemy, when a mission locks it, and that it keeps the aim once
 * switched on. AutoPlay gets everything it works with through Construct, and each test passes only
 * what it needs, leaving the rest null or empty. Sight goes through the game camera, locking
 * through the mission manager, and firing through an aim processor that the player's own input
 * also uses. The fixture builds a full player for the first test, while the others make a second
 * one of their own.
 */
#include "../enemies/EnemyFixture.h"
#include "engine/core/Quaternions.h"
#include "engine/world/rendering/SceneCamera.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/player/input/PlayerInput.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/CampaignMissionOffline.h"
#include "game/start/events/MissionStartEvents.h"

namespace MissionTests {
namespace {

/// A player whose route faces along z, its view at eye height, and a walker beside and a step behind it.
class AutoPlayTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        auto spawner = Make("Spawner")->AddComponent<ZombieSpawner>();
        // Placed at z = -1, behind an eye that looks along positive z until it is turned.
        spawner->Add(MakeBody("Walker", {-1.5f, 0, -1}).health->AddComponent<Zombie>());
        eye = Make("Camera", {0, 1.6f, 0});
        // The eye sleeps while its parts are added, so that GameCamera wakes only with its main
        // camera and its setup in place.
        eye->SetActive(false);
        auto camera = eye->AddComponent<GameCamera>();
        Set(*camera, "mainCamera", eye->AddComponent<Engine::SceneCamera>());
        camera->SetCameraSetup(New<GameCameraSetup>());
        eye->SetActive(true);
        auto player = Make("Player");
        auto facing = Engine::GameObject::Create("Orientation", &player->transform());
        // Sets the member by its name, since the test has no scene file to fill it from.
        Set(*player->AddComponent<PlayerController>(), "orientationParent",
            Ref<Engine::Transform>(&facing->transform()));
        autoPlay = player->AddComponent<AutoPlay>();
        autoPlay->Construct(New<AimInputProcessor>(), nullptr, spawner, camera, nullptr, nullptr, {}, {}, nullptr, {},
                            nullptr, {});
    }

    Ref<Engine::GameObject> eye;
    Ref<AutoPlay> autoPlay;
};

TEST_F(AutoPlayTest, AnEnemyBehindTheRoutesFacingIsSeenOnceTheViewTurnsToIt) {
    const Vector3 chest{-1.5f, 1, -1};
    EXPECT_FALSE(autoPlay->IsEnemyVisible(chest)) << "behind the view";
    // Dropping it here, as the route's facing would, left the view unable ever to turn to it.
    eye->transform().SetRotation(Engine::Quaternions::LookRotation(chest - eye->transform().position()));
    // Only the eye has turned. The player's Orientation still faces along z, so what counts is the
    // view and not the route.
    EXPECT_TRUE(autoPlay->IsEnemyVisible(chest));
}

TEST_F(AutoPlayTest, AMissionPlayedOfflineLocksIt) {
    auto missions = New<MissionManager>();
    auto player = Make("Offline Player");
    player->AddComponent<PlayerController>();
    // This local hides the fixture's member of the same name, which knows no mission manager.
    auto autoPlay = player->AddComponent<AutoPlay>();
    autoPlay->Construct(New<AimInputProcessor>(), nullptr, nullptr, nullptr, nullptr, nullptr, {}, {}, nullptr, {},
                        nullptr, {missions});
    // The mission is chosen after Construct, so auto-play has to follow a later choice and not
    // just the one it finds at the start.
    missions->SelectMission(New<CampaignMission>(1, false));
    EXPECT_FALSE(autoPlay->isLocked());
    missions->SelectMission(New<CampaignMissionOffline>());
    EXPECT_TRUE(autoPlay->isLocked());
}

TEST_F(AutoPlayTest, SwitchedOnBeforeTheMissionStartsItKeepsTheAimAndItsTouch) {
    auto input = Make("Input")->AddComponent<PlayerInput>();
    auto bus = New<Tarnwick::Core::EventAggregator>();
    auto aim = New<AimInputProcessor>();
    auto player = Make("Early Player");
    player->AddComponent<PlayerController>();
    auto early = player->AddComponent<AutoPlay>();
    // Here the input and the event bus are handed over too, because switching on has to take the
    // aim from the first and the mission start arrives over the second.
    early->Construct(aim, input, nullptr, nullptr, nullptr, nullptr, {}, {}, bus, {}, nullptr, {});
    early->SwitchAutoplay();
    ASSERT_TRUE(early->isEnabled());
    bus->Publish(New<MissionStartedEvent>());
    // The start of the mission must neither toggle auto-play back off nor reset it.
    EXPECT_TRUE(early->isEnabled());

    // Auto-play presses as it aims; the player's input must not let go of that touch between its frames.
    aim->ProcessClick(Engine::TouchPhase::Began, {10, 10}, 7, false);
    // Each round repeats the order of a frame: the input ticks, auto-play moves its touch, then
    // the clicks are closed. The input has no touch of its own, so if it still drove the aim its
    // tick would end the press made above.
    for (int frame = 0; frame < 3; ++frame) {
        input->Tick();
        aim->ProcessClick(Engine::TouchPhase::Moved, {10, 11}, 7, false);
        aim->AllClickProcessed();
    }
    EXPECT_TRUE(aim->pressed) << "the aim went back to the player's input beside auto-play, and it never fires";
}

}  // namespace
}  // namespace MissionTests
