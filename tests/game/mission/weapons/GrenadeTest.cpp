#include <gtest/gtest.h>

#include <cmath>

#include "../enemies/EnemyFixture.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/ColliderShapes.h"
#include "game/mission/weapons/EmptyWeapon.h"
#include "game/mission/weapons/ammo/GrenadeSettings.h"
#include "game/mission/weapons/ammo/Grenades.h"

namespace MissionTests {
namespace {

TEST(GrenadeThrowTest, TheAngleGivesTheSpeedAndTheArcsHeight) {
    auto setup = New<ExplosiveGrenadeSetup>();
    setup->throwAngle = 45;
    const auto [speed, distance] = GrenadeUtility::CalculateThrow({0, 0, 0}, {0, 0, 10}, *setup);
    EXPECT_NEAR(speed, std::sqrt(98.1f), 1e-3f);
    EXPECT_FLOAT_EQ(distance, 10);
    setup->calculateThrowSpeedByThrowAngle = false;
    setup->throwSpeed = 7;
    EXPECT_FLOAT_EQ(GrenadeUtility::CalculateThrow({0, 0, 0}, {0, 0, 10}, *setup).first, 7) << "the setup's own speed";
    EXPECT_NEAR(Grenade::CurveHeight(10, 30), 0.25f * 100 / 9.81f, 1e-3f);
}

TEST(GrenadeSettingsTest, EachSideHasItsOwnFactor) {
    auto settings = New<GrenadeSettings>();
    settings->allySpeedScaleSettings.speedScalingMultiplier = 1.5f;
    settings->enemySpeedScaleSettings.speedScalingMultiplier = 0.7f;
    EXPECT_FLOAT_EQ(settings->GetSpeedScaleForFaction(GameFaction::Allies), 1.5f);
    EXPECT_FLOAT_EQ(settings->GetSpeedScaleForFaction(GameFaction::Enemies), 0.7f);
    EXPECT_FLOAT_EQ(settings->GetSpeedScaleForFaction(GameFaction::None), 1);
}

class GrenadeFlightTest : public EnemyTest {
protected:
    /// A grenade thrown by an enemy at 30 degrees from the origin, a metre up, at a point 12 m ahead.
    Ref<ExplosiveGrenade> Throw(float enemyFactor = 1) {
        auto settings = New<GrenadeSettings>();
        settings->enemySpeedScaleSettings.speedScalingMultiplier = enemyFactor;
        auto object = Make("Grenade");
        auto grenade = object->AddComponent<ExplosiveGrenade>();
        grenade->Construct({settings}, {});
        auto thrower = Make("Thrower")->AddComponent<TestEntity>();
        auto setup = New<ExplosiveGrenadeSetup>();
        setup->throwAngle = 30;
        grenade->Fire(New<EmptyWeapon>(Ref<IGameEntity>(thrower.get())), {0, 1, 0}, target, setup);
        return grenade;
    }
    Vector3 target{0, 1, 12};
};

TEST_F(GrenadeFlightTest, ItRisesOnASineArcAndTheEnemyFactorSlowsItAlongIt) {
    auto thirty = New<ExplosiveGrenadeSetup>();
    thirty->throwAngle = 30;
    const float speed = GrenadeUtility::CalculateThrow({0, 1, 0}, target, *thirty).first;
    auto normal = Throw();
    Frames(1);
    const Vector3 after = normal->transform().position();
    EXPECT_NEAR(after.z, speed / 30, 1e-3f) << "a frame's way at the throw's speed";
    // The height is the sine arc's over the planar way gone.
    EXPECT_NEAR(after.y - 1, std::sin(after.z / 12 * 3.14159265f) * Grenade::CurveHeight(speed, 30), 1e-3f);
    auto slowed = Throw(0.7f);
    Frames(1);
    EXPECT_NEAR(slowed->transform().position().z, 0.7f * after.z, 1e-3f) << "70 % of the way of a frame";
}

TEST_F(GrenadeFlightTest, ItGoesOffAtAWallInItsWayAndGoesBackHiddenLater) {
    auto wall = Make("Wall", {0, 1, 6});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({4, 8, 0.2f});
    auto grenade = Throw();
    for (int i = 0; i < 60 && !grenade->isExploded(); ++i) Frames(1);
    ASSERT_TRUE(grenade->isExploded());
    EXPECT_LE(grenade->transform().position().z, 5.9f) << "stopped at the wall";
    Frames(static_cast<int>(Grenade::kReturnDelay * 30) + 2);
    EXPECT_FALSE(grenade->gameObject().activeSelf()) << "back, with no pool, switched off";
}

TEST_F(GrenadeFlightTest, OneThatMeetsNothingFallsPastItsAimToTheGround) {
    auto grenade = Throw();
    for (int i = 0; i < 90 && !grenade->isExploded(); ++i) Frames(1);
    ASSERT_TRUE(grenade->isExploded());
    EXPECT_GE(grenade->transform().position().z, 11.5f) << "at or past the aim point";
    EXPECT_LE(grenade->transform().position().y, target.y + 0.5f);
}

}  // namespace
}  // namespace MissionTests
