/*
 * Checks the helpers that place and aim the player's allies, and runs a turret, an explosive
 * spider and a pair of drones through simulated frames. The placement tests call static functions
 * with hand-made points and compare the results with worked positions. The longer tests build a
 * small scene, wire private fields by name, spawn the ally, and record what it does frame by frame
 * so that the order of events can be checked afterwards. Scene pieces go in before the navigation
 * surface, and an ally gets its fields and its Construct or Preset call before it is spawned or
 * released. Several tests end by requiring the fixture's error list to be empty, so a logged error
 * fails them too.
 */
#include <gtest/gtest.h>

#include "../enemies/EnemyFixture.h"
#include "engine/core/Quaternions.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "engine/world/navigation/NavMeshSurface.h"
#include "game/mission/abilities/AbilitiesSpawnTools.h"
#include "game/mission/abilities/kinds/MineSetAbility.h"
#include "game/mission/abilities/kinds/drones/DroneAbility.h"
#include "game/mission/abilities/kinds/drones/DroneController.h"
#include "game/mission/abilities/kinds/spiders/ExplosiveSpider.h"
#include "game/mission/abilities/kinds/turrets/Turret.h"
#include "game/mission/abilities/kinds/turrets/TurretAbility.h"
#include "game/mission/abilities/kinds/turrets/TurretSpawnPoints.h"
#include "game/mission/enemies/IProjectile.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/spawning/SpawnPoint.h"
#include "game/mission/enemies/tasks/FollowTasks.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/targeting/TargetCluster.h"
#include "game/mission/weapons/SimpleBulletWeapon.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace MissionTests {
namespace {

using Kelvo::AbilitiesSpawnTools;

/// An enemy's projectile, which groups of targets may hold beside the enemies.
class ProjectileEntity : public Engine::Component, public Kelvo::IProjectile {
public:
    static void Describe(Engine::Type<ProjectileEntity>& type) {
        type.Name("MissionTests::ProjectileEntity").Base<Engine::Component>().Interface<IGameEntity>();
    }
    // Looked up at each call, so the entity may be added before its DestroyableObject, as Cluster
    // does.
    Ref<DestroyableObject> destroyableObject() const override { return GetComponent<DestroyableObject>(); }
    GameFaction gameFaction() const override { return GameFaction::Enemies; }
    bool isLaunched() const override { return true; }
    Engine::Vector3 GetPositionAfter(float /*seconds*/) const override { return transform().position(); }
};
KELVO_REGISTER(ProjectileEntity);

/// A flat street of walkable ground, baked into the scene's navigation mesh, and a player at its middle who
/// looks along +z.
class SpawnPlacementTest : public EnemyTest {
protected:
    // The ground box is 1 m thick and centred at y = -0.5, so its top lies at y = 0 and reaches 30
    // m from the middle along x and z. Points at 200 in the tests below are therefore off the
    // walkable ground. The ground is made before the surface, so that it is there to be baked.
    void SetUp() override {
        EnemyTest::SetUp();
        auto ground = Make("Ground", {0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
        Make("Navigation")->AddComponent<Engine::NavMeshSurface>();
        player = Make("Player")->AddComponent<Kelvo::PlayerController>();
    }

    Ref<Kelvo::PlayerController> player;
};

// The angle is measured on the ground plane, so the point 3 m up and 10 m ahead still gives 0. To
// the right is positive: (10, 0, 10) gives 45 and its mirror image -45. A point straight above the
// player has no direction on the ground and must give 0 rather than NaN.
TEST_F(SpawnPlacementTest, ViewAnglesAreSignedOnTheGroundAndSixtyDegreesIsTheEdge) {
    struct Case {
        Vector3 point;
        float angle;
    };
    for (Case c : {Case{{0, 3, 10}, 0}, Case{{10, 0, 10}, 45}, Case{{-10, 0, 10}, -45}, Case{{0, 0, -10}, 180},
                   Case{{0, 5, 0}, 0}}) {
        SCOPED_TRACE(c.point.x);
        // Directly behind, 180 and -180 are the same direction, so the size is compared for each
        // case and the sign only where it means something.
        EXPECT_NEAR(std::abs(AbilitiesSpawnTools::ViewAngle(*player, c.point)), std::abs(c.angle), 1e-3f);
        if (c.angle != 180) EXPECT_NEAR(AbilitiesSpawnTools::ViewAngle(*player, c.point), c.angle, 1e-3f);
    }
}

// The last argument is how far beyond the first visible point of the way the spider appears. From
// (0, 0, 5), in view from the outset, 2 m on is z = 7. A way that stays behind the player has no
// visible point, so the start comes back without the 2 m. The way along x = -10 crosses the edge
// of the view at z = 10 / tan 60 = 5.77, which makes 7.77 the expected place.
TEST_F(SpawnPlacementTest, TheSpiderShowsUpWhereItsWayComesIntoView) {
    struct Case {
        const char* what;
        Vector3 from, toAttack, expected;
    };
    // Into view from the left: the edge of the view at -60 degrees meets x = -10 at z = 10 tan 30, 2 m on.
    const float entry = 10.0f / std::tan(glm::radians(60.0f)) + 2.0f;
    for (Case c : {Case{"in view all along: 2 m out from the start", {0, 0, 5}, {0, 0, 20}, {0, 0, 7}},
                   Case{"never in view: the start itself", {0, 0, -5}, {0, 0, -20}, {0, 0, -5}},
                   Case{"entering from the left", {-10, 0, 2}, {-10, 0, 28}, {-10, 0, entry}}}) {
        SCOPED_TRACE(c.what);
        const Vector3 found = AbilitiesSpawnTools::GetRandomSpawnPosition(*player, c.from, c.toAttack, 2.0f);
        // A quarter of a metre is allowed on each axis, enough for a search that advances in steps
        // but far less than the 2 m being tested.
        EXPECT_NEAR(found.x, c.expected.x, 0.25f);
        EXPECT_NEAR(found.z, c.expected.z, 0.25f);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The start lies far off the ground, so no way can be found. The fallback is a fixed metre along
// +z from the start, neither the 2 m asked for nor a step towards the goal, which lies the other
// way. Exactly one error is expected, and its count is asserted before front() is read.
TEST_F(SpawnPlacementTest, WithoutAWayTheSpiderStandsBesideItsStartAndSaysSo) {
    const Vector3 found = AbilitiesSpawnTools::GetRandomSpawnPosition(*player, {200, 0, 200}, {0, 0, 10}, 2.0f);
    EXPECT_EQ(found, Vector3(200, 0, 201));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find(AbilitiesSpawnTools::kNoPositionLine), std::string::npos);
}

TEST_F(SpawnPlacementTest, MinesFaceTheWayFromTheBaseToEachSpawnPointOrToTheEndOfItsEnemiesFixedPath) {
    auto pointAt = [&](const char* name, Vector3 position) {
        Ref<Kelvo::SpawnPointBase> point = Make(name, position)->AddComponent<Kelvo::SpawnPoint>();
        return point;
    };
    auto ahead = pointAt("Ahead", {0, 0, 20});
    auto aside = pointAt("Aside", {20, 0, 0});
    auto route = Make("Route");
    // The waypoints are children of the route and must exist before LoadByOrder is called. Their
    // order matters: the second one, at x = -15, is the end of the path that the test expects.
    for (Vector3 at : {Vector3(10, 0, 0), Vector3(-15, 0, 0)})
        Engine::GameObject::Create("WP", &route->transform())->transform().SetPosition(at);
    auto path = route->AddComponent<Kelvo::WayPointPath>();
    path->LoadByOrder();
    auto follow = aside->gameObject().AddComponent<Kelvo::WaypointFollowTaskAssigner>();
    Set(*follow, "path", path);
    Set(*aside, "taskAssigner", Ref<Engine::Component>(follow));
    auto nowhere = pointAt("Off the street", {200, 0, 200});
    // Four points go in, including one off the ground and a null one, and two approaches come out
    // in input order. The first leads to its spawn point at z = 20. The second leads to x = -15
    // although its point stands at x = 20, because the fixed path takes precedence over the place
    // of the point.
    const auto found = Kelvo::MineSetAbility::SpawnPointApproaches({ahead, aside, nowhere, nullptr}, {0, 0, 0});
    ASSERT_EQ(found.size(), 2u) << "a point with no way to it gives nothing";
    EXPECT_NEAR(found[0].z, 20, 0.3f);
    EXPECT_NEAR(found[0].x, 0, 0.3f);
    EXPECT_NEAR(found[1].x, -15, 0.3f) << "the enemies of a fixed path come from its end";
    EXPECT_NEAR(found[1].z, 0, 0.3f);
}

// Mine 0 goes straight ahead, odd numbers go right and even ones left, with a further step of the
// angle after each pair. With 25 degrees, mine 3 is the second on the right at 50 and mine 4 the
// second on the left at -50.
TEST(MineFanTest, MinesOpenStraightAheadThenAlternatelyRightAndLeft) {
    const std::vector<float> expected{0, 25, -25, 50, -50};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(Kelvo::MineSetAbility::MineYaw(k, 25), expected[static_cast<size_t>(k)]);
}

// Taking agreement as the sum of dot products with the other approaches, the first list scores
// 0.2, 1 and 1.2, so the last entry wins. Two opposite approaches score -1 each, and the first
// must still be returned, so a search that starts from a best score of zero needs a default. The
// winner comes back as it was given: (0, 0, 5) is not normalised.
TEST(MineFanTest, TheApproachThatAgreesMostWithTheOthersIsChosenAndTheEarliestOnTies) {
    using Kelvo::MineSetAbility;
    EXPECT_EQ(MineSetAbility::MostAgreed({{1, 0, 0}, {0, 0, 1}, {0.2f, 0, 1}}), Vector3(0.2f, 0, 1));
    EXPECT_EQ(MineSetAbility::MostAgreed({{0, 0, 1}, {0, 0, 1}}), Vector3(0, 0, 1)) << "the earliest of equals";
    EXPECT_EQ(MineSetAbility::MostAgreed({{0, 0, 1}, {0, 0, -1}}), Vector3(0, 0, 1)) << "no score above zero";
    EXPECT_EQ(MineSetAbility::MostAgreed({{0, 0, 5}}), Vector3(0, 0, 5));
}

class TurretTest : public EnemyTest {};

TEST_F(TurretTest, ATurretRisesTakesItsPlaceAndFreesItWhenItsTimeIsOver) {
    auto points = New<Kelvo::TurretSpawnPoints>();
    // The points carry the taken or free state that the turrets share with the ability, so the
    // test can follow occupancy through FirstFree alone.
    points->points = {New<Kelvo::TurretPoint>(), New<Kelvo::TurretPoint>()};
    auto first = Make("Turret 1")->AddComponent<Kelvo::Turret>();
    auto second = Make("Turret 2")->AddComponent<Kelvo::Turret>();
    Frames(1);

    auto place = Kelvo::TurretAbility::FirstFree(points->points);
    ASSERT_EQ(place, points->points[0]);
    // This turret gets 2 s and the second one 10 s, so that the first runs out during the test
    // while the second still holds its place.
    first->Spawn({0, 0, 5}, place, {0, 0, 1}, 2.0f, {});
    EXPECT_NEAR(first->transform().position().y, -1, 1e-4f) << "it starts below the ground";
    EXPECT_EQ(Kelvo::TurretAbility::FirstFree(points->points), points->points[1]) << "a second takes another";
    second->Spawn({2, 0, 5}, points->points[1], {0, 0, 1}, 10.0f, {});
    // With both places held, FirstFree gives an empty reference, which a caller has to check
    // before spawning.
    EXPECT_FALSE(Kelvo::TurretAbility::FirstFree(points->points)) << "every place taken";

    Frames(12);
    EXPECT_NEAR(first->transform().position().y, 0, 1e-4f) << "risen within 0.3 s";
    Frames(60);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "gone when its time is over";
    EXPECT_EQ(Kelvo::TurretAbility::FirstFree(points->points), points->points[0]) << "its place is free again";
    // The second turret is destroyed long before its 10 s are over, so its place can only be freed
    // by the destruction itself. The frame that follows lets the destruction take effect before
    // the check.
    Engine::Destroy(second->gameObject());
    Frames(1);
    EXPECT_TRUE(points->points[1]->isFree()) << "a destroyed turret holds no place";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

/// The yaw of a rotation on the ground plane, degrees, clockwise seen from above with 0 along +z.
float Yaw(const Engine::Quaternion& rotation) {
    // Passing x before z to atan2 puts zero on +z instead of +x: a forward of (1, 0, 0) gives 90
    // and (0, 0, 1) gives 0.
    const Vector3 forward = rotation * Vector3(0, 0, 1);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

TEST_F(TurretTest, TheHeadTurnsOntoAnEnemyOffToTheSideBeforeItFiresAtIt) {
    auto spawner = Make("Spawner")->AddComponent<Kelvo::ZombieSpawner>();
    // 60 degrees right of the way the turret faces, and well below its head.
    auto walker = MakeBody("Walker", {10 * std::sin(glm::radians(60.0f)), 0, 10 * std::cos(glm::radians(60.0f))});
    spawner->Add(walker.health->AddComponent<Kelvo::Zombie>());

    auto root = Make("Turret");
    // The turret stays switched off while its parts are created and its fields set, so it first
    // becomes active with upper body, head and weapon in place.
    root->SetActive(false);
    auto upper = Engine::GameObject::Create("Upper body", &root->transform());
    upper->transform().SetLocalPosition({0, 3, 0});
    auto head = Engine::GameObject::Create("Head", &upper->transform());
    auto gun = head->AddComponent<Kelvo::SimpleBulletWeapon>();
    auto turret = root->AddComponent<Kelvo::Turret>();
    Set(*turret, "upperBody", Ref<Engine::Transform>(&upper->transform()));
    Set(*turret, "head", Ref<Engine::Transform>(&head->transform()));
    Set(*turret, "weapon", Ref<Kelvo::WeaponBase>(gun));
    root->SetActive(true);
    turret->Construct(spawner, {}, {});

    // Where the head points, against the way from the upper body to the aim, at every shot.
    std::vector<float> offAtShot;
    // The handler holds references to locals of this test, so the gun must not fire after the test
    // body has ended. It measures at the moment of the shot, because the head may turn further
    // within the same frame.
    gun->Fired.Add(this, [&](Kelvo::WeaponBase*, Vector3 aim) {
        const Vector3 way = glm::normalize(aim - upper->transform().position());
        const Vector3 pointing = head->transform().rotation() * Vector3(0, 0, 1);
        // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN,
        // hence the clamp.
        offAtShot.push_back(glm::degrees(std::acos(std::clamp(glm::dot(way, pointing), -1.0f, 1.0f))));
    });
    turret->Spawn({0, 0, 0}, {}, {0, 0, 1}, 10.0f, {});

    std::vector<float> yaws;
    size_t quietFrames = 0;
    for (int frame = 0; frame < 45; ++frame) {
        Frames(1);
        yaws.push_back(Yaw(upper->transform().rotation()));
        // This keeps the number of frames that passed before the first shot. If the first shot
        // falls in the tenth frame, it stays at 9, and yaws[8] is the direction the body had when
        // that frame began.
        if (offAtShot.empty()) quietFrames = yaws.size();
    }
    ASSERT_EQ(turret->aimed(), walker.health) << "it took the enemy in its cone";
    EXPECT_LT(yaws.front(), 30) << "it turns at its pace, not at once";
    // The aim point wanders over the enemy's body, a degree or two either way at this distance.
    for (size_t i = 1; i < yaws.size() && yaws[i - 1] < 55; ++i)
        EXPECT_GT(yaws[i], yaws[i - 1]) << "always towards it, frame " << i;
    EXPECT_NEAR(yaws.back(), 60, 3) << "it ends facing the enemy";
    // A y of -0.1 in a unit vector is a tilt of nearly 6 degrees downwards. The head sits 3 m up
    // and the walker stands 10 m away, so aiming level would fail here.
    EXPECT_LT((head->transform().rotation() * Vector3(0, 0, 1)).y, -0.1f) << "the head tilts down to the enemy";

    ASSERT_FALSE(offAtShot.empty()) << "it fires once it points at the enemy";
    // Asserted rather than expected, since the next check subtracts one from this unsigned count
    // and would index far outside the list if it were zero.
    ASSERT_GT(quietFrames, 3u) << "no shot while it is still turning";
    // Within a frame it shoots before it turns, so the first shot left as the frame before had turned it.
    EXPECT_GE(yaws[quietFrames - 1], 50) << "the first shot comes once the body faces the enemy";
    for (float off : offAtShot) EXPECT_LT(off, Kelvo::Turret::kFireAngle + 0.5f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

/// A group of enemies of a given size around a place; `projectiles` of its members are enemy projectiles.
Ref<Kelvo::TargetCluster> Cluster(EnemyTest& test, std::vector<Ref<Engine::GameObject>>& keep, int size,
                                  int projectiles = 0) {
    auto cluster = New<Kelvo::TargetCluster>();
    for (int i = 0; i < size; ++i) {
        auto object = Engine::GameObject::Create("Member");
        keep.push_back(object);
        if (i < projectiles)
            object->AddComponent<ProjectileEntity>();
        else
            object->AddComponent<TestEntity>();
        cluster->clusteredObjects().push_back(object->AddComponent<DestroyableObject>());
    }
    (void)test;
    return cluster;
}

// The cases fix where the choice flips. Three near against five far sends the spider to the far
// group, while four against six does not, so the nearest group is big enough from four on. Three
// against three and one against two also stay with the nearest, so a small group is passed over
// only for a real crowd.
TEST_F(EnemyTest, TheSpiderRunsAtTheNearestGroupUnlessItIsSmallWhileTheBiggestIsACrowd) {
    struct Case {
        int nearest, biggest;
        size_t chosen;
    };
    // Two groups: the first is the nearest.
    for (Case c : {Case{3, 3, 0}, Case{3, 5, 1}, Case{4, 6, 0}, Case{2, 2, 0}, Case{1, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.nearest) + " near, " + std::to_string(c.biggest) + " far");
        std::vector<Ref<Engine::GameObject>> keep;
        std::vector<Ref<Kelvo::TargetCluster>> clusters{Cluster(*this, keep, c.nearest),
                                                        Cluster(*this, keep, c.biggest)};
        // The second list runs parallel to the clusters: 5 belongs to the first and 20 to the
        // second, which is what makes the first the nearest.
        EXPECT_EQ(Kelvo::ExplosiveSpider::ChooseFirstCluster(clusters, {5, 20}), c.chosen);
    }
}

// The groups hold two enemies and a projectile, two projectiles, and one enemy. The list is
// changed in place: the first group shrinks to two, the second disappears, and the third stays,
// which leaves 2 + 1 = 3 members.
TEST_F(EnemyTest, TheSpiderIgnoresEnemyProjectilesAndDropsGroupsOfNothingElse) {
    std::vector<Ref<Engine::GameObject>> keep;
    std::vector<Ref<Kelvo::TargetCluster>> clusters{Cluster(*this, keep, 3, 1), Cluster(*this, keep, 2, 2),
                                                    Cluster(*this, keep, 1)};
    Kelvo::ExplosiveSpider::RemoveProjectiles(clusters);
    ASSERT_EQ(clusters.size(), 2u);
    size_t members = 0;
    for (const auto& cluster : clusters) {
        members += cluster->clusteredObjects().size();
        for (const auto& member : cluster->clusteredObjects()) EXPECT_FALSE(member->owner().Is<Kelvo::IProjectile>());
    }
    EXPECT_EQ(members, 3u);
}

/// A street with a wall across it: a spider dropped before the wall and a group of enemies behind it.
class SpiderWalkTest : public EnemyTest {};

TEST_F(SpiderWalkTest, TheSpiderWalksRoundAWallToTheGroupAndBlowsUpAmongIt) {
    auto ground = Make("Ground", {0, -0.5f, 0});
    ground->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
    // The wall covers x from -5 to 5 and z from 7.7 to 8.3, straight between the spider and the
    // group at z = 16. It has to stand before the navigation surface is added, or the way would
    // lead through it.
    Make("Wall", {0, 1, 8})->AddComponent<Engine::BoxCollider>()->SetSize({10, 2, 0.6f});
    Make("Navigation")->AddComponent<Engine::NavMeshSurface>();
    auto player = Make("Player")->AddComponent<Kelvo::PlayerController>();
    auto spawner = Make("Spawner")->AddComponent<Kelvo::ZombieSpawner>();
    std::vector<Ref<DestroyableObject>> group;
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        auto body = MakeBody("Walker", {x, 0, 16});
        // The maximum is set first and then filled, so each walker starts at exactly 100 and any
        // loss shows up as less than 100 at the end.
        body.health->maxHP(100);
        body.health->Refill(1);
        spawner->Add(body.health->AddComponent<Kelvo::Zombie>());
        group.push_back(body.health);
    }

    auto object = Make("Spider");
    auto agent = object->AddComponent<Engine::NavMeshAgent>();
    auto blast = object->AddComponent<Kelvo::DamageExplosion>();
    // The radius has to reach the whole group from wherever the spider stops. It may go off about
    // 2.3 m from its goal, and the outer walkers stand 2 m apart, so roughly 4.3 m is the worst
    // case.
    blast->explosionRadius = 4.5f;
    auto spider = object->AddComponent<Kelvo::ExplosiveSpider>();
    Set(*spider, "navMeshAgent", agent);
    Set(*spider, "damageExplosion", blast);
    spider->Construct({}, spawner, player, {});
    spider->SetupSpider({}, 500);
    spider->Spawn();

    std::vector<Vector3> walked;
    Vector3 goal(0);
    // Positions are taken before each frame, so the last one is where the spider stood when the
    // frame of the explosion began. The destination may be empty at times, so the latest known one
    // is kept. The limit of 240 frames ends the loop if the spider never goes off.
    for (int frame = 0; frame < 240 && object->activeSelf(); ++frame) {
        walked.push_back(object->transform().position());
        if (spider->destination()) goal = *spider->destination();
        Frames(1);
    }
    ASSERT_FALSE(object->activeSelf()) << "it went off";
    // Guards the index 12 below against a spider that went off too early.
    ASSERT_GT(walked.size(), 15u);
    EXPECT_LT(walked[12].z, 8) << "it landed before the wall";
    float widest = 0;
    for (const Vector3& at : walked) {
        widest = std::max(widest, std::abs(at.x));
        // The band of 0.4 m around z = 8 is slightly wider than half the wall's thickness of 0.3
        // m, so a spider inside the wall is caught wherever it crosses.
        if (std::abs(at.z - 8) < 0.4f) EXPECT_GT(std::abs(at.x), 5) << "through the wall at x " << at.x;
    }
    EXPECT_GT(widest, 5) << "its way bends round the wall's end";
    const Vector3 last = walked.back();
    EXPECT_GT(last.z, 12) << "it went off behind the wall, by the group";
    EXPECT_NEAR(goal.z, 16, 0.5f) << "its goal is one of the group";
    EXPECT_LE(std::abs(goal.x), 1.5f);
    // It goes off within a quarter of its speed of its goal: a frame's walk after the last place seen.
    EXPECT_LT(glm::distance(Vector3(last.x, 0, last.z), Vector3(goal.x, 0, goal.z)), 2 + 0.3f);
    for (const auto& member : group)
        EXPECT_LT(member->actualHP(), 100) << "hit at x " << member->transform().position().x;
    EXPECT_TRUE(errors.empty()) << errors.front();
}

/// The drone ability with its two drones handed to it, as loading would make them.
class TwoDrones : public Kelvo::AssaultDroneAbility {
public:
    static void Describe(Engine::Type<TwoDrones>& type) {
        type.Name("MissionTests::TwoDrones").Base<Kelvo::AbstractAbility>();
    }
    // The order of the arguments matters: the first fills the slot that ReleaseDrone sends out
    // first.
    void Give(Ref<Kelvo::AssaultDroneController> right, Ref<Kelvo::AssaultDroneController> left) {
        m_DroneController = std::move(right);
        m_DroneControllerLeft = std::move(left);
    }
};
KELVO_REGISTER(TwoDrones);

class DroneTest : public EnemyTest {
protected:
    /// A drone with a gun of three rounds, ready and switched off.
    Ref<Kelvo::AssaultDroneController> Drone(const char* name) {
        auto root = Make(name);
        auto body = Engine::GameObject::Create("Body", &root->transform());
        auto gun = body->AddComponent<Kelvo::SimpleBulletWeapon>();
        gun->weaponSetup->magazineSize = 3;
        auto drone = root->AddComponent<Kelvo::AssaultDroneController>();
        Set(*drone, "weapon", Ref<Kelvo::WeaponBase>(gun));
        Set(*drone, "droneBody", Ref<Engine::Transform>(&body->transform()));
        drone->Preset(ability, {}, {}, {}, {});
        return drone;
    }
    // Fires the setup directly, so a round is spent without an aim, a target or a passing frame.
    static void Shoot(Kelvo::DroneController& drone) { drone.weapon()->fireSetup()->Fire(); }

    void SetUp() override {
        EnemyTest::SetUp();
        ability = Make("Ability")->AddComponent<TwoDrones>();
    }

    Ref<TwoDrones> ability;
};

// The result of a use depends on what is already out. The first use sends the right drone and the
// second the left. After one shot the right has 2 of 3 rounds against 3, so the third use sends it
// away, and the fourth comes while that exchange is still running.
TEST_F(DroneTest, TheRightDroneComesFirstThenTheLeftThenTheEmptierIsExchangedOnce) {
    auto right = Drone("Right"), left = Drone("Left");
    ability->Give(right, left);
    EXPECT_FALSE(right->gameObject().activeSelf()) << "made switched off";

    ability->ReleaseDrone();
    EXPECT_TRUE(right->gameObject().activeSelf());
    EXPECT_FALSE(left->gameObject().activeSelf());
    EXPECT_EQ(right->state(), Kelvo::DroneController::State::Come);
    ability->ReleaseDrone();
    EXPECT_TRUE(left->gameObject().activeSelf()) << "the second use sends the left one";

    Shoot(*right);
    ability->ReleaseDrone();
    EXPECT_TRUE(ability->droneChange());
    EXPECT_TRUE(right->isLeaving()) << "the one with less ammunition goes";
    EXPECT_FALSE(left->isLeaving());
    ability->ReleaseDrone();
    EXPECT_FALSE(left->isLeaving()) << "a use during the exchange does nothing";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(DroneTest, OnEqualAmmunitionTheLeftGoesAndADroneLeavesWhenItsReloadStarts) {
    auto right = Drone("Right"), left = Drone("Left");
    ability->Give(right, left);
    ability->ReleaseDrone();
    ability->ReleaseDrone();
    // An empty magazine starts the reload, which sends the right one away.
    auto setup = right->weapon()->fireSetup();
    // The event is raised by hand instead of emptying the magazine, so only the drone's reaction
    // to the start of a reload is tested.
    right->weapon()->ReloadingStarted.Raise(setup.get());
    EXPECT_TRUE(right->isLeaving());

    // A fresh pair and a second ability are used because the first pair already has a drone
    // leaving. Both new drones hold 3 of 3 rounds, so the third use has to settle a tie.
    auto others = Drone("Other Right"), otherLeft = Drone("Other Left");
    auto second = Make("Second")->AddComponent<TwoDrones>();
    second->Give(others, otherLeft);
    second->ReleaseDrone();
    second->ReleaseDrone();
    second->ReleaseDrone();
    EXPECT_TRUE(otherLeft->isLeaving()) << "the left one on a tie";
    EXPECT_FALSE(others->isLeaving());
}

}  // namespace
}  // namespace MissionTests
