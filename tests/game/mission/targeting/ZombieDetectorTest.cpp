/*
 * Checks which enemies a ZombieDetector on the player has seen, how it remembers them and how it
 * divides the view into sectors. CheckOnce performs one look from the camera over the spawner's
 * enemies, and what it finds stays known until the enemy dies. Deaths come back through the
 * ZombieLost event, which the fixture records in heard.
 */
#include "../enemies/EnemyFixture.h"
#include "game/mission/camera/GameCamera.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/bosses/arena/ArenaBoss.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/targeting/ZombieDetector.h"

namespace MissionTests {
namespace {

/// A player at the origin looking along z, its camera at eye height turning 60 degrees either way.
class ZombieDetectorTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        spawner = Make("Spawner")->AddComponent<ZombieSpawner>();
        auto rig = Make("Player");
        player = rig->AddComponent<PlayerController>();
        auto eye = Engine::GameObject::Create("Camera", &rig->transform());
        eye->transform().SetLocalPosition({0, 1.6f, 0});
        // The camera stays inactive until its setup, with the yaw limits, has been given to it.
        eye->SetActive(false);
        auto setup = New<GameCameraSetup>();
        setup->rotationYawLimit = {-60, 60};
        eye->AddComponent<GameCamera>()->SetCameraSetup(setup);
        eye->SetActive(true);
        detector = rig->AddComponent<ZombieDetector>();
        detector->ZombieLost.Add(
            this, [this](const Ref<Zombie>& lost) { heard.push_back("lost " + lost->gameObject().name()); });
    }
    Ref<Zombie> Enemy(const char* name, Vector3 at) {
        auto zombie = MakeBody(name, at).health->AddComponent<Zombie>();
        spawner->Add(zombie);
        return zombie;
    }

    Ref<ZombieSpawner> spawner;
    Ref<PlayerController> player;
    Ref<ZombieDetector> detector;
};

TEST_F(ZombieDetectorTest, AnEnemyBehindAnotherIsSeenWithItOneBehindAWallIsNotAndOnlyDeathForgetsThem) {
    // The construction was not injected here; the detector still works from the spawner it is given.
    detector->Construct(New<Tarnwick::Core::EventAggregator>(), spawner, player);
    auto front = Enemy("Front", {0, 0, 10});
    auto behind = Enemy("Behind", {0, 0, 16});
    auto hidden = Enemy("Hidden", {8, 0, 10});
    // The wall covers x from 3 to 5 at z = 5, where the line to Hidden at (8, 0, 10) passes at x =
    // 4. The lines to the other two stay at x = 0.
    auto wall = Make("Wall", {4, 1, 5});
    wall->SetLayer(8);
    wall->AddComponent<Engine::BoxCollider>()->SetSize({2, 4, 0.3f});

    detector->CheckOnce();
    EXPECT_TRUE(detector->HasDetectedAlien(front));
    EXPECT_TRUE(detector->HasDetectedAlien(behind));
    EXPECT_FALSE(detector->HasDetectedAlien(hidden));
    EXPECT_EQ(detector->visibleAlienCount(), 2);
    // Front is 10 away and Behind 16, so one seen enemy lies within 12. The next call also counts
    // Hidden, at about 12.8, and leaves out Behind.
    EXPECT_EQ(detector->GetAliensWithinRange(12).size(), 1u);
    EXPECT_EQ(detector->GetEnemiesWithinRange(13).size(), 2u) << "seen or not";
    auto boss = MakeBody("Boss", {0, 0, 40}).health->AddComponent<ArenaBoss>();
    spawner->SpawnEntity(boss);
    // No walker is within 7, so the single result is the boss.
    EXPECT_EQ(detector->GetEnemiesWithinRange(7).size(), 1u) << "the arena boss 40 away, always";

    // Behind the player and far off, so the next look cannot find it again.
    front->transform().SetPosition({-30, 0, -30});
    detector->CheckOnce();
    EXPECT_EQ(detector->visibleAlienCount(), 2) << "walking out of sight forgets nothing";
    front->destroyableObject()->DoDamage(Hit(1000));
    EXPECT_EQ(heard, std::vector<std::string>{"lost Front"});
    EXPECT_EQ(detector->visibleAlienCount(), 1);
}

TEST_F(ZombieDetectorTest, DirectionsFallIntoTwelveSectorsOfTheYawRange) {
    struct Case {
        float angle, width;
        int sector;
    };
    // A width of 120 gives sectors of 10 degrees counted from the left edge: 25 becomes (25 + 60)
    // / 10 = 8.5, sector 8. The right edge would be 12 and is held to 11, as are angles beyond it.
    // A width of zero gives sector 0.
    for (const Case& c : {Case{0, 120, 6}, Case{-60, 120, 0}, Case{60, 120, 11}, Case{-59, 120, 0}, Case{25, 120, 8},
                          Case{170, 120, 11}, Case{0, 0, 0}})
        EXPECT_EQ(ZombieDetector::SectorOf(c.angle, c.width), c.sector) << c.angle << " in " << c.width;
}

}  // namespace
}  // namespace MissionTests
