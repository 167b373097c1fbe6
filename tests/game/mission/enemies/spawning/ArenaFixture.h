/*
 * Puts an arena run on the street of the spawning fixture, with a mission of freely chosen waves,
 * small tables written out as text and two spawn points. A test calls Waves first and Start
 * second, since the run needs a wave list to play. Start hands back the spawner's own copy of the
 * provider, and later calls have to go to that copy. The provider writes its coefficients into the
 * mission, where the tests read them. Waves may be called again during a run, as the provider
 * looks waves up in the current list.
 */
#pragma once
#include "../../../model/tables/TablesFixture.h"
#include "SpawningFixture.h"
#include "engine/inject/Container.h"
#include "game/mission/enemies/spawning/ArenaSpawnSettings.h"
#include "game/mission/enemies/spawning/SpawnProviderArena.h"
#include "game/model/tables/arena/ArenaConstants.h"
#include "game/model/tables/arena/ArenaDifficultyConfigs.h"
#include "game/modes/arena/IArenaMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/modes/missions/NeutralMission.h"

namespace MissionTests {

/// An arena run of any reached and last wave, as the arena's own missions are: not the developer's test mission.
class TestArenaMission : public Engine::Object,
                         public NeutralMissionOf<IDynamicDifficultyMission>,
                         public IArenaMission {
public:
    static void Describe(Engine::Type<TestArenaMission>& type) {
        type.Name("MissionTests::TestArenaMission").Interface<IMission>();
    }
    // The two numbers are not checked against each other, so a test can pass a reached wave beyond
    // the last one, such as 33 of 32.
    TestArenaMission(int32_t reached, int32_t max) : m_Reached(reached), m_Max(max) {}
    int32_t reachedWave() const override { return m_Reached; }
    int32_t maxWave() const override { return m_Max; }
    ElementType element() const override { return ElementType::Toxic; }
    std::string GetMapConfig(const std::string& base) const override { return base; }
    float enemyHpCoefficient() const override { return hp; }
    float enemyDamageCoefficient() const override { return damage; }
    float enemyMovementSpeedCoefficient() const override { return speed; }
    // The setters overwrite and do not multiply, so nothing builds up over several waves and the
    // value read back is the last one written.
    void enemyHpCoefficient(float value) override { hp = value; }
    void enemyDamageCoefficient(float value) override { damage = value; }
    void enemyMovementSpeedCoefficient(float value) override { speed = value; }
    // Nothing else of the mission counts here.
    std::vector<std::string> CollectAssets() const override { return {}; }
    std::string levelName() const override { return "arena"; }
    int32_t levelMissionNumber() const override { return 1; }
    Ref<Hero> leader() const override { return {}; }
    Ref<Hero> wingMan1() const override { return {}; }
    Ref<Hero> wingMan2() const override { return {}; }

    // 1 is the neutral factor. No row of the fixture's difficulty table holds a 1 for these three,
    // so a value other than 1 shows that a row has reached the mission.
    float hp = 1, damage = 1, speed = 1;

private:
    int32_t m_Reached, m_Max;
};

/// The spawning street with an arena on it: waves of walkers from two points, a difficulty row per five waves,
/// three waves repeated past the last.
class ArenaTest : public SpawningTest {
protected:
    void SetUp() override {
        // The base goes first, because the steps below build on the setting and the points that it
        // provides.
        SpawningTest::SetUp();
        // The first row names the columns and each further one is an id with its value as text.
        // With repeatLastWaves at 5, a list of 30 waves goes on with waves 25 to 29 after its end.
        constants = TablesTests::Filled<ArenaConstants>({{"id", "value"},
                                                         {"bossHP", "1000"},
                                                         {"bossHPCoef", "2"},
                                                         {"bossZombiesHpCoef", "1.5"},
                                                         {"bossZombiesHpDelimiter", "3"},
                                                         {"bossZombiesDamageCoef", "1.2"},
                                                         {"bossZombiesDamageDelimiter", "1"},
                                                         {"bossZombiesSpeedCoef", "1.1"},
                                                         {"bossZombiesSpeedDelimiter", "2"},
                                                         {"bossTimeAssault", "40"},
                                                         {"repeatLastWaves", "5"},
                                                         {"substituteNonIntroducedEnemies", "0"},
                                                         {"bossKilledProlong", "30"}});
        // The index is built once the rows are in, so that it covers them.
        constants->RebuildIndex();
        // Four rows are fewer than a long run asks for, which lets a test reach past the end of
        // the table, where the last row goes on serving.
        configs = TablesTests::Filled<ArenaDifficultyConfigs>(
            {{"w", "healthCoef", "damageCoef", "moveSpeedCoef", "bossHealth"},
             {"1", "1.1", "1.08", "1.01", "5750"},
             {"2", "1.2", "1.16", "1.02", "6500"},
             {"3", "1.3", "1.24", "1.03", "7250"},
             {"4", "1.4", "1.32", "1.04", "8000"}});
        settings = setting->gameObject().AddComponent<ArenaSpawnSettings>();
        left = Point<SpawnPoint>("Left", {-4, 0, 20});
        right = Point<SpawnPoint>("Right", {4, 0, 20});
        setting->spawnPoints = points;
        // Loading follows the creation of both points, so that it finds them.
        points->Load();
        missions = Make("Missions")->AddComponent<MissionManager>();
        // This provider is only the pattern for the runs. A change made to it after Start does not
        // reach the copy that is playing.
        setting->missionModeSettings->spawnMethod = New<SpawnProviderArena>();
    }

    /// `count` waves, each a walker from both points (or `amount` from the left one alone).
    void Waves(size_t count, int32_t amount = 0) {
        // The old list is dropped, so a pointer to one of its waves must not be used after this
        // call.
        settings->waves.clear();
        for (size_t i = 0; i < count; ++i) {
            ArenaWave wave;
            if (amount > 0) {
                wave.spawns = {{Group({{kind, amount}}), left}};
            } else {
                wave.spawns = {{Group({{kind, 1}}), left}, {Group({{kind, 1}}), right}};
            }
            settings->waves.push_back(wave);
        }
    }

    /// The run of a mission that reached a wave, its copy of the provider playing.
    Ref<SpawnProviderArena> Start(int32_t reached, int32_t max) {
        mission = New<TestArenaMission>(reached, max);
        // The mission is selected before spawning starts, because the run takes its first wave
        // index from the wave the mission has reached.
        missions->SelectMission(mission.As<IMission>());
        // A spawner of its own for each run, which copies the mode's provider and has the map's container fill it.
        spawner = Make("Arena Spawner")->AddComponent<ZombieSpawner>();
        spawner->Construct(pool, nullptr);
        auto container = New<Engine::Container>();
        container->Bind(spawner);
        container->Bind(map);
        container->Bind(missions);
        map->Construct(nullptr, nullptr, nullptr, nullptr, spawner, container);
        spawner->StartSpawning(map);
        // The running copy exists only once StartSpawning has been called, so it cannot be fetched
        // earlier.
        auto provider = SpawnProviderArena::Running(spawner);
        // The tables arrive after the start but before the first wave, which begins three seconds
        // later, so its row can still be applied in time.
        provider->SetTables(constants, configs);
        return provider;
    }

    Ref<ArenaConstants> constants;
    Ref<ArenaDifficultyConfigs> configs;
    Ref<ArenaSpawnSettings> settings;
    Ref<SpawnPoint> left, right;
    Ref<MissionManager> missions;
    Ref<TestArenaMission> mission;
};

}  // namespace MissionTests
