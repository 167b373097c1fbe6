/*
 * Flies missiles through a small physics scene and checks where they go off, whom they hurt and
 * when they give up. The fixture supplies one missile with its blast component, a setup and an
 * empty weapon; a test fires it, steps frames and then reads the completion counter, the enemies'
 * health or the missile's target point. The slope and heading rules are tested as plain functions
 * without a scene, and one test lets a launcher take its missile from a pool instead of using the
 * fixture's own.
 */
#include "../enemies/EnemyFixture.h"
#include "framework/core/pools/BasicObjectPool.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/EmptyWeapon.h"
#include "game/mission/weapons/SimpleMissileWeapon.h"
#include "game/mission/weapons/ammo/Missile.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace MissionTests {
namespace {

using Kelvo::Missile;
using Kelvo::MissileSetup;

/// Flat ground, a missile on its own (no pool) and an enemy body to aim at.
class MissileTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The box is one metre high and centred at -0.5, so its top face lies at y = 0.
        auto ground = Make("Ground", {0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({200, 1, 200});
        auto object = Make("Missile");
        object->AddComponent<Kelvo::DamageExplosion>();
        missile = object->AddComponent<Missile>();
        // Counting the event rather than setting a flag lets a test catch a flight that completes
        // twice.
        missile->completed.Add(this, [this](Missile*) { ++completions; });
        setup = New<MissileSetup>();
        setup->damage = 50;
        setup->speedModifier = 2;
        setup->castObjectsLayerMask = 0x40000000;
        weapon = New<Kelvo::EmptyWeapon>(Ref<IGameEntity>());
    }
    // Returns the body's health object, which is what tests aim at, move and damage. The bodies
    // start with 100 health, the figure that untouched enemies are checked against.
    Ref<DestroyableObject> Enemy(const char* name, Vector3 at) {
        auto body = MakeBody(name, at);
        body.health->AddComponent<TestEntity>();
        return body.health;
    }

    Ref<Missile> missile;
    Ref<MissileSetup> setup;
    Ref<Kelvo::EmptyWeapon> weapon;
    int completions = 0;
};

TEST(MissileFlightTest, TheClimbFlattensWhileTheWayAheadIsBlockedAndTheHeadingLevelsOut) {
    struct Case {
        int blockedTests;
        float slope;
        int raysCast;
    };
    // The slope starts at 0.5 and is halved for each blocked ray, but never drops below 0.1: three
    // blocked rays would give 0.0625 and yield 0.1 instead. With the way always blocked, the
    // search still ends after seven rays.
    for (Case c : {Case{0, 0.5f, 1}, Case{1, 0.25f, 2}, Case{2, 0.125f, 3}, Case{3, 0.1f, 4}, Case{99, 0.1f, 7}}) {
        int cast = 0;
        // The probe answers "blocked" for the first blockedTests calls and "free" from then on, so
        // the call count is also the number of rays cast.
        const float slope = Missile::ClimbSlope([&](float) { return ++cast <= c.blockedTests; });
        EXPECT_FLOAT_EQ(slope, c.slope) << c.blockedTests;
        EXPECT_EQ(cast, c.raysCast) << "at most seven rays";
    }
    const Vector3 ahead(0, 0, 1);
    EXPECT_NEAR(Missile::Heading(ahead, 0, 0.5f).y, 0.5f, 1e-5f) << "at launch";
    // The three heights fit a cosine over a quarter turn: half way, 0.5 * cos(45 degrees) is
    // 0.35355, where a straight line would give 0.25.
    EXPECT_NEAR(Missile::Heading(ahead, 0.5f, 0.5f).y, 0.35355f, 1e-4f) << "half way";
    EXPECT_NEAR(Missile::Heading(ahead, 1, 0.5f).y, 0, 1e-5f) << "over the target";
    EXPECT_FLOAT_EQ(MissileSetup().missileSpeed(), 10);
}

TEST_F(MissileTest, AMissileFiredAtAPointGoesOffThereOnceAndHurtsWhatStandsInItsBlast) {
    auto near = Enemy("Near", {0, 0, 12});
    auto far = Enemy("Far", {10, 0, 12});
    // The aim point shares its x and z with the near enemy, while the far one stands ten metres to
    // the side and must keep its full health.
    missile->Fire(weapon, {0, 1.5f, 0}, {0, 0.5f, 12}, setup);
    EXPECT_GT(missile->flySlopeFactor(), 0.49f) << "nothing blocks the climb";
    Frames(60);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(missile->toBeFreed());
    EXPECT_LT(near->actualHP(), 100) << "the blast reached the body beside the aim point";
    EXPECT_FLOAT_EQ(far->actualHP(), 100);
    EXPECT_NEAR(missile->transform().position().z, 12, 1.5f);
    Frames(200);
    EXPECT_EQ(completions, 1) << "completed is raised once a flight";
}

TEST_F(MissileTest, AMissileWeaponSendsAMissileOfThePoolAfterItsTargetWithItsOwnDamageAndBonus) {
    auto poolsObject = Make("Pools");
    // The pool object stays inactive until its list is set and Init has run; only then is it
    // switched on, before the launcher that draws from it is constructed.
    poolsObject->SetActive(false);
    auto pools = poolsObject->AddComponent<Kelvo::KelvoPool>();
    // The fixture's missile serves here as the pool's template. Its completion handler stays
    // attached, which is how the last checks can tell whether the template itself flew.
    missile->gameObject().SetActive(false);
    auto unnamed = New<Tarnwick::Core::BasicObjectPool>(missile.As<Engine::Component>());
    Set(*pools, "pools", std::vector<Ref<Tarnwick::Core::BasicObjectPool>>{unnamed});
    Kelvo::KelvoPool::Init();
    poolsObject->SetActive(true);
    auto launcher = Make("Launcher", {0, 1.5f, 0})->AddComponent<Kelvo::SimpleMissileWeapon>();
    launcher->Construct(pools, nullptr, nullptr);
    launcher->missileSetup()->missileDamage = 30;
    launcher->missileSetup()->castObjectsLayerMask = 0x40000000;
    launcher->Initialize();
    auto target = Enemy("Target", {0, 0, 12});
    launcher->isAimedMissile = true;
    launcher->aimedTarget = target;
    // The second argument is the damage bonus: 30 * (1 + 0.5) = 45, which leaves 55 of the
    // target's 100 health. The setup's own 50 damage from the fixture plays no part.
    ASSERT_TRUE(launcher->TryFire(target->GetCenterPosition(), 0.5f));
    EXPECT_EQ(launcher->remainingAmmo(), launcher->missileSetup()->capacity() - 1);
    Frames(120);
    EXPECT_FLOAT_EQ(target->actualHP(), 55) << "one missile, of the weapon's damage raised by half";
    EXPECT_EQ(completions, 0) << "the pool's own copy flew, not the template";
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MissileTest, AHomingTargetThatDiesIsLetGoAndTheMissileFliesOnToItsLastPoint) {
    auto target = Enemy("Target", {0, 0, 16});
    missile->FireAimed(weapon, {0, 1.5f, 0}, target, setup);
    Frames(10);
    target->transform().SetPosition({6, 0, 16});
    Frames(2);
    const Vector3 seen = missile->targetPosition();
    EXPECT_NEAR(seen.x, 6, 0.01f) << "it follows a living target";
    target->DoDamage(Hit(1000));
    // The dead body is moved far to the other side, so a missile still following it would show x
    // near -20 instead of 6.
    target->transform().SetPosition({-20, 0, 16});
    Frames(3);
    EXPECT_NEAR(missile->targetPosition().x, 6, 0.01f) << "a dead target no longer leads it";
}

TEST_F(MissileTest, AHomingTargetThatComesBackFromItsPoolAsAnotherEnemyIsNotFollowed) {
    auto target = Enemy("Target", {0, 0, 30});
    missile->FireAimed(weapon, {0, 1.5f, 0}, target, setup);
    Frames(2);
    // Killed and rented again between two physics steps: alive and valid, but in another life.
    target->DoDamage(Hit(1000));
    // The refill makes the same object alive again, so looking only at whether the target is valid
    // or alive would not reveal the change. The missile must keep x = 0, the place it saw in the
    // target's earlier life.
    target->Refill(1);
    target->transform().SetPosition({-15, 0, 30});
    Frames(3);
    EXPECT_TRUE(target->isValid());
    EXPECT_NEAR(missile->targetPosition().x, 0, 0.01f);
}

TEST_F(MissileTest, AMissileThatMeetsNothingFreesItselfAfterTenSecondsWithoutABlast) {
    // This body stands near the launch point as a witness: its health would show a blast set off
    // there.
    auto body = Enemy("Aside", {0, 0, -5});
    // Straight up into an empty sky.
    missile->MissileFireToLocation(weapon, {0, 2, 0}, {0, 500, 0}, setup);
    // The rotation is set after firing so that the flight starts straight up. The second vector
    // replaces the usual up direction, which would be parallel to the heading and leave the roll
    // undefined.
    missile->transform().SetRotation(Engine::Quaternions::LookRotation({0, 1, 0}, {0, 0, 1}));
    // At 30 frames a second, the two waits look at the flight after 9 and after 11 seconds, one on
    // each side of the ten-second limit.
    Frames(30 * 9);
    EXPECT_EQ(completions, 0);
    Frames(30 * 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(body->actualHP(), 100);
}

TEST_F(MissileTest, CollidersTaggedToLetMissilesThroughAndTriggersDoNotSetItOff) {
    auto glass = Make("Canopy", {0, 1.5f, 5});
    glass->SetTag("IgnoreMissiles");
    glass->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 0.2f});
    auto filtered = Make("Filtered", {0, 1.5f, 8});
    filtered->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 0.2f});
    auto wall = Make("Wall", {0, 1.5f, 11});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 0.2f});
    // Only the wall is accepted by the filter. It is 0.2 m thick and centred at z = 11, so its
    // near face, where the missile should end, lies at 10.9.
    missile->triggerFilter = [](const Engine::Collider& collider) { return collider.gameObject().name() == "Wall"; };
    missile->MissileFireToLocation(weapon, {0, 1.5f, 0}, {0, 1.5f, 20}, setup);
    missile->transform().SetRotation(Engine::Quaternions::LookRotation({0, 0, 1}));
    setup->speedModifier = 1;
    Frames(60);
    ASSERT_EQ(completions, 1);
    EXPECT_NEAR(missile->transform().position().z, 10.9f, 0.2f) << "through the canopy and the filtered pane";
    // The filter has to be cleared when a flight ends, or the next flight of the same missile
    // would inherit it.
    EXPECT_FALSE(missile->triggerFilter) << "the filter goes with the flight";
}

}  // namespace
}  // namespace MissionTests
