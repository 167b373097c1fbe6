/*
 * Checks how the player is readied for a mission and then moves, looks, is stunned and shields a
 * mission target. SetUp builds a map with a straight twenty-unit route, a mission setting and a
 * player body. A test that needs movement puts a mover template into the settings before
 * PrepareForMission, since the mover comes from those settings. FramesUntil then advances the
 * scene, and the results are read back from the player, its mover and its health. The tests with
 * zombies, spawn points or a camera add those parts themselves.
 */
#include <gtest/gtest.h>

#include "../paths/PathsFixture.h"
#include "engine/inject/Container.h"
#include "game/mission/checkpoints/NoRetreatPoint.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"
#include "game/mission/enemies/SpawnPoints.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"
#include "game/mission/enemies/spawning/SpawnPointPreload.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/motion/PlayerMotion.h"
#include "game/mission/player/movers/PlayerPathMover.h"
#include "game/mission/player/movers/StationaryPlayerMover.h"
#include "game/mission/runtime/Map.h"

namespace PlayerTests {
namespace {

using Engine::Ref;
using Engine::Vector3;

using PathsTests::Set;

/// A map scene with a route and a description whose player settings name a mover template; the player has its
/// health, its aim and its motion.
class PlayerControllerTest : public PathsTests::RouteTest {
protected:
    // The order matters. The route and the setting are put into the map before anything is
    // prepared from it, and the orientation parent and motion go into the player before a test
    // first uses them. Refill takes a share of the maximum, so Refill(1) after maxHP(250) gives
    // 250 points, the figure a revived player is later checked against.
    void SetUp() override {
        RouteTest::SetUp();
        scene = Engine::SceneManager::Create("Map Scene");
        Engine::SceneManager::SetActive(*scene);
        map = Engine::GameObject::Create("Map")->AddComponent<Kelvo::Map>();
        setting = Engine::GameObject::Create("Mission 1")->AddComponent<Kelvo::MissionSetting>();
        setting->playerSettings = Engine::New<Kelvo::PlayerMissionSettings>();
        Set(*map, "missionSetting", setting);
        Set(*map, "path", Route({{0, 0, 0}, {0, 0, 20}}));
        auto body = Engine::GameObject::Create("Player");
        health = body->AddComponent<Kelvo::DestroyableObject>();
        health->maxHP(250);
        health->Refill(1);
        motion = body->AddComponent<Kelvo::PlayerMotion>();
        player = body->AddComponent<Kelvo::PlayerController>();
        aim = Engine::New<Kelvo::AimInputProcessor>();
        // Just the aim processor is supplied, because the stun test reads its enabled state. The
        // first argument, the camera, stays null until the look test calls Construct again with
        // one.
        player->Construct(nullptr, nullptr, nullptr, nullptr, aim);
        auto orientation = Engine::GameObject::Create("Orientation", &body->transform());
        Set(*player, "orientationParent", Ref<Engine::Transform>(&orientation->transform()));
        Set(*player, "playerMotion", motion);
        scene->container()->Bind(map);
        scene->container()->Bind(player);
    }
    /// A template of the mover kind, asleep under an inactive holder.
    template <class T>
    Ref<T> Template() {
        auto holder = Engine::GameObject::Create("Templates");
        holder->SetActive(false);
        auto object = Engine::GameObject::Create("Mover", &holder->transform());
        // The path mover needs a WaypointPathFollow on the same object, stored in its
        // waypointFollow field. The other kind used here, the stationary mover, is added without
        // one.
        if constexpr (std::is_same_v<T, Kelvo::PlayerPathMover>) {
            auto follow = object->AddComponent<Kelvo::WaypointPathFollow>();
            auto mover = object->AddComponent<T>();
            Set(*mover, "waypointFollow", follow);
            return mover;
        } else {
            return object->AddComponent<T>();
        }
    }

    Ref<Engine::Scene> scene;
    Ref<Kelvo::Map> map;
    Ref<Kelvo::MissionSetting> setting;
    Ref<Kelvo::DestroyableObject> health;
    Ref<Kelvo::PlayerMotion> motion;
    Ref<Kelvo::PlayerController> player;
    Ref<Kelvo::AimInputProcessor> aim;
};

// Covers a whole ride: reaching about 3 units a second, stopping for a checkpoint, moving off
// again, then death and revival. The stages build on each other, so their order has to stay.
TEST_F(PlayerControllerTest, PreparedOnARouteThePlayerRidesItAndHaltsAtABlockingCheckpoint) {
    setting->playerSettings->movement = Template<Kelvo::PlayerPathMover>();
    player->PrepareForMission(map, setting);
    ASSERT_TRUE(player->pathMovement());
    EXPECT_EQ(player->transform().position(), Vector3(0, 0, 0));
    // Ends as soon as the player has passed z = 5, or after 600 frames. At 3 units a second the
    // distance takes under two seconds, so the limit matters only if the player does not move.
    FramesUntil([&] { return player->transform().position().z > 5; }, 60 * 10);
    EXPECT_NEAR(player->mover()->maximumSpeed(), 3, 0.2f);
    auto checkpoint = Engine::GameObject::Create("Checkpoint")->AddComponent<Kelvo::NoRetreatPoint>();
    // The checkpoint is placed at the player's present spot on the route, so the block takes hold
    // here and not further along.
    checkpoint->pathLocation(player->pathLocation());
    player->restrictions()->BlockOnCheckpoint(checkpoint);
    // A condition that is never true makes FramesUntil run its full number of frames. These 60
    // leave the mover time to slow down before its speed is compared with 0.
    FramesUntil([] { return false; }, 60);
    EXPECT_NEAR(player->mover()->maximumSpeed(), 0, 0.05f);
    // Taken after the slowdown, so the next 120 frames measure drift while held and not the
    // braking distance. At full speed the player would cover about 6 units in that time, far
    // beyond the tolerance of 0.5.
    const float heldAt = player->transform().position().z;
    FramesUntil([] { return false; }, 120);
    EXPECT_NEAR(player->transform().position().z, heldAt, 0.5f);
    player->restrictions()->RemoveCheckpointBlock(checkpoint);
    FramesUntil([] { return false; }, 120);
    EXPECT_GT(player->mover()->maximumSpeed(), 2.5f);
    // A dead player's mover gets no speed in the same frame.
    player->isAlive(false);
    // Setting the player's life flag must reach the separate health component. Reviving goes the
    // same way and gives back the full 250 points.
    EXPECT_FALSE(health->isAlive());
    FramesUntil([] { return false; }, 1);
    EXPECT_EQ(player->mover()->maximumSpeed(), 0);
    player->isAlive(true);
    EXPECT_EQ(health->actualHP(), 250);
}

// Runs the same encounter twice with one zombie, first with the stop rule off and then with it on.
// The zombie is counted as close both times, and the rule decides only whether that count halts
// the mover.
TEST_F(PlayerControllerTest, AZombieAtThePlayersSideStopsItOnlyWhereTheMissionSaysSo) {
    auto trigger = player->gameObject().AddComponent<Kelvo::DestroyableObjectsTrigger>();
    // The second motion is built on an inactive holder so that its trigger and player fields are
    // set before it is switched on. The fixture's own motion has no trigger, so it is replaced in
    // the player and disabled.
    auto holder = Engine::GameObject::Create("Motion");
    holder->SetActive(false);
    auto withTrigger = holder->AddComponent<Kelvo::PlayerMotion>();
    Set(*withTrigger, "destroyableObjectsTrigger", trigger);
    Set(*withTrigger, "player", player);
    holder->SetActive(true);
    Set(*player, "playerMotion", withTrigger);
    motion->SetEnabled(false);
    setting->playerSettings->movement = Template<Kelvo::PlayerPathMover>();
    auto body = Engine::GameObject::Create("Walker");
    auto zombieHealth = body->AddComponent<Kelvo::DestroyableObject>();
    body->AddComponent<Kelvo::Zombie>();
    for (bool stopRule : {false, true}) {
        setting->playerSettings->nearbyEnemiesStopPlayerMovement = stopRule;
        // The first round ends with the zombie dead, so it needs its health back before it can
        // count as a living enemy in the second. PrepareForMission then runs again with the
        // changed rule.
        zombieHealth->Refill(1);
        player->PrepareForMission(map, setting);
        FramesUntil([] { return false; }, 60);
        // The detection is raised by hand, with no need for a collision between the bodies.
        trigger->ObjectDetected.Raise(zombieHealth, body->transform().position());
        FramesUntil([] { return false; }, 30);
        EXPECT_EQ(withTrigger->aliensInCloseRange(), 1u);
        if (stopRule)
            EXPECT_NEAR(player->mover()->maximumSpeed(), 0, 0.05f);
        else
            EXPECT_GT(player->mover()->maximumSpeed(), 2);
        // Once it is dead it no longer crowds the player, who walks on.
        Kelvo::DamageInfo kill;
        kill.damageAmount = 1000;
        // No event reports the zombie as leaving, so the count can fall from 1 to 0 only through
        // its death.
        zombieHealth->DoDamage(kill);
        FramesUntil([] { return false; }, 90);
        EXPECT_EQ(withTrigger->aliensInCloseRange(), 0u);
        EXPECT_GT(player->mover()->maximumSpeed(), 2) << stopRule;
    }
}

// Goes through two settings without a path mover. A stationary template gives a mover that reports
// no path movement, and a missing template leaves no mover at all, not even the one from the first
// preparation. The single error at the end belongs to the missing template, so the stationary case
// must log none.
TEST_F(PlayerControllerTest, WithoutAPathMoverThePlayerStandsStillAtTheRoutesStart) {
    setting->playerSettings->movement = Template<Kelvo::StationaryPlayerMover>();
    player->PrepareForMission(map, setting);
    EXPECT_FALSE(player->pathMovement());
    EXPECT_EQ(player->velocity(), Vector3(0, 0, 0));
    EXPECT_EQ(player->pathLocation(), Kelvo::PathLocation::zero());
    setting->playerSettings->movement = nullptr;
    player->PrepareForMission(map, setting);
    EXPECT_FALSE(player->mover());
    ASSERT_EQ(errors.size(), 1u);
}

/// Spawn points for the first look: a wave point with its first wave's delay, or a preload point on or off.
struct LookPoint {
    Vector3 at;
    // Read for wave points only; a preload point ignores it.
    float delay = 0;
    enum Kind { Wave, Preload, PreloadOff } kind = Wave;
};

// Each check builds a fresh set of points, lets the player choose among them and compares the
// camera's forward direction with the direction to the expected point. The differences are
// measured between unit vectors.
TEST_F(PlayerControllerTest, TheFirstLookGoesToThePointThatWakesFirst) {
    // The camera hangs under the orientation parent, so it turns along with whatever turns that
    // parent.
    auto camera =
        Engine::GameObject::Create("Camera", player->orientationParent().get())->AddComponent<Kelvo::GameCamera>();
    player->Construct(camera, nullptr, nullptr, nullptr, aim);
    const auto lookedAt = [&](std::vector<LookPoint> points) {
        auto root = Engine::GameObject::Create("Spawn Points");
        int i = 0;
        for (const LookPoint& point : points) {
            // Points become children in the order they are listed, which is what lets the last tie
            // be settled by position in the list.
            auto object = Engine::GameObject::Create("Point " + std::to_string(i++), &root->transform());
            object->transform().SetPosition(point.at);
            if (point.kind == LookPoint::Wave) {
                object->AddComponent<Kelvo::SpawnPoint>()->config.waves.front().delay = point.delay;
            } else {
                object->AddComponent<Kelvo::SpawnPointPreload>()->config.pointEnabled =
                    point.kind == LookPoint::Preload;
            }
        }
        auto spawns = root->AddComponent<Kelvo::SpawnPoints>();
        // The points are loaded after all children exist and before the player is asked to choose
        // among them.
        spawns->Load();
        player->LookAhead();
        player->StartLookDirection(*spawns);
        // Removes this set so that its points cannot compete in the next check. The camera stays,
        // and so does the direction it was left with.
        Engine::Destroy(*root);
        return camera->forward();
    };
    // The player is not moved in this test, so the eye stays at the origin and a point's
    // normalized position is also the direction to it.
    const auto toward = [](Vector3 at) { return Engine::Vectors::Normalize(at); };
    // The soonest first wave; of equal ones the nearer to the eye, then the first listed.
    EXPECT_LT(Engine::Vectors::Distance(lookedAt({{{10, 0, 10}, 3}, {{-10, 0, 10}, 1}}), toward({-10, 0, 10})), 1e-3f);
    // Both delays are 0, so distance decides: the second point is 5 units away and the first about
    // 20.6.
    EXPECT_LT(Engine::Vectors::Distance(lookedAt({{{5, 0, 20}, 0}, {{0, 0, 5}, 0}}), toward({0, 0, 5})), 1e-3f);
    // Delay and distance are both equal here, each point being 10 units away, so the first in the
    // list wins.
    EXPECT_LT(Engine::Vectors::Distance(lookedAt({{{-8, 0, 6}, 0}, {{8, 0, 6}, 0}}), toward({-8, 0, 6})), 1e-3f);
    // An enabled preload point comes first; a disabled one is passed over.
    EXPECT_LT(
        Engine::Vectors::Distance(lookedAt({{{4, 0, 4}, 0}, {{-4, 0, 4}, 0, LookPoint::Preload}}), toward({-4, 0, 4})),
        1e-3f);
    EXPECT_LT(Engine::Vectors::Distance(lookedAt({{{4, 0, 4}, 0}, {{-4, 0, 4}, 0, LookPoint::PreloadOff}}),
                                        toward({4, 0, 4})),
              1e-3f);
    // With no point at all the view keeps the direction it had.
    EXPECT_LT(Engine::Vectors::Distance(lookedAt({}), toward({4, 0, 4})), 1e-3f);
}

// With steps of 0.05 seconds, the first stun begins near 10 and would end near 12. The second
// begins near 11 for half a second and brings the end forward to about 11.5, so a later stun can
// shorten an earlier one. Aim input is off for as long as the stun lasts.
TEST_F(PlayerControllerTest, AStunLastsInGameTimeAndALaterOneReplacesItsEnd) {
    std::vector<bool> told;
    player->Stunned.Add(this, [&told](bool stunned) { told.push_back(stunned); });
    FramesUntil([] { return Engine::Time::time() >= 10; }, 60 * 20, 0.05f);
    player->ApplyStun(2);
    EXPECT_FALSE(aim->enabled());
    FramesUntil([] { return Engine::Time::time() >= 11; }, 60 * 20, 0.05f);
    player->ApplyStun(0.5f);
    EXPECT_TRUE(player->isStunned());
    FramesUntil([&] { return !player->isStunned(); }, 60 * 20, 0.05f);
    // The end is noticed on a whole frame, and the second stun may itself begin a frame after 11,
    // so the tolerance covers a little more than one step of 0.05.
    EXPECT_NEAR(Engine::Time::time(), 11.55, 0.06);
    EXPECT_TRUE(aim->enabled());
    // The second stun is announced although the player is already stunned, while the end is
    // announced once.
    EXPECT_EQ(told, (std::vector<bool>{true, true, false}));
    // The remaining time is not held at zero; it goes negative once the end has passed.
    EXPECT_LT(player->remainingStunTime(), 0);
}

// The target starts at 100 of 1000 points, and a twentieth is 50. A hit of 80 would leave 20, so
// the saver cuts it to 50. The next hit of 5 finds the target already at the floor and takes
// nothing.
TEST_F(PlayerControllerTest, TheTutorialSaverKeepsTheTargetAboveATwentieth) {
    health->maxHP(1000);
    health->Refill(0.1f);
    Set(*setting, "attackTarget", health);
    player->PrepareForMission(map, setting);
    // The saver works as a damage modifier: each hit passes through it and the returned hit is the
    // one applied. The mission's target must be set before PrepareForMission, as it is above.
    health->AddDamageModifier(0, [this](Kelvo::DamageInfo hit) { return player->TutorialHealthSaver(hit); });
    Kelvo::DamageInfo hit;
    hit.damageAmount = 80;
    health->DoDamage(hit);
    FramesUntil([] { return false; }, 2);
    EXPECT_FLOAT_EQ(health->actualHP(), 50);
    hit.damageAmount = 5;
    health->DoDamage(hit);
    FramesUntil([] { return false; }, 2);
    EXPECT_FLOAT_EQ(health->actualHP(), 50);
    EXPECT_TRUE(health->isAlive());
}

}  // namespace
}  // namespace PlayerTests
