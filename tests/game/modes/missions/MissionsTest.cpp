/*
 * Checks how a mission takes its settings from a table row, and how the mission starter loads,
 * refuses and gives up missions. For the settings, a test fills a row, and the mission reads it on
 * `Initialize`, which has to be called again after the row changes. The starter tests load scene
 * files from a fixture folder and run frames until a scene is there or a failure is announced.
 * Loader, starter and test share one event bus there, which is how a failed load reaches the test.
 * Two last tests look at campaign missions that are built without a row.
 */
#include <algorithm>
#include <filesystem>
#include <functional>

#include "../../../engine/world/WorldFixture.h"
#include "engine/scene/ResourceIndex.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneLoader.h"
#include "framework/core/sound/SoundsManager.h"
#include "game/mission/challenges/Challenge.h"
#include "game/mission/runtime/metadata/MissionMetaData.h"
#include "game/model/heroes/Hero.h"
#include "game/model/tables/missions/IMissionConfigRow.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/ConfigBasedMission.h"
#include "game/modes/missions/MissionManager.h"
#include "game/start/events/MissionLoadingEvents.h"

namespace MissionTests {
namespace {

using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// A mission table row that a test fills in.
struct TestRow : IMissionConfigRow {
    const std::string& sceneName() const override { return scene; }
    int32_t levelMission() const override { return number; }
    const std::string& heroType() const override { return hero; }
    int32_t wingmanType() const override { return 9; }
    const std::string& enemy1Type() const override { return types[0]; }
    float enemy1Probability() const override { return shares[0]; }
    const std::string& enemy2Type() const override { return types[1]; }
    float enemy2Probability() const override { return shares[1]; }
    const std::string& enemy3Type() const override { return types[2]; }
    float enemy3Probability() const override { return shares[2]; }
    float enemyMovementSpeedCoefficient() const override { return 1.25f; }
    float enemyMovementBonusFromPlayer() const override { return 0.5f; }
    // The texts that these tests do not need all return `none`. It has to be a member, since the
    // getters hand out references and a temporary would be gone on return.
    const std::string& rewardSet() const override { return none; }
    const std::string& firstWinRewardSet() const override { return none; }
    float damage() const override { return 2; }
    float health() const override { return 3; }
    int32_t timeLimit() const override { return limit; }
    const std::string& challenge1() const override { return none; }
    const std::string& challenge2() const override { return none; }
    const std::string& description() const override { return none; }

    // The defaults form a complete row, so a test changes just the fields it is about. The scene
    // name holds two things: the map "Map3" up to the dash, and the whole of it as the scenario.
    std::string scene = "Map3-Night", hero = "Sniper", none;
    // A limit of -1 means that the mission has no time limit, whereas 0 is a limit of zero
    // seconds.
    int32_t number = 4, limit = -1;
    std::string types[3] = {"Toxic", "Kinetic", "Electric"};
    // The share of 0 in the middle checks that an enemy without a share stays out of the mission's
    // mix.
    float shares[3] = {0.5f, 0, 0.25f};
};

// Supplies what the base class leaves open: a name, a description and the row to read. `row` is
// public so that a test can change it between two `Initialize` calls. The starter may stay null as
// long as the test does not ask the mission for something that comes from its metadata.
class RowMission : public ConfigBasedMission {
public:
    explicit RowMission(Ref<MissionManager> starter = nullptr)
        : ConfigBasedMission(nullptr, std::move(starter), nullptr) {}
    std::string missionName() const override { return "row"; }
    std::string missionDescription() const override { return row.description(); }
    TestRow row;

protected:
    const IMissionConfigRow& missionConfigRow() const override { return row; }
};

using ConfigBasedMissionTest = Engine::Testing::WorldTest;

TEST_F(ConfigBasedMissionTest, ARowGivesTheMapScenarioWeaponKindsEnemiesCoefficientsAndThreeChallenges) {
    auto mission = New<RowMission>();
    mission->Initialize();
    EXPECT_EQ(mission->levelName(), "Map3");
    EXPECT_EQ(mission->scenarioName(), "Map3-Night");
    EXPECT_EQ(mission->CollectAssets(), (std::vector<std::string>{"Map3", "Map3-Night"}));
    EXPECT_EQ(mission->levelMissionNumber(), 4);
    EXPECT_EQ(mission->leaderType(), WeaponType::SniperRifle);
    // The wingmen's type is the row's number cast to the weapon enum, while the leader's type is
    // looked up from the hero name "Sniper".
    EXPECT_EQ(mission->wingMenType(), static_cast<WeaponType>(9));
    // "Kinetic" has share 0 and drops out. The shares 0.5 and 0.25 stay as the row gives them and
    // are not scaled up to a sum of 1.
    EXPECT_EQ(mission->enemyProbabilities(),
              (std::vector<IMission::EnemyProbability>{{0.5f, ElementType::Toxic}, {0.25f, ElementType::Electric}}));
    EXPECT_FLOAT_EQ(mission->enemyHpCoefficient(), 3);
    EXPECT_FLOAT_EQ(mission->enemyDamageCoefficient(), 2);
    EXPECT_FLOAT_EQ(mission->enemyMovementSpeedCoefficient(), 1.25f);
    EXPECT_FALSE(mission->timeLimit());
    ASSERT_EQ(mission->missionChallenges().size(), 3u);
    EXPECT_EQ(mission->missionChallenges()[0]->index(), 0);
    EXPECT_FALSE(mission->missionChallenges()[2]) << "a row that names no challenge asks to be finished once";
    EXPECT_EQ(mission->starsInMission(), 0);
    // Holds on to the old challenge, so that the one made by the regeneration can be compared with
    // it.
    const auto first = mission->missionChallenges()[0];
    mission->RegenerateChallenges();
    EXPECT_NE(mission->missionChallenges()[0], first) << "fresh challenges for the next play";

    // The second half covers the other branches: a scene without a dash, a limit of zero and names
    // that match nothing. The mission sees these changes with the next `Initialize`.
    mission->row.scene = "Map3";
    mission->row.limit = 0;
    // "Bazooka" is no known hero and "Plasma", set below, no known element. The two log lines
    // counted at the end come from these names.
    mission->row.hero = "Bazooka";
    mission->row.types[0] = "Plasma";
    mission->Initialize();
    EXPECT_EQ(mission->levelName(), "Map3");
    EXPECT_EQ(mission->scenarioName(), "");
    EXPECT_EQ(mission->CollectAssets(), std::vector<std::string>{"Map3"});
    // Zero comes through as a limit and must not be mistaken for the missing limit that -1 gives.
    EXPECT_EQ(mission->timeLimit(), std::optional<float>(0));
    EXPECT_EQ(mission->leaderType(), WeaponType::None);
    // The unknown element keeps its place in the mix as `None` and does not remove the entry.
    EXPECT_EQ(mission->enemyProbabilities()[0].second, ElementType::None);
    // The mission's metadata is read from the built content, whose sounds these tests do not load: count only the
    // lines about the row's own names.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.starts_with("Did not parsed"); }),
              2)
        << "each unknown name is logged";
}

TEST_F(ConfigBasedMissionTest, TheStarterRefusesASecondMissionAndNamesOnlyTheAssignedWingmen) {
    auto loader = Make("Loader")->AddComponent<Tarnwick::Core::SceneLoader>();
    loader->Construct(New<Tarnwick::Core::EventAggregator>());
    auto manager = Make("Missions")->AddComponent<MissionManager>();
    manager->Construct(loader, nullptr, nullptr);
    auto first = New<RowMission>();
    first->Initialize();
    auto second = New<RowMission>();
    // No frame runs after this, so the load cannot finish within the test: the starter counts as
    // being in a mission as soon as the call returns.
    manager->StartMission(first);
    EXPECT_TRUE(manager->isInMission());
    // Drops whatever the first start logged, so that the single error expected below belongs to
    // the refusal.
    errors.clear();
    manager->StartMission(second);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Another mission is already active."), std::string::npos);
    EXPECT_EQ(manager->selectedMission().object(), first.get());

    EXPECT_TRUE(MissionManager::GetWingMenInMission(*first).empty());
    // Without a team, a mission needs its own content and the game scene.
    EXPECT_EQ(manager->ExtractDependencies(*first),
              (std::vector<std::string>{"Map3", "Map3-Night", "scenes/start/kelvoGameScene"}));
    auto hero = New<Hero>();
    // Two of the three places stay null, yet the result has exactly one id: empty places are
    // skipped, not listed as blanks.
    first->AssignHeroes(nullptr, nullptr, hero);
    EXPECT_EQ(MissionManager::GetWingMenInMission(*first), std::vector<std::string>{hero->heroId()});
    // The starter tests further down wait for scene keys of this same form.
    EXPECT_EQ(MissionManager::LevelKey("Map3"), "scenes/missions/Map3");
}

// A map's own entry is shown by the campaign-mission-metadata scenario, which reads the built content whole.
TEST_F(ConfigBasedMissionTest, TheStarterLogsEveryMetadataQueryForAMissionWithoutAnEntry) {
    auto manager = Make("Missions")->AddComponent<MissionManager>();
    manager->Construct(nullptr, nullptr, nullptr);
    // This mission is given the starter, because `isBoss` below has to reach it for the metadata.
    auto mission = New<RowMission>(manager);
    mission->row.scene = "Map3";
    mission->Initialize();
    // Cleared after `Initialize`, so that the three queries below are all that counts: two calls
    // of `GetMetaData` and the one behind `isBoss`.
    errors.clear();
    const auto first = manager->GetMetaData(*mission);
    EXPECT_EQ(first->descriptionId(), "<color=#FF0000>NO META DATA</color>");
    EXPECT_EQ(first->icon(), "null");
    EXPECT_NE(manager->GetMetaData(*mission), first) << "the placeholder is never kept";
    EXPECT_FALSE(mission->isBoss());
    std::vector<std::string> missing;
    // Other errors may be logged as well, so the starter's own lines are picked out by how they
    // begin.
    for (const auto& line : errors)
        if (line.starts_with("MissionManager There are no meta data for mission ")) missing.push_back(line);
    ASSERT_EQ(missing.size(), 3u) << "each query logs";
    // The line ends with the scene name and the mission number, here the row's default of 4.
    EXPECT_TRUE(missing[0].ends_with(" Map3 4")) << missing[0];
}

/// The mission starter over a few empty scenes: the game scene, the online menu and one map, "TestMap".
class MissionStarterTest : public Engine::Testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The resource roots are static state shared by the whole program. The old ones are kept
        // here and put back in `TearDown`, or later tests would look for their content in this
        // fixture's folder.
        m_Roots = Engine::ResourceIndex::roots();
        Engine::ResourceIndex::SetRoots({FixtureRoot()});
        auto coreScene = Make("Core");
        coreScene->SetActive(false);
        loader = Make("Loader")->AddComponent<Tarnwick::Core::SceneLoader>();
        loader->Construct(bus);
        sounds = Make("Sounds")->AddComponent<Tarnwick::Core::SoundsManager>();
        // The test of the failed way back expects to find exactly this volume again.
        sounds->SetSfxVolume(0.7f);
        manager = Make("Missions")->AddComponent<MissionManager>();
        // Both `Construct` calls are needed. This one hands over the loader and the sounds, and
        // the one of the base class hands over the core scene and the event bus, on which the
        // failure event is expected.
        manager->Construct(loader, nullptr, sounds);
        manager->GameManager::Construct(coreScene->AddComponent<Tarnwick::Core::Scene>(), bus);
        // Turns the events into a list that a test can wait on. The subscription is held in a
        // member, so it lasts as long as the fixture.
        failedLoads = bus->Subscribe<MissionLoadingFailedEvent>(
            [this](const Ref<MissionLoadingFailedEvent>& event) { failed.push_back(event->mission); });
        // A test starts with the menu loaded, which is the scene a mission replaces and comes back
        // to.
        Await(loader->LoadScenesAsync({menuScene}));
    }
    void TearDown() override {
        // The base class tears the world down first, while the fixture's roots still apply, and
        // the earlier roots return after that.
        WorldTest::TearDown();
        Engine::ResourceIndex::SetRoots(m_Roots);
    }
    // Finds the content from the place of the running program, so the working directory does not
    // matter. The first parent strips the program's name and the other two go up two folders:
    // /b/x/y/tests leads to /b/tests/content/mission-starter. It relies on /proc, as found on
    // Linux.
    static std::filesystem::path FixtureRoot() {
        const auto program = std::filesystem::read_symlink("/proc/self/exe");
        return program.parent_path().parent_path().parent_path() / "tests" / "content" / "mission-starter";
    }
    template <class T>
    void Await(const Engine::Task<T>& task) {
        // Gives up after 200 frames without failing the test, so the checks that follow have to
        // notice a task that is still open.
        for (int i = 0; i < 200 && !task.IsDone(); ++i) Frames(1);
    }
    void FramesUntil(const std::function<bool()>& done) {
        // The condition is tested before a frame runs, so one that already holds costs nothing.
        // After 200 frames the wait ends silently, as in `Await`.
        for (int i = 0; i < 200 && !done(); ++i) Frames(1);
    }
    static bool IsLoaded(const std::string& key) { return bool(Tarnwick::Core::SceneLoader::FindLoaded(key)); }
    // Builds a mission for any map name, including one that has no scene file, which is how a test
    // provokes a failed load.
    Ref<IMission> MissionOn(const std::string& map) {
        auto mission = New<RowMission>(manager);
        mission->row.scene = map;
        mission->Initialize();
        return mission.As<IMission>();
    }

    const std::string menuScene = "scenes/start/kelvoMenuScene", gameScene = "scenes/start/kelvoGameScene";
    Ref<Tarnwick::Core::EventAggregator> bus = New<Tarnwick::Core::EventAggregator>();
    Ref<Tarnwick::Core::SceneLoader> loader;
    Ref<Tarnwick::Core::SoundsManager> sounds;
    Ref<MissionManager> manager;
    std::vector<Ref<IMission>> failed;
    Engine::Disposable failedLoads;

private:
    std::vector<std::filesystem::path> m_Roots;
};

TEST_F(MissionStarterTest, AMissionWhoseMapDoesNotLoadLeavesNothingBehindAndReturnsToTheMenu) {
    const auto mission = MissionOn("NoSuchMap");
    manager->StartMission(mission);
    FramesUntil([this] { return !failed.empty(); });
    // Has to stop the test when the list is empty, because the next check reads its first entry.
    ASSERT_EQ(failed.size(), 1u) << "the loading overlays close on it";
    EXPECT_EQ(failed[0], mission);
    EXPECT_FALSE(manager->isInMission());
    EXPECT_FALSE(IsLoaded(gameScene)) << "the half-loaded mission is unloaded";
    EXPECT_TRUE(IsLoaded(menuScene));
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) {
                                return line.starts_with("MissionManager could not load the mission NoSuchMap");
                            }),
              1);

    // Had the failed mission stayed active, this start would be refused as a second one and the
    // wait below would run out.
    manager->StartMission(MissionOn("TestMap"));
    FramesUntil([] { return IsLoaded("scenes/missions/TestMap"); });
    // No further wait is made here: once the map is loaded, the game scene must already be in and
    // the menu out.
    EXPECT_TRUE(IsLoaded(gameScene)) << "the next mission starts";
    EXPECT_FALSE(IsLoaded(menuScene));
}

TEST_F(MissionStarterTest, AWayBackThatFailsStillRestoresTheSoundAndAllowsTheNextMission) {
    manager->StartMission(MissionOn("TestMap"));
    FramesUntil([] { return IsLoaded("scenes/missions/TestMap"); });
    loader->SetActive("scenes/missions/TestMap");
    // The menu's file is gone by the time the mission ends.
    Engine::ResourceIndex::SetRoots({FixtureRoot() / "scenes" / "missions"});
    // The task is kept, since its fault is read once it has finished.
    const Engine::Task<> back = manager->DestroyGameSceneAndLoadMenuScene();
    Await(back);
    ASSERT_TRUE(back.IsFaulted()) << "the caller learns of the failure";
    (void)back.error();
    // The rest of the way back must go through although the menu could not be loaded: the volume
    // is at the 0.7 of `SetUp` again, the mission is over and the game scene is unloaded.
    EXPECT_FLOAT_EQ(sounds->sfxVolume(), 0.7f);
    EXPECT_FALSE(manager->isInMission());
    EXPECT_FALSE(IsLoaded(gameScene));
}

TEST_F(ConfigBasedMissionTest, AMissionOfNoTableRowHasNoTimeLimitSoATimedMapRunsItsOwnClock) {
    // An empty limit differs from one of 0, which the row test above shows to be passed on as a
    // real limit.
    auto mission = New<CampaignMission>(4, false);
    EXPECT_FALSE(mission->timeLimit()) << "no limit, rather than one of no time that ends the mission at once";
}

TEST_F(ConfigBasedMissionTest, HardStarsCountTheHardChallengesEvenWhileNormalIsSelected) {
    auto mission = New<CampaignMission>(4, true);
    // With Normal selected, a count that followed the selection would give 1 for Hard as well. The
    // test makes sure of this starting point before it compares the two counts.
    ASSERT_EQ(mission->activeDifficulty(), CampaignMission::Difficulty::Normal);
    EXPECT_EQ(mission->starsInMission(), 1) << "the Normal finish is stored";
    EXPECT_EQ(mission->hardStarsInMission(), 0) << "no Hard challenge has been completed";
}

}  // namespace
}  // namespace MissionTests
