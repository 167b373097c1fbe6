#include <algorithm>

#include "../../../engine/world/WorldFixture.h"
#include "framework/core/scenes/SceneLoader.h"
#include "game/mission/challenges/Challenge.h"
#include "game/model/heroes/Hero.h"
#include "game/model/tables/missions/IMissionConfigRow.h"
#include "game/modes/campaign/CampaignMission.h"
#include "game/modes/missions/ConfigBasedMission.h"
#include "game/modes/missions/MissionManager.h"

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
    const std::string& rewardSet() const override { return none; }
    const std::string& firstWinRewardSet() const override { return none; }
    float damage() const override { return 2; }
    float health() const override { return 3; }
    int32_t timeLimit() const override { return limit; }
    const std::string& challenge1() const override { return none; }
    const std::string& challenge2() const override { return none; }
    const std::string& description() const override { return none; }

    std::string scene = "Map3-Night", hero = "Sniper", none;
    int32_t number = 4, limit = -1;
    std::string types[3] = {"Toxic", "Kinetic", "Electric"};
    float shares[3] = {0.5f, 0, 0.25f};
};

class RowMission : public ConfigBasedMission {
public:
    RowMission() : ConfigBasedMission(nullptr, nullptr, nullptr) {}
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
    EXPECT_EQ(mission->wingMenType(), static_cast<WeaponType>(9));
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
    const auto first = mission->missionChallenges()[0];
    mission->RegenerateChallenges();
    EXPECT_NE(mission->missionChallenges()[0], first) << "fresh challenges for the next play";

    mission->row.scene = "Map3";
    mission->row.limit = 0;
    mission->row.hero = "Bazooka";
    mission->row.types[0] = "Plasma";
    mission->Initialize();
    EXPECT_EQ(mission->levelName(), "Map3");
    EXPECT_EQ(mission->scenarioName(), "");
    EXPECT_EQ(mission->CollectAssets(), std::vector<std::string>{"Map3"});
    EXPECT_EQ(mission->timeLimit(), std::optional<float>(0));
    EXPECT_EQ(mission->leaderType(), WeaponType::None);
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
    manager->StartMission(first);
    EXPECT_TRUE(manager->isInMission());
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
    first->AssignHeroes(nullptr, nullptr, hero);
    EXPECT_EQ(MissionManager::GetWingMenInMission(*first), std::vector<std::string>{hero->heroId()});
    EXPECT_EQ(MissionManager::LevelKey("Map3"), "scenes/missions/Map3");
}

TEST_F(ConfigBasedMissionTest, AMissionOfNoTableRowHasNoTimeLimitSoATimedMapRunsItsOwnClock) {
    auto mission = New<CampaignMission>(4, false);
    EXPECT_FALSE(mission->timeLimit()) << "no limit, rather than one of no time that ends the mission at once";
}

}  // namespace
}  // namespace MissionTests
