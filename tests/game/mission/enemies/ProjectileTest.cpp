/*
 * Flies thrown things through a small scene and checks what they hit, how they end and what they
 * leave behind. The fixture assembles a projectile while its object is inactive, so references and
 * extra children are in place before it wakes. A test then calls Fire, or Reset for one still held
 * in a hand, lets frames pass, and reads health, position and active state. Frames run at thirty
 * to the second, which ties the frame counts to the durations under test.
 */
#include "HazardFixture.h"
#include "engine/assets/Assets.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "game/mission/enemies/hazards/DamagingProjectileSettings.h"
#include "game/mission/enemies/hazards/FireController.h"
#include "game/mission/enemies/projectiles/DamagingProjectileMissile.h"
#include "game/mission/enemies/projectiles/DamagingProjectileSplittable.h"
#include "game/mission/paths/BezierPath.h"

namespace MissionTests {
namespace {

class ProjectileTest : public HazardTest {
protected:
    /// A projectile of kind T with 10 HP, a 0.3 m box as its body and no pool.
    /// `dress` adds to it before it first wakes, as a template would.
    template <class T = DamagingProjectile>
    Ref<T> Projectile(Vector3 at, const std::function<void(T&)>& dress = {}) {
        // The object stays inactive until the components, the health reference and whatever
        // `dress` adds are in place. Woken earlier, the projectile would start without them.
        auto object = Make("Rock", at);
        object->SetActive(false);
        object->SetLayer(30);
        object->AddComponent<Engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        object->AddComponent<Engine::Rigidbody>()->SetKinematic(true);
        auto projectile = object->AddComponent<T>();
        auto health = object->AddComponent<DestroyableObject>();
        Set(*projectile, "destroyableObject", health);
        if (dress) dress(*projectile);
        object->SetActive(true);
        health->SetParts({object->AddComponent<DestroyablePart>()});
        // The maximum is set before the refill, so the projectile starts at a full 10 HP and one
        // Hit(10) is exactly enough to break it.
        health->maxHP(10);
        health->Refill(1);
        return projectile;
    }
    /// Flies until it stops or the time runs out.
    void FlyFor(const DamagingProjectile& projectile, double seconds) {
        // The limit is in game time, so a projectile that hits nothing ends the loop instead of
        // hanging the test.
        const double end = Engine::Time::time() + seconds;
        while (projectile.isLaunched() && Engine::Time::time() < end) Frames(1);
    }
    Ref<SideEntity> Thrower(Vector3 at) {
        auto thrower = Combatant<SideEntity>("Thrower", at);
        auto entity = thrower->GetComponent<SideEntity>();
        entity->side = GameFaction::Enemies;
        return entity;
    }
};

TEST_F(ProjectileTest, AHitDealsItsDamageOrTheWholeHealthOnceAndTheProjectileDestroysItself) {
    struct Case {
        float damage, targetHp, dealt;
    };
    // A negative damage stands for the target's whole health, so -1 takes all 37 HP. The second
    // case deals its plain 45 and leaves 55 of 100.
    for (const Case c : {Case{-1, 37, 37}, Case{45, 100, 45}}) {
        auto target = Ally("Player", {0, 0, 6}, c.targetHp);
        auto rock = Projectile({0, 1, 0});
        // Without gravity the flight is a straight line at 10 m/s, so a target 6 m ahead is
        // reached in about 0.6 s, well within the two seconds allowed.
        rock->gravity(0);
        rock->Fire({0, 0, 10}, Vector3(0), c.damage, nullptr);
        FlyFor(*rock, 2);
        EXPECT_FLOAT_EQ(target->actualHP(), c.targetHp - c.dealt) << c.damage;
        EXPECT_FALSE(rock->isLaunched());
        EXPECT_FALSE(rock->destroyableObject()->isAlive()) << "after any hit it destroys itself";
        EXPECT_TRUE(rock->diedBySuicide());
        // Both objects go, and a frame passes, before the next case sets up its own pair in the
        // same places. A leftover body would stand in the way of the next throw.
        Engine::Destroy(target->gameObject());
        Engine::Destroy(rock->gameObject());
        Frames(1);
    }
}

TEST_F(ProjectileTest, TheThrowersOwnBodyAndTriggersAreFlownThroughAndThePlayerBehindIsHit) {
    // The thrower at 2 m, the trigger at 4 m and the player at 7 m stand in one line, so the rock
    // has to pass the first two to reach the third.
    auto thrower = Thrower({0, 0, 2});
    auto zone = Make("Zone", {0, 0, 4});
    zone->SetLayer(30);
    zone->AddComponent<Engine::BoxCollider>()->SetTrigger(true);
    auto player = Ally("Player", {0, 0, 7});
    auto rock = Projectile({0, 1, 0});
    rock->gravity(0);
    rock->Fire({0, 0, 10}, Vector3(0), 20, thrower);
    FlyFor(*rock, 2);
    EXPECT_FLOAT_EQ(thrower->destroyableObject()->actualHP(), 100);
    EXPECT_FLOAT_EQ(player->actualHP(), 80);
    // Past 5 m the rock is beyond the trigger, so it was the player's body that stopped it.
    EXPECT_GT(rock->transform().position().z, 5.f);
}

TEST_F(ProjectileTest, AHalvedSpeedFliesTheSameArcInTwiceTheTime) {
    auto full = Projectile({0, 10, 0});
    auto half = Projectile({5, 10, 0});
    Ref<DamagingProjectileSettings> settings = New<DamagingProjectileSettings>();
    settings->speedScalingMultiplier = 0.5f;
    // Only the slower projectile is given settings. It starts 5 m to the side so that the two
    // don't meet, and that offset is taken off again before the positions are compared.
    half->Construct({}, {}, {}, {}, {settings});
    full->Fire({0, 2, 4}, Vector3(0), 1, nullptr);
    half->Fire({0, 2, 4}, Vector3(0), 1, nullptr);
    const double start = Engine::Time::time();
    // The full throw covers 4 m/s * 1 s = 4 m along z, and the halved one 2 m/s * 2 s = 4 m. The
    // heights agree only if gravity is scaled by the square of the multiplier, a quarter here,
    // because the fall grows with the square of the time.
    Until(start + 1);
    const Vector3 fullAt = full->transform().position();
    Until(start + 2);
    const Vector3 halfAt = half->transform().position() - Vector3(5, 0, 0);
    EXPECT_NEAR(halfAt.z, fullAt.z, 0.1f);
    EXPECT_NEAR(halfAt.y, fullAt.y, 0.1f);
}

TEST_F(ProjectileTest, AShotDownRockThrowsItsPiecesOutwardWithItsOwnVelocity) {
    Ref<Engine::GameObject> splits;
    Ref<Engine::Rigidbody> body;
    auto rock = Projectile<DamagingProjectileSplittable>({0, 5, 0}, [&](DamagingProjectileSplittable& made) {
        // The pieces are children of the projectile and must exist before it wakes. The test keeps
        // its own references to follow them after the break.
        splits = Engine::GameObject::Create("Splits", &made.transform());
        auto piece = Engine::GameObject::Create("Piece", &splits->transform());
        piece->transform().SetLocalPosition({1, 0, 0});
        body = piece->AddComponent<Engine::Rigidbody>();
        piece->AddComponent<Engine::SphereCollider>();
        Set(made, "splits", splits);
    });
    rock->gravity(0);
    rock->Fire({0, 0, 3}, Vector3(0), 1, nullptr);
    EXPECT_FALSE(splits->activeSelf());
    Frames(1);
    rock->destroyableObject()->DoDamage(Hit(10));
    EXPECT_TRUE(splits->activeSelf());
    const Vector3 v = body->velocity();
    // The piece sits 1 m along x from the centre, so the outward push shows in x alone. The 3
    // along z is the rock's own speed, handed on to the piece.
    EXPECT_NEAR(v.x, 5, 1e-3);
    EXPECT_NEAR(v.z, 3, 1e-3);
}

TEST_F(ProjectileTest, AMolotovLeavesItsFireWhereItBreaksAndIsReusedOnlyOnceTheFireIsOut) {
    Ref<Engine::GameObject> fireObject;
    Ref<MolotovFireController> fire;
    // The fire is made as a child of the bottle, so the later check for a null parent shows that
    // breaking the bottle detached it.
    auto molotov = Projectile<DamagingProjectileMolotov>({0, 1, 0}, [&](DamagingProjectileMolotov& made) {
        fireObject = Engine::GameObject::Create("Fire", &made.transform());
        fire = fireObject->AddComponent<MolotovFireController>();
        Set(made, "fire", fire);
    });
    molotov->fireDuration = 3;
    molotov->Fire({0, 0, 2}, Vector3(0), 1, nullptr);
    EXPECT_FALSE(fireObject->activeSelf()) << "the fire waits in the bottle";
    Frames(3);
    molotov->destroyableObject()->DoDamage(Hit(10));
    EXPECT_TRUE(fireObject->activeSelf());
    EXPECT_TRUE(fire->burning());
    EXPECT_EQ(fire->transform().parent(), nullptr) << "it stays where the bottle broke";
    // The fire lasts 3 s, or 90 frames. After 75 frames it still burns and the bottle must not be
    // reused; 60 more make 135, which leaves time to spare for both to be put away.
    Frames(75);
    EXPECT_TRUE(molotov->gameObject().activeSelf()) << "not back before the fire is out";
    Frames(60);
    EXPECT_FALSE(fireObject->activeSelf());
    EXPECT_FALSE(molotov->gameObject().activeSelf());
}

/// The shipped content, for the thrower's own bottle as authored: its sounds are made by the build's recipes.
class AuthoredProjectileTest : public ShippedContentTestOf<ProjectileTest> {};

TEST_F(AuthoredProjectileTest, AThrowersBottleShotDownInTheAirBurnsOnTheGroundBelow) {
    if (!HasArt()) GTEST_SKIP() << "the art's models are not built";
    // The box is 1 m thick and centred at -0.5, so its top lies at height zero, where the street
    // would be.
    Make("Ground", {0, -0.5f, 0})->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
    auto object = Engine::Instantiate(*Engine::SceneFile::Prefab("prefabs/enemies/projectiles/Molotov"), nullptr);
    object->transform().SetPosition({0, 3, 0});
    auto molotov = object->GetComponent<DamagingProjectileMolotov>();
    molotov->gravity(0);
    molotov->Fire({0, 0, 2}, Vector3(0), 1, nullptr);
    Frames(3);
    // The bottle keeps its authored health here, so the hit is made far larger than the 10 used
    // for the fixture's own projectiles.
    molotov->destroyableObject()->DoDamage(Hit(1000));
    const Vector3 broke = molotov->transform().position();
    ASSERT_GT(broke.y, 2.5f) << "shot down well above the street";
    // A second and a half passes between the break at about 3 m and the check, so the fire is
    // looked at once it has come down.
    Frames(45);
    const auto& fire = molotov->fire();
    EXPECT_TRUE(fire->burning());
    EXPECT_NEAR(fire->transform().position().y, 0.05f, 0.1f) << "lying on the ground";
    EXPECT_NEAR(fire->transform().position().x, broke.x, 0.5f) << "below where the bottle broke";
    EXPECT_NEAR(fire->transform().position().z, broke.z, 0.5f) << "below where the bottle broke";
}

TEST_F(ProjectileTest, ABottleLeftInADeadThrowersHandGoesBackUnbrokenAndBurnsNothing) {
    Ref<Engine::GameObject> fireObject;
    auto molotov = Projectile<DamagingProjectileMolotov>({0, 1.5f, 0}, [&](DamagingProjectileMolotov& made) {
        fireObject = Engine::GameObject::Create("Fire", &made.transform());
        Set(made, "fire", fireObject->AddComponent<MolotovFireController>());
    });
    // Reset without Fire leaves the bottle in the hand. Discard then ends its life, and that death
    // must not count as a break, or a fire would start in mid-air.
    molotov->Reset();
    molotov->Discard();
    EXPECT_FALSE(molotov->destroyableObject()->isAlive());
    Frames(3);
    EXPECT_FALSE(fireObject->activeSelf()) << "no fire floats where the hand was";
    EXPECT_FALSE(molotov->gameObject().activeSelf()) << "it is back in its pool";
    // The second half reuses the same bottle, as a pool would. It shows that whatever held the
    // fire back during the discard does not outlast the next Reset.
    molotov->gameObject().SetActive(true);
    molotov->Reset();
    molotov->destroyableObject()->DoDamage(Hit(10));
    EXPECT_TRUE(fireObject->activeSelf()) << "picked up again, a shot bottle burns as ever";
}

TEST_F(ProjectileTest, ADroppedBarrelFallsUnderPhysicsAndAThrowTakesItBackIntoItsOwnFlight) {
    auto barrel = Projectile({0, 10, 0});
    auto body = barrel->GetComponent<Engine::Rigidbody>();
    barrel->Reset();
    // The fixture made the body kinematic, so it would hang in the air until this hands it over to
    // the physics engine.
    barrel->DisableKinematic();
    EXPECT_FALSE(body->isKinematic());
    Frames(30);
    EXPECT_LT(barrel->transform().position().y, 9.5f) << "it falls out of the hand";
    EXPECT_FALSE(barrel->isLaunched()) << "a drop is no throw: it hurts nothing where it lands";
    // The barrel is put back at its starting height, and gravity is switched off for the throw. If
    // physics still moved the body, its height would drop from 10 during the next second.
    barrel->transform().SetPosition({0, 10, 0});
    barrel->gravity(0);
    barrel->Fire({0, 0, 4}, Vector3(0), 1, nullptr);
    EXPECT_TRUE(body->isKinematic()) << "a thrown barrel flies its own arc, not the engine's fall";
    Frames(30);
    EXPECT_NEAR(barrel->transform().position().y, 10, 1e-3f);
    EXPECT_GT(barrel->transform().position().z, 1.f);
}

TEST_F(ProjectileTest, AGuidedMissileFollowsItsPathForItsLengthOverItsSpeedAndThenDestroysItself) {
    auto missile = Projectile<DamagingProjectileGuidedMissile>({0, 1, 0});
    // The four control points are evenly spaced on a straight line, so the curve is 30 m long and
    // is travelled evenly. At 3 m/s that gives a flight of 10 s.
    auto path = New<BezierPath>();
    path->segments.push_back(
        New<PathSegmentFromVectors>(Vector3(0, 1, 0), Vector3(0, 1, 10), Vector3(0, 1, 20), Vector3(0, 1, 30)));
    missile->path = path;
    missile->speedOnPath = 3;
    // The launch velocity is zero, so all of the movement comes from the path and speedOnPath.
    missile->Fire(Vector3(0), Vector3(0), 1, nullptr);
    EXPECT_NEAR(missile->flightTime(), 10, 0.05f);
    const float angle = missile->spiralAngle();
    const double start = Engine::Time::time();
    Until(start + 5);
    EXPECT_TRUE(missile->isLaunched());
    EXPECT_NEAR(missile->transform().position().z, 15, 0.5f);
    // The path runs at x = 0 and y = 1. Once that 1 is taken off, what remains in x and y is the
    // distance from the path, which is the spiral's radius.
    EXPECT_NEAR(glm::length(Vector3(missile->transform().position().x, missile->transform().position().y - 1, 0)),
                0.65f, 0.05f)
        << "it spirals at its radius about the path";
    EXPECT_NEAR(missile->spiralAngle() - angle, 180, 5) << "half the flight, half a turn";
    // Half a second beyond the 10 s flight leaves room for the last step and for the missile to
    // destroy itself.
    Until(start + 10.5);
    EXPECT_FALSE(missile->isLaunched());
    EXPECT_FALSE(missile->destroyableObject()->isAlive());
}

}  // namespace
}  // namespace MissionTests
