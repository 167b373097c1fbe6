/*
 * Runs the kinds of spawn point against a spawner that limits how many enemies there may be.
 * Places are reserved as quota before units are put on them, and the tests check that a point
 * which is done holds none. A typical test fills in the waves, calls Spawn, steps frames until a
 * count or the end of the point is reached, and then reads the collected reports and errors.
 * Killing enemies makes room again, and that is what moves a waiting point on.
 */
#include <algorithm>

#include "SpawningFixture.h"
#include "game/mission/enemies/spawning/SpawnPointBossTriggered.h"
#include "game/mission/enemies/spawning/SpawnPointContinuous.h"
#include "game/mission/enemies/spawning/SpawnPointPreload.h"
#include "game/mission/enemies/spawning/SpawnPointRegenerative.h"
#include "game/mission/enemies/spawning/SpawnPointVersusMinigame.h"

namespace MissionTests {
namespace {

class SpawnPointKindsTest : public SpawningTest {
protected:
    /// Fills the limit with enemies placed outside any point, leaving room for `room`.
    void LeaveRoomFor(int room) {
        // The cap on tries ends the loop if spawning stops adding enemies, and the assertion below
        // then reports the shortfall.
        for (int tries = 0; tries < 100 && Total() < spawner->maxAliens() - room; ++tries)
            spawner->SpawnZombieAtPosition({0, 0, 30}, nullptr, false, nullptr, kind);
        ASSERT_EQ(Total(), spawner->maxAliens() - room);
    }
};

TEST_F(SpawnPointKindsTest, AGroupYieldsItsLeaderFirstAndABurstAnnouncesHowManyFollow) {
    struct Case {
        const char* name;
        bool leader, spawnAtOnce;
        std::vector<int32_t> remaining;
    };
    // Three and two units with a leader make six, counted down from 5 to 0 even though spawnAtOnce
    // is off. Without a leader a burst of five counts from 4, and single units each announce 0, as
    // none has to follow at once.
    for (const Case& c :
         {Case{"leader", true, false, {5, 4, 3, 2, 1, 0}}, Case{"at once", false, true, {4, 3, 2, 1, 0}},
          Case{"singles", false, false, {0, 0, 0, 0, 0}}}) {
        auto group = Group({{kind, 3}, {kind, 2}}, c.spawnAtOnce, c.leader ? kind : nullptr);
        std::vector<int32_t> remaining;
        for (const SingleSpawn& unit : group->Units()) remaining.push_back(unit.remainingImmediateSpawns);
        EXPECT_EQ(remaining, c.remaining) << c.name;
        EXPECT_EQ(group->totalUnits(), static_cast<int32_t>(c.remaining.size())) << c.name;
        EXPECT_EQ(group->Units().front().isLeader, c.leader) << c.name;
    }
    // The formation flag is set with no leader named, so the total has to stay at the three units
    // of the list.
    auto noLeader = Group({{kind, 3}});
    noLeader->useFormation = true;
    EXPECT_EQ(noLeader->totalUnits(), 3) << "a formation without a leader adds no unit";
}

TEST_F(SpawnPointKindsTest, AWavePointWaitsForRoomForTheWholeBurstThenPlacesItUnitByUnit) {
    auto point = Point<SpawnPoint>("Point");
    point->config.waves = {Wave(Group({{kind, 4}}, true)), Wave(Group({{kind, 1}}), 10)};
    // Room for three is one short of the burst of four, so the point has to wait and place none,
    // not start with three.
    LeaveRoomFor(3);
    point->Spawn(spawner);
    Frames(30);
    EXPECT_EQ(reports.Count("quota wait 4"), 1u) << "the wait is reported once";
    EXPECT_EQ(reports.Count("spawned"), 0u);
    spawner->aliens().front()->destroyableObject()->DoDamage(Hit(1000));
    int most = 0;
    ASSERT_TRUE(FramesUntil([&] {
        // The total is sampled in each frame, since a limit passed only for a moment would not
        // show in the final count.
        most = std::max(most, Total());
        return reports.Count("spawned") == 4;
    }));
    EXPECT_LE(most, spawner->maxAliens());
    EXPECT_EQ(spawner->usedQuota(), 0);
    KillAll();
    const double lastOfFirstWave = Engine::Time::time();
    ASSERT_TRUE(FramesUntil([&] { return point->depleted(); }));
    // The second wave has a delay of 10 seconds; the bound of 9.9 leaves a little room for the
    // length of the frames.
    EXPECT_GE(Engine::Time::time() - lastOfFirstWave, 9.9) << "the delay counts from the last unit placed";
    EXPECT_EQ(reports.Count("spawned"), 5u);
}

TEST_F(SpawnPointKindsTest, AUnitThatFailsLeavesItsPlaceToTheNextAndTheRestIsReleasedAtTheEnd) {
    auto point = Point<SpawnPoint>("Point");
    // The middle unit has no kind and cannot be placed. Of three places reserved, the third unit
    // takes the one the second left, and the place still unused has to be given back at the end.
    point->config.waves = {Wave(Group({{kind, 1}, {nullptr, 1}, {kind, 1}}, true))};
    point->Spawn(spawner);
    ASSERT_TRUE(FramesUntil([&] { return point->depleted(); }));
    EXPECT_EQ(spawner->aliens().size(), 2u);
    EXPECT_EQ(spawner->usedQuota(), 0);
    EXPECT_EQ(errors.size(), 2u) << "the spawner's and the point's, and no clamping";
}

TEST_F(SpawnPointKindsTest, PointsOrderAlongThePathAndOtherKindsByName) {
    // The first number of a path location decides and the second breaks ties, so C at {1, 9} comes
    // before B at {2, 1} and A at {2, 5}. The preload point follows the wave points.
    auto b = Point<SpawnPoint>("B");
    b->pathLocation = {2, 1};
    auto a = Point<SpawnPoint>("A");
    a->pathLocation = {2, 5};
    auto c = Point<SpawnPoint>("C");
    c->pathLocation = {1, 9};
    auto preload = Point<SpawnPointPreload>("Z Preload");
    points->Load();
    std::vector<std::string> order;
    for (const auto& point : points->spawnPointsAll()) order.push_back(point->gameObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A", "Z Preload"}));
    a->config.waves = {Wave(Group({{kind, 2}})), Wave(nullptr)};
    // The first wave brings two enemies, and the wave without a group is estimated at five, which
    // makes 7.
    EXPECT_EQ(a->GetEstimatedEnemyCount(), 7);
}

TEST_F(SpawnPointKindsTest, AMissionWhosePathAndNamesDisagreeKeepsEveryPointOnce) {
    // Wave points named against their path order, with preload points named among them: the order by path
    // and the order by name disagree, which no sort may turn into lost or doubled points.
    std::vector<std::string> names;
    for (int i = 0; i < 14; ++i) {
        // The names run backwards from Wz while the path runs forwards, three points to each first
        // number: i = 4 gives Wv at {2, 1}.
        const std::string name = "W" + std::string(1, static_cast<char>('z' - i));
        Point<SpawnPoint>(name.c_str())->pathLocation = {1 + i / 3, static_cast<float>(i % 3)};
        names.push_back(name);
        if (i % 2 == 0) {
            names.push_back(name + " preload");
            Point<SpawnPointPreload>((name + " preload").c_str());
        }
    }
    points->Load();
    std::vector<std::string> order;
    for (const auto& point : points->spawnPointsAll()) order.push_back(point->gameObject().name());
    // Both lists are sorted before they are compared, so this checks that each of the 21 points is
    // there exactly once and says nothing about their order.
    std::sort(order.begin(), order.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(order, names);
}

TEST_F(SpawnPointKindsTest, TheMissionsEstimateCountsOnlyPointsWithAFixedNumberOfEnemies) {
    Point<SpawnPoint>("Waves")->config.waves = {Wave(Group({{kind, 2}})), Wave(nullptr)};
    Point<SpawnPointPreload>("Preload")->config.spawnGroup = Group({{kind, 3}}, true, kind);
    Point<SpawnPointContinuous>("Continuous")->config.waves = {Wave(Group({{kind, 4}}))};
    Point<SpawnPointRegenerative>("Regenerative")->config.waves = {Wave(Group({{kind, 4}}))};
    auto versus = Point<SpawnPointVersusMinigame>("Versus");
    EXPECT_FALSE(versus->isUsedAtMissionStart()) << "no provider starts it";
    points->Load();
    // The wave point gives 2 + 5 and the preload point its group of three and a leader. The
    // continuous and regenerative points add nothing, since how many enemies they send depends on
    // the play.
    EXPECT_EQ(points->TotalZombieCount(), 7 + 4);
    EXPECT_TRUE(errors.empty()) << "the versus point is a known kind: " << (errors.empty() ? "" : errors[0]);
}

TEST_F(SpawnPointKindsTest, AContinuousPointSendsTheNextWaveOnceTheLastIsWornDownAndEndsWithItsTime) {
    auto point = Point<SpawnPointContinuous>("Continuous");
    point->config.waves = {Wave(Group({{kind, 10}})), Wave(Group({{kind, 1}}))};
    point->durationOfActivity = 60;
    point->Spawn(spawner);
    ASSERT_TRUE(FramesUntil([&] { return reports.Count("spawned") == 10; }));
    Frames(10);
    // A dead enemy leaves the list at once, so the front is a living one each time. Six deaths
    // leave 400 of 1000 health, and the seventh leaves 300, which is low enough for the next wave.
    for (int i = 0; i < 6; ++i) spawner->aliens().front()->destroyableObject()->DoDamage(Hit(1000));
    Frames(10);
    EXPECT_EQ(reports.Count("wave 1"), 0u) << "400 of 1000 health left is still above the threshold";
    spawner->aliens().front()->destroyableObject()->DoDamage(Hit(1000));
    ASSERT_TRUE(FramesUntil([&] { return reports.Count("wave 1") == 1; }, 10));
    KillAll();
    // Only two waves are configured, so the report of wave 2 shows that the point has gone round
    // to the first again while its count runs on.
    ASSERT_TRUE(FramesUntil([&] { return reports.Count("wave 2") == 1; }));
    // The limit is the 60 seconds of activity and one second more, in frames.
    ASSERT_TRUE(FramesUntil([&] { return point->depleted(); }, 60 * 30 + 30));
    EXPECT_EQ(spawner->usedQuota(), 0);
}

TEST_F(SpawnPointKindsTest, AContinuousCycleThatPlacesNothingWaitsAFrameInsteadOfSpinning) {
    auto point = Point<SpawnPointContinuous>("Continuous");
    // The group has no units, so nothing is placed and nobody has to die before the cycle is over.
    point->config.waves = {Wave(Group({}))};
    point->durationOfActivity = 1;
    point->Spawn(spawner);  // would never return if an empty cycle went round again in the same frame
    Frames(2);
    const auto waves = std::count_if(reports.lines.begin(), reports.lines.end(),
                                     [](const std::string& line) { return line.starts_with("wave "); });
    EXPECT_LE(waves, 3) << "one empty cycle a frame";
    ASSERT_TRUE(FramesUntil([&] { return point->depleted(); }, 60));
}

TEST_F(SpawnPointKindsTest, ARegenerativePointReplacesItsDeadUntilItsTimeIsOver) {
    auto runner = Kind("Runner");
    auto point = Point<SpawnPointRegenerative>("Regenerative");
    point->config.waves = {Wave(Group({{kind, 2}, {runner, 1}}))};
    point->durationOfActivity = 15;
    point->Spawn(spawner);
    ASSERT_TRUE(FramesUntil([&] { return spawner->aliens().size() == 3; }));
    // A copy of the list keeps the indices fixed while the deaths below change the spawner's own.
    const auto first = spawner->aliens();
    // The runner dies first and a walker second. The survivor then heads the list, followed by a
    // new runner and a new walker, in the order of the deaths.
    first[2]->destroyableObject()->DoDamage(Hit(1000));
    first[0]->destroyableObject()->DoDamage(Hit(1000));
    ASSERT_TRUE(FramesUntil([&] { return spawner->aliens().size() == 3; }));
    EXPECT_EQ(spawner->aliens()[1]->zombieType(), runner) << "replaced in the order they died";
    EXPECT_EQ(spawner->aliens()[2]->zombieType(), kind);
    EXPECT_EQ(spawner->usedQuota(), 1) << "one place stays held while the point regenerates";
    ASSERT_TRUE(FramesUntil([&] { return point->depleted(); }, 16 * 30));
    EXPECT_EQ(spawner->usedQuota(), 0);
    // One of three dies after the point's time is over, and a second later there are still two.
    spawner->aliens().front()->destroyableObject()->DoDamage(Hit(1000));
    Frames(30);
    EXPECT_EQ(spawner->aliens().size(), 2u) << "no replacement after the end";
}

TEST_F(SpawnPointKindsTest, APreloadPointPlacesWhatFitsAtOnceAndIsDoneEitherWay) {
    struct Case {
        bool atOnce;
        size_t placed;
    };
    // A group of eight meets room for five: as a burst it does not fit and places none, while
    // single units fill the five places.
    for (Case c : {Case{true, 0}, Case{false, 5}}) {
        auto point = Point<SpawnPointPreload>("Preload");
        point->Construct(map, spawner, nullptr, {}, {});
        point->config.spawnGroup = Group({{kind, 8}}, c.atOnce);
        LeaveRoomFor(5);
        const size_t filled = spawner->aliens().size();
        // The errors are emptied here so that the second case does not count the one from the
        // first.
        errors.clear();
        point->PlaceGroup();
        EXPECT_EQ(spawner->aliens().size() - filled, c.placed) << c.atOnce;
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("You are trying to spawn more than allowed alien count."), std::string::npos);
        EXPECT_TRUE(point->depleted());
        EXPECT_EQ(spawner->usedQuota(), 0);
        // The street is cleared so that the next case can fill the limit afresh.
        KillAll();
    }
}

TEST_F(SpawnPointKindsTest, ABossTriggeredPointWaitsForTheFirstBossToFallBelowItsShare) {
    auto point = Point<SpawnPointBossTriggered>("Boss Adds");
    // The point gets its spawner before any enemy is placed, so that it can notice the boss when
    // it comes.
    point->Construct(spawner);
    point->m_Trigger = SpawnPointBossTriggered::TriggerType::BossHealthDepleted;
    point->config.waves = {Wave(Group({{kind, 2}}))};
    point->Spawn(spawner);
    EXPECT_FALSE(point->isSpawning()) << "providers cannot start it";
    spawner->SpawnZombieAtPosition({0, 0, 30}, nullptr, false, nullptr, kind);
    EXPECT_FALSE(point->boss()) << "a regular enemy does not count";
    auto boss = spawner->SpawnZombieAtPosition({0, 0, 30}, nullptr, false, nullptr,
                                               Kind("Boss", ZombieType::EnemyCharacterType::Boss));
    EXPECT_EQ(point->boss(), boss);
    boss->destroyableObject()->DoDamage(Hit(10));
    EXPECT_FALSE(point->isSpawning()) << "still above its share at " << boss->destroyableObject()->healthRatio();
    // The damage adds up: 10 leaves the boss above the share and 30 in all takes it below. The
    // point starts with the hit itself, before another frame is run.
    boss->destroyableObject()->DoDamage(Hit(20));
    EXPECT_TRUE(point->isSpawning());
}

}  // namespace
}  // namespace MissionTests
