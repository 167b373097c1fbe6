#include <gtest/gtest.h>

#include "../spawning/SpawningFixture.h"
#include "engine/inject/Container.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourIronSkin.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/titans/TitanMission.h"

namespace MissionTests {
namespace {

/// A titan fight's street: the map's container knows the running titan mission, and the titan is an iron-skin
/// titan of 1000 HP.
class TitanDamageTest : public SpawningTest {
protected:
    void SetUp() override {
        SpawningTest::SetUp();
        ignoredErrors.push_back("Missing TitanSpawnEffect");
        auto container = New<Engine::Container>();
        missions = Make("Missions")->AddComponent<MissionManager>();
        missions->SelectMission(New<TitanMission>("titan1", "scenes/missions/titan", 1, TitanRarity::Normal));
        container->Bind(missions);
        map->Construct(nullptr, nullptr, nullptr, nullptr, spawner, container);
        titanKind = Kind("TitanIronSkin", ZombieType::EnemyCharacterType::Boss);
        titanKind->health = 1000;
        titanKind->behaviour = New<TitanBehaviourIronSkin>();
        spawner->StartSpawning(map);
    }

    Ref<Zombie> SpawnTitan() {
        auto titan = spawner->SpawnZombieAtPosition({0, 0.3f, 20}, nullptr, false, nullptr, titanKind);
        if (!titan) return {};
        Frames(2);
        return titan;
    }

    static const TitanDamage& DamageOf(const Zombie& titan) {
        return *titan.behaviour().As<TitanBehaviourIronSkin>()->titanDamage();
    }

    Ref<MissionManager> missions;
    Ref<ZombieType> titanKind;
};

TEST_F(TitanDamageTest, AHitThatWouldEmptyTheBarLevelsUpInsteadAndCountsNothing) {
    auto titan = SpawnTitan();
    ASSERT_TRUE(titan);
    const auto& body = titan->destroyableObject();
    const float full = body->maxHP();
    body->DoDamage(Hit(100));
    EXPECT_EQ(DamageOf(*titan).dealtDamage(), 100);
    EXPECT_EQ(DamageOf(*titan).level(), 0);
    // Exactly the health that is left would kill it: it levels up, full again.
    body->DoDamage(Hit(body->actualHP()));
    EXPECT_TRUE(titan->isAlive());
    EXPECT_EQ(DamageOf(*titan).level(), 1);
    EXPECT_EQ(body->actualHP(), full);
    EXPECT_EQ(DamageOf(*titan).dealtDamage(), 100);
}

TEST_F(TitanDamageTest, PendingDamageCountsAgainstTheHealthLeft) {
    auto titan = SpawnTitan();
    ASSERT_TRUE(titan);
    const auto& body = titan->destroyableObject();
    body->DoDamage(Hit(body->maxHP() - 50, 5));
    body->DoDamage(Hit(60));
    EXPECT_EQ(DamageOf(*titan).level(), 1);
    EXPECT_TRUE(titan->isAlive());
}

TEST_F(TitanDamageTest, AProtectedTitanNeitherCountsHitsNorLevelsUp) {
    auto titan = SpawnTitan();
    ASSERT_TRUE(titan);
    const auto& body = titan->destroyableObject();
    body->isImmortal(true);
    body->DoDamage(Hit(100));
    body->DoDamage(Hit(body->maxHP() * 3));
    EXPECT_EQ(DamageOf(*titan).dealtDamage(), 0);
    EXPECT_EQ(DamageOf(*titan).level(), 0);
    EXPECT_EQ(body->actualHP(), body->maxHP());
}

TEST_F(TitanDamageTest, ATitanOutsideATitanFightFailsToStart) {
    missions->SelectMission(nullptr);
    ignoredErrors.push_back("This zombie requires Titan mission");
    auto titan = spawner->SpawnZombieAtPosition({0, 0.3f, 20}, nullptr, false, nullptr, titanKind);
    auto behaviour = titan ? titan->behaviour().As<TitanBehaviourIronSkin>() : nullptr;
    EXPECT_FALSE(behaviour && behaviour->titanDamage());
}

}  // namespace
}  // namespace MissionTests
