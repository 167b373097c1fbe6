/*
 * Plays titan fights on the arena street and checks their wave rhythm, their coefficients and how
 * they stop. A test sets up its waves, then StartFight selects the mission, binds the services and
 * starts a new spawner, which runs its own copy of the titan provider. From there frames drive the
 * fight, while the tests kill enemies or damage the titan to move it on. Breadcrumbs gathered by
 * the recorded crash reporter show which steps the wave routine went through.
 */
#include "ArenaFixture.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/server/services/ICrashReporter.h"
#include "game/mission/enemies/behaviours/titans/TitanBehaviourIronSkin.h"
#include "game/mission/enemies/spawning/SpawnProviderTitan.h"
#include "game/modes/titans/TitanMission.h"
#include "game/modes/titans/TitanRows.h"

namespace MissionTests {
namespace {

// Keeps breadcrumbs in the order they arrive. Being an engine object as well as a reporter lets it
// be held by Ref and bound in the container.
class RecordedCrashReporter : public Engine::Object, public Tarnwick::Core::ICrashReporter {
public:
    void AddBreadcrumb(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

/// The arena street as a titan fight: the rocket titan's sheet of the normal rarity, whose rows raise health by
/// 0.12 a level, and an iron-skin titan that can be dropped in.
class TitanWavesTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // The fight reads the titan's sheet as the game does, from the built-in tables.
        Engine::Assets::Initialize({{TablesTests::ProjectRoot() / "content"}, {}, {}});
        // Appended, not assigned, so that messages the base SetUp already ignores stay ignored.
        ignoredErrors.push_back("Missing TitanSpawnEffect");
        settings->configName = "TitanRocket";
        // Set before a fight starts, because StartSpawning takes its copy of the provider from
        // these settings.
        setting->missionModeSettings->spawnMethod = New<SpawnProviderTitan>();
        configurations = Make("Configurations")->AddComponent<Tarnwick::Core::ConfigurationsModule>();
        titanKind = Kind("TitanIronSkin", ZombieType::EnemyCharacterType::Boss);
        titanKind->behaviour = New<TitanBehaviourIronSkin>();
    }

    void TearDown() override {
        // The asset roots are set through static calls, so they are reset here and do not carry
        // over into the next test.
        Engine::Assets::ResetForTests();
        ArenaTest::TearDown();
    }

    /// A fight of the rocket titan's first mission, or of another mission, on a spawner of its own.
    Ref<SpawnProviderTitan> StartFight(Ref<IMission> other = {}) {
        // The mission is selected and the services are bound before the map is constructed with
        // the container, and spawning starts last. The provider returned is the running copy, not
        // the object put into the settings by SetUp. The crash reporter belongs to the test, so a
        // second fight adds to the same lines.
        titanMission = New<TitanMission>(TitanTests::TitanRow("scenes/missions/titanArena"));
        missions->SelectMission(other ? other : titanMission.As<IMission>());
        spawner = Make("Titan Spawner")->AddComponent<ZombieSpawner>();
        spawner->Construct(pool, nullptr);
        auto container = New<Engine::Container>();
        container->Bind(spawner);
        container->Bind(map);
        container->Bind(missions);
        container->Bind(configurations);
        container->BindAs<Tarnwick::Core::ICrashReporter>(crashes);
        map->Construct(nullptr, nullptr, nullptr, nullptr, spawner, container);
        spawner->StartSpawning(map);
        return spawner->spawnProvider().As<SpawnProviderTitan>();
    }

    Ref<Zombie> DropTitan() {
        return spawner->SpawnZombieAtPosition({0, 0.3f, 25}, nullptr, false, nullptr, titanKind);
    }

    Ref<Tarnwick::Core::ConfigurationsModule> configurations;
    Ref<ZombieType> titanKind;
    Ref<TitanMission> titanMission;
    Ref<RecordedCrashReporter> crashes = New<RecordedCrashReporter>();
};

TEST_F(TitanWavesTest, WavesComeAfterThreeThenFiveSecondsTheTitanHoldsNoneOpenAndThePastLastWaveRepeats) {
    Waves(2);
    auto titan = StartFight();
    ASSERT_TRUE(titan);
    std::vector<int32_t> seen;
    titan->WaveCompleted.Add(this, [&] { seen.push_back(titan->currentWaveIndex()); });
    EXPECT_EQ(titan->currentWaveIndex(), 0);
    EXPECT_NEAR(titan->timeToWaveStart(), 3, 0.05f);
    ASSERT_TRUE(DropTitan());
    // At 30 frames a second this is about 2.8 seconds, just short of the first wave.
    Frames(85);
    EXPECT_EQ(spawner->aliens().size(), 1u) << "only the titan before the three seconds";
    // Two waves are set up but three are played, so the third round shows the repeat. A field of
    // three is the titan and two enemies of the wave.
    for (int32_t wave = 1; wave <= 3; ++wave) {
        ASSERT_TRUE(FramesUntil([&] { return spawner->aliens().size() == 3; })) << wave;
        EXPECT_FLOAT_EQ(titan->timeToWaveStart(), 0);
        // Loops over a copy, because a kill takes the enemy off the spawner's own list. The titan
        // is spared, and the wave must still count as cleared.
        for (const auto& alien : std::vector(spawner->aliens()))
            if (alien->zombieType() != titanKind) alien->destroyableObject()->DoDamage(Hit(1000));
        ASSERT_TRUE(FramesUntil([&] { return seen.size() == static_cast<size_t>(wave); }, 60)) << wave;
        EXPECT_EQ(seen.back(), wave) << "the handlers see the next index";
        EXPECT_NEAR(titan->timeToWaveStart(), 5, 0.05f);
    }
    // The skip leaves 0.4 seconds, about 12 frames, so the limit of 30 below is enough.
    titan->SkipWaitingForWave();
    EXPECT_NEAR(titan->timeToWaveStart(), 0.4f, 1e-3f);
    ASSERT_TRUE(FramesUntil([&] { return spawner->aliens().size() == 3; }, 30));
    titan->StopSpawning();
    // A crash report tells how far the fight had gone.
    const std::vector<std::string> crumbs = {"Titan spawning started", "Titan waiting for wave to end 0",
                                             "Titan wave cleared 1",   "Titan waiting for wave to end 1",
                                             "Titan wave cleared 2",   "Titan waiting for wave to end 2",
                                             "Titan wave cleared 3",   "Titan waiting for wave to end 3"};
    EXPECT_EQ(crashes->lines, crumbs);
}

TEST_F(TitanWavesTest, EachWaveTakesItsCoefficientsFromTheRowOfTheTitansLevel) {
    Waves(1);
    auto titan = StartFight();
    auto boss = DropTitan();
    ASSERT_TRUE(boss);
    Frames(2);
    ASSERT_TRUE(titan->titanDamage());
    // Two emptied health bars before the first wave: it plays at level 2, though it is wave 0.
    for (int i = 0; i < 2; ++i) boss->destroyableObject()->DoDamage(Hit(boss->destroyableObject()->actualHP()));
    EXPECT_EQ(titan->titanDamage()->level(), 2);
    titan->enemyHpCoefficient = 2;
    ASSERT_TRUE(FramesUntil([&] { return spawner->aliens().size() == 3; }));
    // Two levels at 0.12 give 1 + 2 x 0.12 = 1.24, and the provider's own coefficient of 2 makes
    // it 2.48. That 2 applies to health alone: damage and speed below are expected without it.
    EXPECT_FLOAT_EQ(titanMission->enemyHpCoefficient(), 2 * 1.24f);
    EXPECT_FLOAT_EQ(titanMission->enemyDamageCoefficient(), 1.16f);
    EXPECT_FLOAT_EQ(titanMission->enemyMovementSpeedCoefficient(), 1.04f);
    titan->StopSpawning();
}

TEST_F(TitanWavesTest, StoppingTheFightStopsThePointsOfTheRunningWaveEvenAfterItsRoutineEnded) {
    for (bool routineEnded : {false, true}) {
        SCOPED_TRACE(routineEnded);
        Waves(1, 40);
        auto titan = StartFight();
        ASSERT_TRUE(FramesUntil([&] { return !spawner->aliens().empty(); }));
        // The spawner's component going away ends the wave routine, not the points it started.
        if (routineEnded) spawner->gameObject().SetActive(false);
        titan->StopSpawning();
        spawner->gameObject().SetActive(true);
        EXPECT_FALSE(left->isSpawning());
        Frames(5);
        // Counted a few frames after the stop, then compared 300 frames later. Staying below 5
        // shows that the stop came while the wave was still being sent.
        const size_t placed = spawner->aliens().size();
        Frames(300);
        EXPECT_EQ(spawner->aliens().size(), placed);
        EXPECT_LT(placed, 5u);
        // The reporter still holds the first fight's lines on the second pass, so just the last
        // line is compared. It is the ending crumb only when the routine was cut off before the
        // stop.
        EXPECT_EQ(crashes->lines.back() == "Titan ending spawning at index 0", routineEnded);
    }
}

TEST_F(TitanWavesTest, AFightOutsideATitanMissionSpawnsNothing) {
    ignoredErrors.push_back("Can not find map config for titan mission");
    ignoredErrors.push_back("This spawning method can only be used with Titan missions.");
    Waves(1);
    StartFight(New<TestArenaMission>(0, 30).As<IMission>());
    // Ten seconds, well beyond the three after which a titan mission sends its first wave.
    Frames(300);
    EXPECT_TRUE(spawner->aliens().empty());
    spawner->StopSpawning();
}

}  // namespace
}  // namespace MissionTests
