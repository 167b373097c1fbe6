/*
 * Checks the spawner itself: placing enemies, the limit and its reservations, the events around
 * spawning and death, formations, and starting and stopping. Most tests call SpawnZombieAtPosition
 * directly, so no schedule interferes, then kill with a hit far above 100 HP and read the
 * spawner's lists. Refused spawns return an empty reference and log an error, which the tests read
 * back from the fixture's errors.
 */
#include "SpawningFixture.h"
#include "game/mission/enemies/ZombieMovementBase.h"
#include "game/mission/enemies/behaviours/ZombieBehaviour.h"
#include "game/mission/enemies/formation/Formation.h"
#include "game/mission/enemies/formation/FormationAgent.h"
#include "game/mission/enemies/tasks/FollowTasks.h"

namespace MissionTests {
namespace {

class ZombieSpawnerTest : public SpawningTest {};

TEST_F(ZombieSpawnerTest, EnemiesArePlacedOnTheMeshFacingTheTargetAndOnlyNearIt) {
    // The ground's top is at height 0, so 0.3 is close enough to be snapped down, while the 0.9
    // used below is refused. The target lies at the origin and the enemy at z 20, which is why it
    // must face along negative z.
    auto placed = spawner->SpawnZombieAtPosition({3, 0.3f, 20}, nullptr, false, nullptr, kind);
    ASSERT_TRUE(placed);
    EXPECT_NEAR(placed->transform().position().y, 0, 0.15f) << "snapped onto the mesh";
    EXPECT_LT(placed->transform().forward().z, -0.9f) << "turned towards the target at the origin";
    EXPECT_EQ(spawner->aliens().size(), 1u);

    EXPECT_FALSE(spawner->SpawnZombieAtPosition({3, 0.9f, 20}, nullptr, false, nullptr, kind));
    EXPECT_FALSE(spawner->SpawnZombieAtPosition({3, 0, 20}, nullptr, false, nullptr, nullptr));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Failed to spawn alien. Given position is too far away from NavMesh."), std::string::npos);
    EXPECT_NE(errors[1].find("ZombieSpawner Wants to spawn null zombie type"), std::string::npos);
    EXPECT_EQ(spawner->aliens().size(), 1u);
}

TEST_F(ZombieSpawnerTest, APoolThatGivesNothingIsAFailedSpawnNotACrash) {
    auto empty = Make("Empty Pool")->AddComponent<KelvoPool>();
    empty->Construct(nullptr, nullptr);
    // A second Construct swaps the spawner's pool for one that was never given any object pools.
    spawner->Construct(empty, nullptr);
    EXPECT_FALSE(spawner->SpawnZombieAtPosition({0, 0, 20}, nullptr, false, nullptr, kind));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("the pool gave no enemy"), std::string::npos);
    EXPECT_TRUE(spawner->aliens().empty());
}

TEST_F(ZombieSpawnerTest, ReservationsAndTheLivingNeverExceedTheLimitAndReleasesClamp) {
    EXPECT_EQ(spawner->maxAliens(), 18);
    for (int i = 0; i < 17; ++i) spawner->SpawnZombieAtPosition({0, 0, 10.f + i}, nullptr, false, nullptr, kind);
    ASSERT_EQ(spawner->aliens().size(), 17u);
    const int owner = 0;
    // Only the address matters: it is the key under which the reservations are kept, and no engine
    // object stands behind it.
    const auto* a = reinterpret_cast<const Engine::Object*>(&owner);
    // With 17 alive, two more would make 19 against a limit of 18. The request is refused as a
    // whole and reserves nothing, while a single place fits exactly.
    EXPECT_FALSE(spawner->TryReserveQuota(a, 2));
    EXPECT_EQ(spawner->usedQuota(), 0);
    EXPECT_TRUE(spawner->TryReserveQuota(a, 1));
    EXPECT_TRUE(spawner->hasReachedSpawnLimit());
    spawner->limitAliens = false;
    EXPECT_EQ(spawner->maxAliens(), 100);
    // Without the limit the cap is 100, so 17 alive, 1 reserved and 2 more pass. The owner's
    // reservations add up to 3.
    EXPECT_TRUE(spawner->TryReserveQuota(a, 2));
    EXPECT_EQ(spawner->usedQuota(), 3);
    spawner->ReleaseReservedQuota(a, 5);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Your quota is 3, but you are trying to release 5. Clamping."), std::string::npos);
    EXPECT_EQ(spawner->usedQuota(), 0);
    // The owner's entry stays in the map at zero. Were it removed, at() would throw.
    EXPECT_EQ(spawner->quotaReservations().at(a), 0);
}

TEST_F(ZombieSpawnerTest, SpawnAndDeathAreAnnouncedInOrderAndTheLastKillOnlyWhenEveryPointIsDone) {
    auto point = Point<SpawnPoint>("Point");
    StartWith({point});
    std::vector<std::string> heard;
    spawner->AlienSpawned.Add(this, [&](const Ref<Zombie>&) {
        // Handlers run before the new enemy is on the list, so they see 0. The second spawn sees 0
        // too, because the first enemy left the list when it died.
        heard.push_back("spawned seeing " + std::to_string(spawner->aliens().size()));
    });
    spawner->AlienKilled.Add(this, [&](const Ref<Zombie>&) { heard.emplace_back("killed"); });
    spawner->lastEnemyKill = [&](const Ref<Zombie>&, const DamageInfo&) { heard.emplace_back("last"); };
    auto first = spawner->SpawnZombieAtPosition({0, 0, 20}, nullptr, false, nullptr, kind);
    first->destroyableObject()->DoDamage(Hit(1000));
    // The first kill came while this point was not yet done, so it was no last kill. Finishing the
    // point makes the next kill the last one, and lastEnemyKill is then called ahead of
    // AlienKilled.
    point->config.waves.clear();
    point->Spawn(spawner);  // a point without waves is done at once
    ASSERT_TRUE(point->depleted());
    auto second = spawner->SpawnZombieAtPosition({0, 0, 20}, nullptr, false, nullptr, kind);
    second->destroyableObject()->DoDamage(Hit(1000));
    EXPECT_EQ(heard, (std::vector<std::string>{"spawned seeing 0", "killed", "spawned seeing 0", "last", "killed"}));
    EXPECT_EQ(spawner->zombiesKilledTotal(), 2);
    EXPECT_TRUE(spawner->gameEntities().empty());
}

TEST_F(ZombieSpawnerTest, FollowersJoinTheirLeaderUnderTheFollowTaskAndALeaderlessFormationIsLedByTheNext) {
    // Kind() leaves the behaviour null, so one is set here before anything is spawned.
    kind->behaviour = New<ZombieBehaviour>();
    auto formation = New<Navigation::FormationLine>();
    const auto spawn = [&](bool isLeader) {
        return spawner->SpawnZombieAtPosition({0, 0, 20}, formation, isLeader, nullptr, kind);
    };
    const auto follows = [](const Ref<Zombie>& zombie) {
        // The follow task may be waiting in the list or already be the active one, so both places
        // are searched.
        return std::any_of(zombie->tasks().begin(), zombie->tasks().end(),
                           [](const auto& task) { return task.template Is<LeaderFollowTask>(); }) ||
               zombie->activeTask().Is<LeaderFollowTask>();
    };
    auto leader = spawn(true);
    auto follower = spawn(false);
    ASSERT_TRUE(leader && follower);
    EXPECT_EQ(formation->leader(), leader->movement()->formationAgent());
    EXPECT_FALSE(follows(leader));
    EXPECT_TRUE(follows(follower)) << "a follower is held under its leader by its task";

    leader->destroyableObject()->DoDamage(Hit(1000));
    follower->destroyableObject()->DoDamage(Hit(1000));
    Frames(2);
    // Spawned as a follower into a formation whose members are all dead. It takes the lead and
    // must not get a follow task, having nobody to follow.
    auto next = spawn(false);
    EXPECT_EQ(formation->leader(), next->movement()->formationAgent()) << "nobody was left to lead it";
    EXPECT_FALSE(follows(next));
}

TEST_F(ZombieSpawnerTest, OtherCombatantsAreListedUntilTheyDie) {
    auto entity = Make("Barrel")->AddComponent<TestEntity>();
    auto health = entity->gameObject().AddComponent<DestroyableObject>();
    health->Refill(1);
    int killed = 0;
    // Deaths of such entities arrive through EntityKilled, and the entity is kept in gameEntities,
    // apart from the aliens.
    spawner->EntityKilled.Add(this, [&](const Ref<IGameEntity>&, const DamageInfo&) { ++killed; });
    spawner->SpawnEntity(entity);
    EXPECT_EQ(spawner->gameEntities().size(), 1u);
    EXPECT_TRUE(spawner->aliens().empty());
    health->DoDamage(Hit(1000));
    EXPECT_EQ(killed, 1);
    EXPECT_TRUE(spawner->gameEntities().empty());
}

TEST_F(ZombieSpawnerTest, AStopHaltsTheProvidersPointsAndARestartKeepsTheSameProvider) {
    auto point = Point<SpawnPoint>("Point");
    // The delay of 30 seconds keeps the point spawning with nothing placed yet, so the stop meets
    // it in the middle of its wait.
    point->config.waves = {Wave(Group({{kind, 3}}), 30)};
    auto bound = StartWith({point});
    point->Spawn(spawner);
    ASSERT_TRUE(point->isSpawning());
    spawner->StopSpawning();
    EXPECT_FALSE(spawner->isSpawning());
    // The test provider's StopSpawning merely counts, so the point can only have been halted by
    // the spawner going through the provider's points.
    EXPECT_FALSE(point->isSpawning()) << "stopped even though the provider stops only its schedule";
    EXPECT_TRUE(point->depleted());
    spawner->StartSpawning(map);
    EXPECT_EQ(spawner->spawnProvider().get(), static_cast<ISpawnProvider*>(bound.get()));
    // StartWith made the first start and the restart the second. Both counts land on the same
    // copy, which shows that no new one was made.
    EXPECT_EQ(bound->spawns, 2);
    EXPECT_NE(bound.get(), static_cast<ISpawnProvider*>(provider.get())) << "each run plays a copy of the mode's";
}

}  // namespace
}  // namespace MissionTests
