/*
 * Fires bullets at bodies and scenery in a small scene and reads the outcome from the health
 * events gathered in `heard`. A test makes a setup and a bullet, puts Watch on a body's health,
 * fires, and then steps the clock with Frames, because a distant hit is dealt only after its
 * flight time. The last two tests need no scene: one bounds the random spread, the other drives a
 * weapon state machine through wanted, forced and disabled switches.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../enemies/EnemyFixture.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/ammo/Bullet.h"
#include "game/mission/weapons/states/WeaponState.h"
#include "game/mission/weapons/states/WeaponStateMachine.h"

namespace MissionTests {

class BulletTest : public EnemyTest {
protected:
    Ref<BulletSetup> Shot(bool penetrate, float damage = 10) {
        auto setup = New<BulletSetup>();
        setup->damage = damage;
        setup->bulletSpeed = 80;
        setup->penetrate = penetrate;
        // All bits are set, so the mask leaves out no layer and the bodies need no layer of their
        // own.
        setup->castObjectsLayerMask = -1;
        return setup;
    }

    Ref<Bullet> MakeBullet() { return Make("Bullet")->AddComponent<Bullet>(); }
};

TEST_F(BulletTest, AFarBodyTakesTheDamageWhenTheBulletArrivesANearOneAtOnce) {
    auto far = MakeBody("Far", {3, 0, 40});
    auto nearBody = MakeBody("Near", {0, 0, 1.5f});
    Watch(*far.health);
    MakeBullet()->Fire({}, {3, 1, 0}, {3, 1, 40}, Shot(false));
    EXPECT_TRUE(heard.empty()) << "the bullet is still on its way";
    // Twelve frames at 30 a second make 0.4 s, short of the 37.8 / 80 = 0.47 s that the flight
    // takes.
    Frames(12);
    EXPECT_TRUE(heard.empty());
    Frames(4);  // 0.53 s: the torso's front at 39.8 m is reached after (39.8 - 2) / 80 s
    EXPECT_EQ(heard, std::vector<std::string>{"hit 10"});

    heard.clear();
    Watch(*nearBody.health);
    MakeBullet()->Fire({}, {0, 1, 0}, {0, 1, 10}, Shot(false));
    EXPECT_EQ(heard, std::vector<std::string>{"hit 10"}) << "within 2 m the hit lands inside the shot";
}

TEST_F(BulletTest, EachBodyIsHitOnceAndUpgradedAtMostOnceToAHeadshot) {
    // With penetration the bullet crosses both parts, yet one event of 15 is expected and not 10
    // and 15, whichever part comes first. Without it the torso stops the bullet and the plain 10
    // stands.
    struct Case {
        const char* name;
        Vector3 from, to;
        bool penetrate;
        std::string expected;
    };
    // Straight up through the torso then the head, or straight down through the head then the torso.
    for (const Case& c : {Case{"body then head", {0, -3, 0}, {0, 5, 0}, true, "hit 15"},
                          Case{"head then body", {0, 5, 0}, {0, -3, 0}, true, "hit 15"},
                          Case{"body alone", {0, -3, 0}, {0, 5, 0}, false, "hit 10"}}) {
        auto body = MakeBody(c.name);
        heard.clear();
        Watch(*body.health);
        MakeBullet()->Fire({}, c.from, c.to, Shot(c.penetrate));
        Frames(4);
        EXPECT_EQ(heard, std::vector<std::string>{c.expected}) << c.name;
        // The next case builds its body in the same place, so this one must be gone before another
        // bullet flies through.
        Engine::DestroyImmediate(body.health->gameObject());
    }
}

TEST_F(BulletTest, ScenerySetsTheFlightAndNothingHitFliesTheFullRange) {
    auto wall = Make("Wall", {0, 1, 20});
    // The box is 1 m deep around z = 20, so its near face lies at 19.5 m, the distance the flight
    // time is worked out from.
    wall->AddComponent<Engine::BoxCollider>()->SetSize({4, 4, 1});
    auto bullet = MakeBullet();
    // The second point is only a metre away, yet the flight goes on to the wall: the two points
    // give a direction, not an end.
    bullet->Fire({}, {0, 1, 0}, {0, 1, 1}, Shot(true));
    EXPECT_NEAR(bullet->lifetime(), 19.5f / 80, 1e-3);
    EXPECT_NEAR(bullet->timeToImpact(), 19.5f / 80, 1e-3);
    // Fired again, the same bullet must drop the wall's time. Backwards it meets nothing, so it
    // flies 500 m, or 6.25 s.
    bullet->Fire({}, {0, 1, 0}, {0, 1, -1}, Shot(true));
    EXPECT_NEAR(bullet->timeToImpact(), 500.0f / 80, 1e-3);
}

TEST_F(BulletTest, FireAndKillEndsAtTheFirstImmortalBody) {
    auto first = MakeBody("First", {0, 0, 5});
    auto guard = MakeBody("Guard", {0, 0, 10});
    auto behind = MakeBody("Behind", {0, 0, 15});
    for (auto* body : {&first, &guard, &behind}) body->torso->gameObject().SetLayer(30);
    guard.health->isImmortal(true);
    MakeBullet()->FireAndKill({0, 1, 0}, {0, 1, 1});
    Frames(10);
    EXPECT_FALSE(first.health->isAlive());
    EXPECT_TRUE(guard.health->isAlive());
    EXPECT_TRUE(behind.health->isAlive()) << "nothing behind an immortal body is hurt";
}

TEST(BulletSpread, AccuracyAndAngleBoundTheSpread) {
    const Vector3 aim(0, 0, 10);
    EXPECT_EQ(BulletWeaponBase::Spread(aim, 1, 8), aim) << "full accuracy";
    EXPECT_EQ(BulletWeaponBase::Spread(aim, 0.2f, 0), aim) << "no angle";
    // The draws are random, so a rare infinite or undefined value would show only over many
    // rounds. The accuracy of -3 checks that a negative one still gives a finite direction.
    for (int i = 0; i < 2000; ++i) {
        const float draw = BulletWeaponBase::NormalDraw(1);
        ASSERT_TRUE(std::isfinite(draw)) << "a draw is always a number";
        const Vector3 shot = BulletWeaponBase::Spread(aim, -3, 8);
        ASSERT_TRUE(std::isfinite(shot.x) && std::isfinite(shot.y));
    }
}

TEST(WeaponStateMachine, ASwitchWaitsForTheCurrentStatesTimeAndRepeatsChangeNothing) {
    auto walk = New<WeaponState>();
    auto aim = New<WeaponState>();
    auto shoot = New<WeaponState>();
    walk->timeToSwitch = 0.4f;
    // An entry in the table goes before the state's general 0.4 s, but only for a switch towards
    // that one state.
    walk->timeToSwitchTable[shoot.get()] = 0.1f;
    WeaponStateMachine machine({}, {});
    int changes = 0;
    machine.StateChanged.Add(&changes, [&] { ++changes; });
    machine.ForceSwitch(walk);
    EXPECT_EQ(machine.actualState(), walk);
    EXPECT_EQ(changes, 2) << "a forced switch tells twice";

    EXPECT_TRUE(machine.Switch(aim));
    EXPECT_FLOAT_EQ(machine.timeToSwitch(), 0.4f);
    EXPECT_FALSE(machine.Switch(aim)) << "already wanted";
    // A new wish replaces the pending one before its time is over, and the wait becomes that of
    // the new target.
    EXPECT_TRUE(machine.Switch(shoot));
    EXPECT_FLOAT_EQ(machine.timeToSwitch(), 0.1f) << "the table's time towards that state";
    // False does not mean that nothing happened: asking for the state already held drops the wish
    // for `shoot`.
    EXPECT_FALSE(machine.Switch(walk)) << "the actual state clears the pending switch";
    EXPECT_EQ(machine.wantedState(), nullptr);
    // From here on even a forced switch is ignored, so the machine stays in `walk`.
    machine.Disable();
    EXPECT_FALSE(machine.Switch(aim));
    machine.ForceSwitch(aim);
    EXPECT_EQ(machine.actualState(), walk);
}

}  // namespace MissionTests
