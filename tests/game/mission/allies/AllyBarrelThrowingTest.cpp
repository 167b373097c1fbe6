/*
 * Checks that an ally throws barrels at a boss only, and that each lands on its aim after a fixed
 * flight time. Enemies reach the thrower through the spawner: the helper adds each one there, the
 * targeting object is built on that spawner, and the thrower searches through it. The landing
 * point is worked out from the launch velocity and gravity, without stepping any frames.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/core/Vectors.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/mission/allies/AllyCharacterBarrelThrowingBehaviour.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/enemies/projectiles/DamagingProjectileBarrel.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/targeting/AlienTargeting.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace MissionTests {
namespace {

class AllyBarrelThrowingTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        map = Make("Map")->AddComponent<Map>();
        Set(*map, "missionSetting", Make("Mission")->AddComponent<MissionSetting>());
        spawner = Make("Spawner")->AddComponent<ZombieSpawner>();
        thrower = Make("Thrower")->AddComponent<AllyCharacterBarrelThrowingBehaviour>();
        thrower->alienTargeting(New<AlienTargeting>(spawner));
    }

    // Adding the enemy to the spawner is what lets the thrower find it; one merely placed in the
    // scene would leave FindBoss without a candidate.
    Ref<Zombie> Enemy(ZombieType::EnemyCharacterType character, Vector3 at) {
        auto kind = New<ZombieType>();
        kind->health = 1000;
        kind->enemyCharacterType = character;
        auto object = Make("Enemy", at);
        object->AddComponent<DestroyableObject>();
        auto zombie = object->AddComponent<Zombie>();
        zombie->Preset(at, kind, map, ElementType::None, nullptr);
        spawner->Add(zombie);
        return zombie;
    }

    Ref<DamagingProjectileBarrel> Barrel(Vector3 at) {
        auto object = Make("Barrel", at);
        object->AddComponent<Engine::Rigidbody>();
        return object->AddComponent<DamagingProjectileBarrel>();
    }

    Ref<Map> map;
    Ref<ZombieSpawner> spawner;
    Ref<AllyCharacterBarrelThrowingBehaviour> thrower;
};

TEST_F(AllyBarrelThrowingTest, ABarrelFromAnySpotReachesTheBossRaisedByHalfAMetreAfterTheFlightTime) {
    // The elite stands much nearer the thrower than the boss does, so picking by distance alone
    // would fail the check below.
    Enemy(ZombieType::EnemyCharacterType::Elite, Vector3(0, 0, 5));
    auto boss = Enemy(ZombieType::EnemyCharacterType::Boss, Vector3(1, 0, 25));
    ASSERT_EQ(thrower->FindBoss(), boss) << "only a boss is the barrels' target";
    const Vector3 aim = boss->destroyableObject()->GetCenterPosition() + Engine::Vectors::up * 0.5f;
    // The starts lie roughly 19, 8 and 1.4 m from the boss across the ground. The flight time is
    // the same for each, so the launch velocity has to differ.
    for (const Vector3 start : {Vector3(-3, 1.2f, 6), Vector3(4, 0.8f, 18), Vector3(0, 2, 24)}) {
        auto barrel = Barrel(start);
        thrower->Throw(barrel);
        ASSERT_TRUE(barrel->isLaunched());
        const float t = AllyCharacterBarrelThrowingBehaviour::kFlightTime;
        // Position under constant acceleration: start + v * t + g * t * t / 2. Gravity is a signed
        // number along up, so it is added here and a downward pull has to be negative.
        const Vector3 landing =
            start + barrel->velocity() * t + Engine::Vectors::up * (0.5f * barrel->gravity() * t * t);
        EXPECT_NEAR(glm::distance(landing, aim), 0, 1e-3f) << "thrown from " << start.x << ", " << start.z;
        EXPECT_FLOAT_EQ(barrel->damage, 100);
    }
}

TEST_F(AllyBarrelThrowingTest, WithoutABossNothingIsThrown) {
    // A regular enemy is in the spawner, so this covers having enemies but no boss, not an empty
    // spawner.
    Enemy(ZombieType::EnemyCharacterType::Regular, Vector3(0, 0, 5));
    auto barrel = Barrel(Vector3(0, 1, 0));
    EXPECT_FALSE(thrower->FindBoss());
    thrower->Throw(barrel);
    EXPECT_FALSE(barrel->isLaunched());
}

}  // namespace
}  // namespace MissionTests
