/*
 * Throws, holds, shoots down and breaks grenades of several kinds and checks where and how often
 * they go off and what the blast leaves behind. The fixtures wire a grenade by hand: its object
 * stays inactive until the explosion and other fields are set, then it is enabled, told that it
 * was rented, and held or fired. A setup passed to Fire carries the angle, damage and health of
 * that throw, while a grenade that is only held uses what its explosion component has. Flights are
 * stepped frame by frame at 30 a second until isExploded turns true. Damage is read as the health
 * a victim beside the blast has lost.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../enemies/EnemyFixture.h"
#include "engine/world/physics/Collider.h"
#include "engine/world/physics/ColliderShapes.h"
#include "engine/world/physics/Rigidbody.h"
#include "game/mission/enemies/EntityRoles.h"
#include "game/mission/enemies/hazards/FireController.h"
#include "game/mission/weapons/EmptyWeapon.h"
#include "game/mission/weapons/ammo/GrenadeSettings.h"
#include "game/mission/weapons/ammo/Grenades.h"
#include "game/mission/weapons/ammo/StunGrenade.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"
#include "game/mission/weapons/explosions/StunExplosion.h"

namespace MissionTests {
namespace {

TEST(GrenadeThrowTest, TheAngleGivesTheSpeedAndTheArcsHeight) {
    auto setup = New<ExplosiveGrenadeSetup>();
    setup->throwAngle = 45;
    const auto [speed, distance] = GrenadeUtility::CalculateThrow({0, 0, 0}, {0, 0, 10}, *setup);
    // The speed is the root of gravity times distance over the sine of twice the angle. At 45
    // degrees that sine is 1, which leaves the root of 9.81 * 10, about 9.9 m/s.
    EXPECT_NEAR(speed, std::sqrt(98.1f), 1e-3f);
    EXPECT_FLOAT_EQ(distance, 10);
    setup->calculateThrowSpeedByThrowAngle = false;
    setup->throwSpeed = 7;
    EXPECT_FLOAT_EQ(GrenadeUtility::CalculateThrow({0, 0, 0}, {0, 0, 10}, *setup).first, 7) << "the setup's own speed";
    // The 0.25 is the square of the sine of 30 degrees, so a speed of 10 gives an arc 2.55 m high.
    EXPECT_NEAR(Grenade::CurveHeight(10, 30), 0.25f * 100 / 9.81f, 1e-3f);
}

TEST(GrenadeSettingsTest, EachSideHasItsOwnFactor) {
    auto settings = New<GrenadeSettings>();
    settings->allySpeedScaleSettings.speedScalingMultiplier = 1.5f;
    settings->enemySpeedScaleSettings.speedScalingMultiplier = 0.7f;
    EXPECT_FLOAT_EQ(settings->GetSpeedScaleForFaction(GameFaction::Allies), 1.5f);
    EXPECT_FLOAT_EQ(settings->GetSpeedScaleForFaction(GameFaction::Enemies), 0.7f);
    // A side without settings gets the neutral factor 1, so its throws keep their speed.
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
        // The settings must be handed over before Fire, since the thrower's side decides which
        // speed factor applies to the flight.
        grenade->Construct({}, {}, {settings});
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
    // For 12 m at 30 degrees this is about 11.7 m/s, so a frame covers some 0.39 m.
    const float speed = GrenadeUtility::CalculateThrow({0, 1, 0}, target, *thirty).first;
    auto normal = Throw();
    Frames(1);
    const Vector3 after = normal->transform().position();
    EXPECT_NEAR(after.z, speed / 30, 1e-3f) << "a frame's way at the throw's speed";
    // The height is the sine arc's over the planar way gone.
    EXPECT_NEAR(after.y - 1, std::sin(after.z / 12 * 3.14159265f) * Grenade::CurveHeight(speed, 30), 1e-3f);
    // The factor acts on the way gone per frame and not on the arc's shape: a slowed grenade
    // passes the same points later, so it still lands on its aim.
    auto slowed = Throw(0.7f);
    Frames(1);
    EXPECT_NEAR(slowed->transform().position().z, 0.7f * after.z, 1e-3f) << "70 % of the way of a frame";
}

TEST_F(GrenadeFlightTest, ItGoesOffAtAWallInItsWayAndGoesBackHiddenLater) {
    auto wall = Make("Wall", {0, 1, 6});
    // The wall is 0.2 m thick around z = 6, which puts its near face at 5.9 m.
    wall->AddComponent<Engine::BoxCollider>()->SetSize({4, 8, 0.2f});
    auto grenade = Throw();
    // The limit of 60 frames is 2 s, about twice the flight to the aim point, so a grenade that
    // never goes off fails the test instead of hanging it.
    for (int i = 0; i < 60 && !grenade->isExploded(); ++i) Frames(1);
    ASSERT_TRUE(grenade->isExploded());
    EXPECT_LE(grenade->transform().position().z, 5.9f) << "stopped at the wall";
    // The delay is in seconds, so it is turned into frames, with two more to be past the end of
    // it.
    Frames(static_cast<int>(Grenade::kReturnDelay * 30) + 2);
    EXPECT_FALSE(grenade->gameObject().activeSelf()) << "back, with no pool, switched off";
}

TEST_F(GrenadeFlightTest, OneThatMeetsNothingFallsPastItsAimToTheGround) {
    auto ground = Make("Ground", {0, -0.5f, 10});
    // A slab 1 m thick centred at -0.5 has its top at y = 0, a metre below the aim point. The
    // grenade must therefore keep falling after its arc is done.
    ground->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
    auto grenade = Throw();
    for (int i = 0; i < 120 && !grenade->isExploded(); ++i) Frames(1);
    ASSERT_TRUE(grenade->isExploded());
    EXPECT_GE(grenade->transform().position().z, 11.5f) << "at or past the aim point";
    EXPECT_NEAR(grenade->transform().position().y, 0, 0.02f) << "on the ground, a metre below the aim";
}

/// Grenades held up in a hand, shot down and aimed: a victim stands beside where they go off.
class GrenadeHoldTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        victim = MakeBody("Victim", {1, 0, 0});
        holder = MakeBody("Holder", {0, 0, -1}).health;
        // The entity sits on the same object as the holder's health, so killing `holder` is the
        // death of the entity that holds or throws the grenade.
        thrower = holder->gameObject().AddComponent<TestEntity>();
        hand = Make("Hand", {0, 1.5f, 0});
    }

    // Blast has to be the explosion that suits the grenade type, as the stun tests do with
    // StunExplosion. With `withBody` the grenade also gets a collider, a part and health, so that
    // it can be shot.
    template <class T, class Blast = DamageExplosion>
    Ref<T> MakeGrenade(const char* name, bool withBody) {
        auto object = Make(name, {0, 1.5f, 0});
        // As a template's instance, it is wired before it is enabled.
        object->SetActive(false);
        auto grenade = object->template AddComponent<T>();
        auto explosion = object->template AddComponent<Blast>();
        Set(*grenade, "explosive", Ref<Explosion>(explosion));
        if (withBody) {
            object->AddComponent<Engine::SphereCollider>()->SetRadius(0.15f);
            auto part = object->AddComponent<DestroyablePart>();
            auto body = object->AddComponent<DestroyableObject>();
            body->SetParts({part});
            Set(*grenade, "destroyableObject", body);
        }
        object->SetActive(true);
        // No pool is used here, so the call a pool makes on renting is made by hand. It comes
        // after the object is enabled and before any hold or throw.
        grenade->OnRented();
        return grenade;
    }
    template <class T>
    static Ref<T> Setup(float damage) {
        auto setup = New<T>();
        setup->damage = damage;
        setup->explosionRadius = 3;
        return setup;
    }
    Ref<EmptyWeapon> Weapon() { return New<EmptyWeapon>(Ref<IGameEntity>(thrower.get())); }
    // Bodies start with 100 health, so this is the damage taken so far.
    float VictimLost() const { return 100 - victim.health->actualHP(); }

    Body victim;
    Ref<DestroyableObject> holder;
    Ref<TestEntity> thrower;
    Ref<Engine::GameObject> hand;
};

TEST_F(GrenadeHoldTest, AHeldGrenadeFollowsTheHandAndGoesOffThereOnceWhenTheHolderDies) {
    auto grenade = MakeGrenade<ExplosiveGrenade>("Grenade", false);
    // This grenade is never fired, so no setup brings any damage; the explosion's own value is
    // what counts.
    grenade->GetComponent<DamageExplosion>()->damage = 30;
    grenade->HoldBy(Ref<IGameEntity>(thrower.get()), Ref<Engine::Transform>(&hand->transform()));
    hand->transform().SetPosition({0.5f, 1.2f, 0});
    Frames(1);
    EXPECT_TRUE(grenade->isHeld());
    EXPECT_NEAR(glm::distance(grenade->transform().position(), Vector3(0.5f, 1.2f, 0)), 0, 1e-4f) << "in the hand";
    holder->DoDamage(Hit(1000));
    EXPECT_TRUE(grenade->isExploded()) << "a dead hand lets go of the pin";
    EXPECT_FALSE(grenade->isHeld());
    const float lost = VictimLost();
    EXPECT_GT(lost, 0) << "the blast where the hand was";
    // Another 40 frames, over a second, would let a second blast show up in the victim's health.
    Frames(40);
    EXPECT_FLOAT_EQ(VictimLost(), lost) << "once";
}

TEST_F(GrenadeHoldTest, AThrownGrenadeNoLongerFollowsTheHandNorMindsTheHoldersDeath) {
    auto grenade = MakeGrenade<StunGrenade, StunExplosion>("Stun", true);
    grenade->HoldBy(Ref<IGameEntity>(thrower.get()), Ref<Engine::Transform>(&hand->transform()));
    auto setup = Setup<StunGrenadeSetup>(20);
    setup->throwAngle = 30;
    grenade->Fire(Weapon(), hand->transform().position(), {0, 0, 12}, setup);
    EXPECT_FALSE(grenade->isHeld());
    // The hand goes the other way, to x = -3, so a grenade still tied to it would be pulled off
    // its arc.
    hand->transform().SetPosition({-3, 1.5f, 0});
    Frames(2);
    EXPECT_GT(grenade->transform().position().z, 0.1f) << "on its arc, away from the hand";
    holder->DoDamage(Hit(1000));
    EXPECT_FALSE(grenade->isExploded());
}

TEST_F(GrenadeHoldTest, AStunGrenadeShotDownGoesOffWhereItIsOnceAndItsBodyStaysDead) {
    auto grenade = MakeGrenade<StunGrenade, StunExplosion>("Stun", true);
    auto setup = Setup<StunGrenadeSetup>(20);
    setup->throwAngle = 30;
    setup->health = 50;
    grenade->Fire(Weapon(), {0, 1.5f, 0}, {0, 0, 12}, setup);
    Frames(1);
    auto body = grenade->destroyableObject();
    EXPECT_FLOAT_EQ(body->maxHP(), 50) << "the setup's health";
    // The place is noted before the damage, because the blast comes inside DoDamage and the
    // grenade must not move from there.
    const Vector3 where = grenade->transform().position();
    // The 60 is more than the 50 health from the setup, so one hit kills the body and sets off the
    // blast.
    body->DoDamage(Hit(60));
    EXPECT_TRUE(grenade->isExploded());
    EXPECT_FALSE(body->isAlive());
    const float lost = VictimLost();
    EXPECT_FLOAT_EQ(lost, 20) << "the setup's flat damage, to the victim a metre beside the shot";
    Frames(10);
    EXPECT_FLOAT_EQ(VictimLost(), lost) << "its own death after the blast sets off nothing more";
    EXPECT_NEAR(glm::distance(grenade->transform().position(), where), 0, 1e-4f) << "it stops where it was hit";
    // Back from the pool, its body is whole again, so that it can be shot in a hand once more.
    grenade->OnRented();
    EXPECT_TRUE(body->isAlive());
}

TEST_F(GrenadeHoldTest, AnAimedGrenadeReachesItsPointAfterTheSetTime) {
    auto grenade = MakeGrenade<StunTargetedGrenade, StunExplosion>("Aimed", true);
    auto setup = Setup<StunTargetedGrenadeSetup>(20);
    setup->grenadeGravity = -9;
    setup->timeToReachTarget = 1;
    const Vector3 from = grenade->transform().position();
    const Vector3 to{1, 0.5f, 8};
    grenade->Fire(Weapon(), from, to, setup);
    // The upward speed is the height to gain over the time, less half the gravity times the time:
    // (0.5 - 1.5) / 1 + 4.5 = 3.5 m/s. Along z there is no gravity, so it is 8 m in 1 s.
    EXPECT_NEAR(grenade->velocity().y, (to.y - from.y) + 4.5f, 1e-4f);
    EXPECT_NEAR(grenade->velocity().z, 8, 1e-4f);
    int frames = 0;
    while (!grenade->isExploded() && frames < 60) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(grenade->isExploded());
    // The tolerance of 0.15 s is about four frames, room for contact a little before or after the
    // exact second.
    EXPECT_NEAR(frames / 30.f, 1.f, 0.15f) << "about a second of flight";
}

/// A combatant that a stun holds: it only counts the stuns it gets.
class StunnableEntity : public TestEntity, public IStunnable {
public:
    static void Describe(Engine::Type<StunnableEntity>& type) {
        type.Name("MissionTests::StunnableEntity").Base<TestEntity>();
    }
    void ApplyStun(float duration) override { stuns.push_back(duration); }
    // Nothing wears off here: one stun leaves the entity stunned for good, which is enough for
    // counting.
    bool isStunned() const override { return !stuns.empty(); }
    float remainingStunTime() const override { return 0; }
    std::vector<float> stuns;
};
KELVO_REGISTER(StunnableEntity);

TEST_F(EnemyTest, AStunBlastStunsWhatCanBeStunnedAndDealsItsFlatDamageWhateverTheDistance) {
    // The damage chooses the outcome: 15 is dealt whole, 0 costs no health but still reports a
    // change, and -1 leaves the health untouched. In all three cases the stun is applied.
    struct Case {
        float damage;
        float lost;
        int hits;
    };
    float apart = 0;
    for (const Case c : {Case{15, 15, 1}, Case{0, 0, 1}, Case{-1, 0, 0}}) {
        // The cases stand 20 m apart while a blast reaches 2 m, so none can touch the bodies of
        // earlier cases.
        apart += 20;
        auto root = Make("Stunnable", {1.8f, 0, apart});
        auto entity = root->AddComponent<StunnableEntity>();
        auto torsoObject = Engine::GameObject::Create("Torso", &root->transform());
        torsoObject->transform().SetLocalPosition({0, 1, 0});
        torsoObject->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 1, 0.4f});
        auto torso = torsoObject->AddComponent<DestroyablePart>();
        auto health = root->AddComponent<DestroyableObject>();
        health->SetParts({torso});
        health->Refill(1);
        int hits = 0;
        // The health alone cannot tell a hit of 0 from no hit, so the change events are counted as
        // well.
        health->HealthChanged.Add(root.get(), [&](auto&&...) { ++hits; });
        auto blast = Make("Blast", {0, 1, apart})->AddComponent<StunExplosion>();
        blast->explosionRadius = 2;
        blast->stunDuration = 2.5f;
        blast->damage = c.damage;
        blast->Explode(Ref<IGameEntity>(), ElementType::None, DamageInfo::Explosive);
        ASSERT_EQ(entity->stuns.size(), 1u) << c.damage;
        EXPECT_FLOAT_EQ(entity->stuns[0], 2.5f);
        EXPECT_FLOAT_EQ(100 - health->actualHP(), c.lost) << "at the edge of its reach, no band lessens it";
        EXPECT_EQ(hits, c.hits) << "a zero stun still strikes, a negative one only stuns";
    }
}

/// A fire bomb with its own patch parked under it, thrown from a metre up over a ground slab.
class MolotovTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        object = Make("Molotov", {0, 1, 0});
        object->SetActive(false);
        molotov = object->AddComponent<Molotov>();
        Set(*molotov, "explosive", Ref<Explosion>(object->AddComponent<DamageExplosion>()));
        fireObject = Make("Fire");
        // Without keeping its world pose the fire takes its local one under the bottle, so it
        // travels with it and lies where the bottle breaks.
        fireObject->transform().SetParent(&object->transform(), false);
        fire = fireObject->AddComponent<MolotovFireController>();
        Set(*molotov, "fire", fire);
        setup->throwAngle = 30;
        // 30 s is meant to outlast the bottle's return, so that the fire can be seen burning on
        // without it.
        setup->fireDuration = 30;
        setup->fireRadius = 1;
        auto ground = Make("Ground", {0, -0.5f, 10});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
        weapon = New<EmptyWeapon>(Ref<IGameEntity>(Make("Thrower")->AddComponent<TestEntity>().get()));
    }

    // The order matters on a second throw: the returned bottle is switched off, so it is enabled
    // first, then rented, which takes the old fire back, and only then fired.
    void Throw(Vector3 to) {
        object->SetActive(true);
        molotov->OnRented();
        molotov->Fire(weapon, {0, 1, 0}, to, setup);
    }

    void UntilItBreaks() {
        for (int i = 0; i < 120 && !molotov->isExploded(); ++i) Frames(1);
        // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
        ASSERT_TRUE(molotov->isExploded());
    }

    Ref<Engine::GameObject> object, fireObject;
    Ref<Molotov> molotov;
    Ref<MolotovFireController> fire;
    Ref<MolotovGrenadeSetup> setup = New<MolotovGrenadeSetup>();
    Ref<EmptyWeapon> weapon;
};

TEST_F(MolotovTest, ItLeavesItsOwnFireWhichItTakesBackOutWhenThrownAgain) {
    Throw({0, 0, 8});
    EXPECT_FALSE(fireObject->activeSelf()) << "parked under the bottle while it flies";
    UntilItBreaks();
    EXPECT_TRUE(fire->burning());
    EXPECT_FALSE(fire->transform().parent()) << "left in the scene where the bottle broke";
    EXPECT_NEAR(fire->transform().position().z, molotov->transform().position().z, 0.1f) << "where it broke";
    // After this wait the bottle is inactive. The fire would be switched off with it, were it
    // still its child.
    Frames(static_cast<int>(Grenade::kReturnDelay * 30) + 2);
    EXPECT_FALSE(object->activeSelf()) << "the bottle is back";
    EXPECT_TRUE(fire->burning() && fireObject->activeSelf()) << "its fire burns on";
    Throw({0, 0, 8});
    EXPECT_EQ(fire->transform().parent(), &object->transform()) << "taken back under the bottle";
    EXPECT_FALSE(fireObject->activeSelf()) << "and put out";
}

TEST_F(MolotovTest, AFireWithAFallingBodyDropsToTheGroundBelowABottleThatBrokeAtChestHeight) {
    // A wall where the walker would stand: the bottle breaks on it well above the ground.
    Make("Wall", {0, 3, 4})->AddComponent<Engine::BoxCollider>()->SetSize({4, 6, 0.4f});
    // A ball of 5 cm comes to rest with its centre 0.05 m above the slab, the height expected at
    // the end.
    fireObject->AddComponent<Engine::SphereCollider>()->SetRadius(0.05f);
    Set(*fire, "rigidbody", fireObject->AddComponent<Engine::Rigidbody>());
    // The aim lies behind the wall, whose near face is at 3.8 m, so the bottle breaks there in the
    // air and never comes down to the slab.
    Throw({0, 1, 8});
    UntilItBreaks();
    // The place is kept now, before the frames in which the fire falls and the bottle may return.
    const Vector3 broke = molotov->transform().position();
    ASSERT_GT(broke.y, 0.8f) << "the bottle broke in the air";
    Frames(45);
    EXPECT_TRUE(fire->burning());
    EXPECT_NEAR(fire->transform().position().y, 0.05f, 0.05f) << "lying on the ground";
    EXPECT_NEAR(fire->transform().position().z, broke.z, 0.5f) << "below where the bottle broke, off the wall";
}

}  // namespace
}  // namespace MissionTests
