/*
 * Places enemies, projectiles and walls in front of an eye at the origin and checks what the
 * spawner's AlienTargeting sees, prefers and groups. Entities reach the targeting by being
 * registered with the spawner, so the helpers do both steps: build a body, then hand it over.
 * Sight is decided by casts against colliders, which is why the positions are chosen so that lines
 * from the eye cross a wall or miss it. The last test needs no sight lines and compares entities
 * directly through a TargetingComparer.
 */
#include "../enemies/EnemyFixture.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/targeting/AlienTargeting.h"

namespace MissionTests {
namespace {

/// A street seen from the origin looking along z: enemies the test places, and walls.
class AlienTargetingTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The targeting belongs to this spawner. A test that replaces spawner must ask the new one
        // for its targeting, because this field keeps pointing at the first.
        spawner = Make("Spawner")->AddComponent<ZombieSpawner>();
        targeting = spawner->alienTargeting();
        eye = Make("Eye", {0, 1.5f, 0});
    }
    Ref<Zombie> Enemy(const char* name, Vector3 at) {
        auto body = MakeBody(name, at);
        auto zombie = body.health->AddComponent<Zombie>();
        spawner->Add(zombie);
        return zombie;
    }
    // An entity that is no Zombie goes in through SpawnEntity instead of Add, which gives the
    // tests a second kind to rank against zombies.
    Ref<TestEntity> Projectile(const char* name, Vector3 at) {
        auto body = MakeBody(name, at);
        auto projectile = body.health->AddComponent<TestEntity>();
        spawner->SpawnEntity(projectile);
        return projectile;
    }
    void Wall(Vector3 at) {
        auto wall = Make("Wall", at);
        wall->SetLayer(8);
        wall->AddComponent<Engine::BoxCollider>()->SetSize({3, 4, 0.2f});
    }
    // Returns the chosen entity's name, or "none" when nothing qualifies, so that a failed
    // expectation names the wrong choice.
    std::string Best(const TargetingComparer<IGameEntity>* comparer = nullptr,
                     const AlienTargeting::LowPriority* low = nullptr, bool mustBeVisible = true) const {
        auto best = targeting->GetBestEntityToShoot(eye->transform().position(), {0, 0, 1}, 90, low, comparer, {},
                                                    mustBeVisible);
        return best ? best->destroyableObject()->gameObject().name() : "none";
    }
    static std::vector<std::string> Names(const std::vector<Ref<Zombie>>& aliens) {
        std::vector<std::string> names;
        for (const auto& alien : aliens) names.push_back(alien->gameObject().name());
        return names;
    }

    Ref<ZombieSpawner> spawner;
    Ref<AlienTargeting> targeting;
    Ref<Engine::GameObject> eye;
};

TEST_F(AlienTargetingTest, AnEnemyBehindAnotherIsSeenByTheBasicCastButNotAsItself) {
    auto front = Enemy("Front", {0, 0, 8});
    auto back = Enemy("Back", {0, 0, 14});
    auto hidden = Enemy("Hidden", {4, 0, 10});
    // The wall covers x from 1.5 to 4.5 at z = 6. The line to Hidden at (4, 0, 10) passes there at
    // x = 4 * 6 / 10 = 2.4 and is blocked, while the lines to Front and Back stay at x = 0.
    Wall({3, 1, 6});
    const Vector3 from = eye->transform().position();
    const Vector3 backCentre = back->destroyableObject()->GetCenterPosition();
    // The ray ends on Front, and for this overload an enemy of whatever identity is enough. The
    // next call names the body it wants and so fails on the same line.
    EXPECT_TRUE(targeting->EnemyVisible(Engine::Ray(from, backCentre - from)));
    EXPECT_FALSE(targeting->EnemyVisible(from, backCentre, back->destroyableObject()));
    EXPECT_TRUE(
        targeting->EnemyVisible(from, front->destroyableObject()->GetCenterPosition(), front->destroyableObject()));
    EXPECT_FALSE(targeting->EnemyVisible(from, hidden->destroyableObject()->GetCenterPosition()));
    // The front enemy's torso stands about 5.8 from the back one's centre: far more than 1.5 short.
    EXPECT_FALSE(targeting->EnemyVisible(from, backCentre));
    // Moving the point 5 nearer leaves Front only about 0.8 short of it, within the 1.5 allowed.
    EXPECT_TRUE(targeting->EnemyVisible(from, backCentre - Vector3(0, 0, 5.0f)));
    EXPECT_TRUE(targeting->EnemyBehindObstacle(from, hidden->transform().position() + Vector3(0, 1, 0)));

    eye->transform().SetEulerAngles({0, 0, 0});
    // Back is listed although Front stands in the line to it: enemies do not hide one another
    // here, walls do.
    EXPECT_EQ(Names(targeting->GetVisibleAliens(eye->transform(), 90)), (std::vector<std::string>{"Front", "Back"}));
}

TEST_F(AlienTargetingTest, TheBestTargetFollowsVisibilityTypePriorityLowPriorityAndThenDistance) {
    auto far = Enemy("Far", {-3, 0, 14});
    auto near = Enemy("Near", {3, 0, 8});
    auto rocket = Projectile("Rocket", {-1, 0, 20});
    Enemy("Behind", {0, 0, -8});
    // Near is about 8.5 away, Far 14.3 and Rocket 20, so distance alone decides while no comparer
    // is given.
    EXPECT_EQ(Best(), "Near") << "nearest of equals; nothing outside the cone";

    TargetingComparer<IGameEntity> comparer;
    comparer.SetPriority<TestEntity>(20);
    comparer.SetPriority<Zombie>(10);
    EXPECT_EQ(Best(&comparer), "Rocket") << "a higher priority beats a nearer enemy";

    AlienTargeting::LowPriority low{near->destroyableObject()};
    EXPECT_EQ(Best(nullptr, &low), "Far") << "a low-priority best gives way to any other, whatever its distance";
    AlienTargeting::LowPriority farLow{far->destroyableObject()};
    EXPECT_EQ(Best(nullptr, &farLow), "Near");

    AlienTargeting::LowPriority rocketLow{rocket->destroyableObject()};
    comparer.SetPriority<TestEntity>(5);
    EXPECT_EQ(Best(&comparer, &rocketLow), "Near");

    near->destroyableObject()->MakeTargetable(false);
    far->destroyableObject()->isImmortal(true);
    // With Behind outside the cone, Rocket is the one candidate left.
    EXPECT_EQ(Best(), "Rocket") << "untargetable and immortal bodies are passed over";
}

TEST_F(AlienTargetingTest, WingmenAndAutoPlayPassOverANearerEnemyBehindAWallForOneInSight) {
    // Both pick their next target through the visible choice, from their eye along their forward.
    Enemy("Walled", {2, 0, 6});
    Enemy("Open", {-2, 0, 12});
    // Built by hand and not with Wall(), because the test needs the object to destroy it later. It
    // spans x from 0.5 to 3.5 at z = 4, where the line to Walled passes at 1.33 and the line to
    // Open at -0.67.
    auto wall = Make("Wall", {2, 1, 4});
    wall->SetLayer(8);
    wall->AddComponent<Engine::BoxCollider>()->SetSize({3, 4, 0.2f});
    auto next = [this] {
        auto entity = targeting->GetNextVisibleEntity(eye->transform().position(), {0, 0, 1}, 90, nullptr, nullptr);
        return entity ? entity->destroyableObject()->gameObject().name() : "none";
    };
    EXPECT_EQ(next(), "Open");
    Engine::DestroyImmediate(*wall);
    EXPECT_EQ(next(), "Walled") << "the nearer one, once the wall is gone";
}

TEST_F(AlienTargetingTest, GroupsGatherNearbyEnemiesAndEmptyGroupsAreDropped) {
    Enemy("A1", {-6, 0, 10});
    Enemy("A2", {-5, 0, 11});
    Enemy("B1", {6, 0, 10});
    Enemy("B2", {5, 0, 11});
    Enemy("B3", {6, 0, 12});
    auto groups = targeting->GetTargetGroups(eye->transform(), 2, 120, false);
    ASSERT_EQ(groups.size(), 2u);
    std::vector<size_t> sizes{groups[0]->clusteredObjects().size(), groups[1]->clusteredObjects().size()};
    // Sorted because the order of the groups is not part of what is checked.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<size_t>{2, 3}));
    for (const auto& group : groups) {
        // The sign of the centre's x tells the side; a member on the other side would make the
        // product negative.
        const float side = group->center().x;
        for (const auto& member : group->clusteredObjects())
            EXPECT_GT(member->GetCenterPosition().x * side, 0) << "each group stays on one side of the street";
    }

    auto one = targeting->GetTargetGroups(eye->transform(), 1, 120, false);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->clusteredObjects().size(), 5u);
    // The centre is the mean of the members: (10 + 11 + 10 + 11 + 12) / 5 = 10.8. Likewise the
    // health is a sum, five bodies of 100.
    EXPECT_NEAR(one[0]->center().z, 10.8f, 1e-4f);
    EXPECT_FLOAT_EQ(one[0]->GetTotalHealth(), 500);

    // Enemy() registers with the current spawner, so C1 and C2 are the only ones the new targeting
    // knows, although the five earlier bodies still stand in the scene.
    spawner = Make("Quiet")->AddComponent<ZombieSpawner>();
    Enemy("C1", {1, 0, 10});
    Enemy("C2", {-1, 0, 10});
    auto three = spawner->alienTargeting()->GetTargetGroups(eye->transform(), 3, 120, false);
    ASSERT_EQ(three.size(), 2u) << "three asked for two enemies";
    EXPECT_EQ(three[0]->clusteredObjects().size(), 1u);
    EXPECT_EQ(three[0]->center(), three[0]->clusteredObjects()[0]->GetCenterPosition());
    // The bounds enclose the members' centres and not their colliders, so a single member gives a
    // size of zero.
    EXPECT_EQ(three[0]->GetBounds().size(), Vector3(0));
    // Asking for zero groups gives an empty result.
    EXPECT_FALSE(spawner->alienTargeting()->GetTargetGroupsInRange(eye->transform(), 0, {0, 0, 10}, 5, 120));
}

TEST_F(AlienTargetingTest, AComparerRanksByTheFirstMatchingKindThenTheExactKindsTieBreak) {
    auto a = Enemy("A", {0, 0, 5});
    auto b = Enemy("B", {0, 0, 6});
    auto rocket = Projectile("Rocket", {0, 0, 7});
    TargetingComparer<IGameEntity> comparer;
    // Registered before Zombie on purpose: a zombie matches this entry too, yet must get 7 from
    // its exact kind.
    comparer.SetPriority<IGameEntity>(3);
    comparer.SetPriority<Zombie>(7);
    EXPECT_EQ(comparer.GetPriority(a), 7) << "the exact kind first";
    EXPECT_EQ(comparer.GetPriority(rocket), 3) << "then the first kind it belongs to";
    // A positive result ranks the first argument higher, so the name earlier in the alphabet wins
    // between two zombies of equal priority.
    comparer.SetComparison<Zombie>([](const Ref<IGameEntity>& x, const Ref<IGameEntity>& y) {
        return x->destroyableObject()->gameObject().name() < y->destroyableObject()->gameObject().name() ? 1 : -1;
    });
    EXPECT_GT(comparer.Compare(a, b), 0);
    EXPECT_GT(comparer.Compare(a, rocket), 0);
    // A missing entity ranks below one that exists, and two missing ones are equal.
    EXPECT_LT(comparer.Compare(nullptr, rocket), 0);
    EXPECT_EQ(comparer.Compare(nullptr, nullptr), 0);
}

}  // namespace
}  // namespace MissionTests
