/*
 * Checks the blast shares of SelfDestruction and the tuning texts of the jet packer boss, the head
 * and the spider. The blast test sets one enemy and one ally at equal distances and compares their
 * health after each of two explosions. The tuning test overrides a setup with JSON, clones the
 * behaviour and reads the values from the clone.
 */
#include "HazardFixture.h"
#include "engine/scene/Instantiate.h"
#include "game/mission/enemies/behaviours/SelfDestruction.h"
#include "game/mission/enemies/behaviours/head/TheHeadBehaviour.h"
#include "game/mission/enemies/behaviours/jetpack/JetPackerBossBehaviour.h"
#include "game/mission/enemies/behaviours/spider/ZombieSpiderBehaviour.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace MissionTests {
namespace {

// Adds nothing to HazardTest; it gives these tests a suite name of their own.
class FlyersTest : public HazardTest {};

TEST_F(FlyersTest, ASelfDestructionSparesThePlayerAndAShotDownBodyHitsItHarder) {
    SelfDestruction blasts;
    blasts.primaryDamage = 30;
    blasts.secondaryDamage = 40;
    blasts.minorDamage = 1;
    blasts.majorDamage = 0.25f;
    auto head = Enemy("Head", {0, 0, 0}, 1000);
    auto zombie = head->GetComponent<Zombie>();
    auto explosive = head->gameObject().AddComponent<DamageExplosion>();
    explosive->explosionRadius = 4;
    auto enemy = Enemy("Walker", {0, 0, 1}, 1000);
    auto player = Ally("Player", {0, 0, -1}, 1000);
    Frames(2);
    // The fourth argument picks the case: true is a self-destruction, which uses the primary
    // damage, and false a body shot down, which uses the secondary one.
    blasts.Explode(*zombie, *explosive, nullptr, true, Vector3(0, 1, 0));
    Frames(2);
    // Its own blast: the player takes the minor share of the primary damage, its own side the major one.
    EXPECT_NEAR(player->actualHP(), 1000 - 30 * 1, 1e-3);
    // The major share of 0.25 leaves 30 * 0.25 = 7.5 damage for the enemy, against 30 for the
    // player.
    EXPECT_NEAR(enemy->actualHP(), 1000 - 30 * 0.25f, 1e-3);
    EXPECT_TRUE(zombie->dieParams.explode) << "its death throws every piece off";
    // The second blast adds to the first: the player goes from 970 to 960, the enemy from 992.5 to
    // 952.5.
    blasts.Explode(*zombie, *explosive, nullptr, false, Vector3(0, 1, 0));
    Frames(2);
    EXPECT_NEAR(player->actualHP(), 1000 - 30 - 40 * 0.25f, 1e-3) << "shot down, the shares swap";
    EXPECT_NEAR(enemy->actualHP(), 1000 - 30 * 0.25f - 40, 1e-3);
}

TEST_F(FlyersTest, TuningTextsReachTheFlyersSetupsAndEachLifesCopy) {
    auto boss = New<JetPackerBossBehaviour>();
    boss->OverrideSetup(R"({"projectileHP": 20, "shootSlowDown": 3, "minAttackTime": 2})");
    // The values are read from a clone because a life runs on a copy; an override that stayed
    // behind in the original would have no effect.
    auto copy = Engine::CloneRecord(boss);
    auto& setup = copy->bossSetup();
    EXPECT_FLOAT_EQ(setup.projectileHP, 20);
    EXPECT_FLOAT_EQ(setup.shootSlowDown, 3);
    EXPECT_FLOAT_EQ(setup.minAttackTime, 2) << "the jet packer's own fields are the boss's too";
    // The text doesn't name this field or the next, so both must keep their defaults.
    EXPECT_FLOAT_EQ(setup.maxAttackTime, 7);
    EXPECT_FLOAT_EQ(setup.strafeProb, 0.15f);

    auto head = New<TheHeadBehaviour>();
    head->OverrideSetup(R"({"primaryDamage": 30, "minorDamage": 1})");
    auto headCopy = Engine::CloneRecord(head);
    EXPECT_FLOAT_EQ(headCopy->setup().primaryDamage, 30);
    EXPECT_FLOAT_EQ(headCopy->setup().minorDamage, 1);
    EXPECT_FLOAT_EQ(headCopy->setup().maxExplodeTime, 2);

    auto spider = New<ZombieSpiderBehaviour>();
    spider->OverrideSetup(R"({"stunTime": 2, "disableJump": true})");
    auto spiderCopy = Engine::CloneRecord(spider);
    EXPECT_FLOAT_EQ(spiderCopy->setup().stunTime, 2);
    EXPECT_TRUE(spiderCopy->setup().disableJump);
    EXPECT_FLOAT_EQ(spiderCopy->setup().minimumJumpDist, 6) << "a leap starts below 6 m and above 4 m";
    EXPECT_FLOAT_EQ(spiderCopy->setup().maximumJumpDist, 4);
}

}  // namespace
}  // namespace MissionTests
