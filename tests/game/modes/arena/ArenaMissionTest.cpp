#include "game/modes/arena/ArenaMission.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../../engine/world/WorldFixture.h"
#include "engine/assets/Assets.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/GameObject.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieType.h"
#include "game/modes/missions/MissionManager.h"

namespace Kelvo {
namespace {

// The part before the dash names the map, while the scenario keeps the whole name:
// "arenaStreet-night" gives "arenaStreet" and "arenaStreet-night". Without a dash the scenario is
// empty and must add no entry to the downloads.
TEST(ArenaMissionTest, ALevelNameWithADashNamesItsMapAndAScenarioAndBothAreDownloaded) {
    const struct {
        const char* name;
        const char* level;
        const char* scenario;
        std::vector<std::string> assets;
    } cases[] = {{"arenaStreet", "arenaStreet", "", {"arenaStreet"}},
                 {"arenaStreet-night", "arenaStreet", "arenaStreet-night", {"arenaStreet", "arenaStreet-night"}}};
    for (const auto& c : cases) {
        ArenaMission mission;
        mission.SetArena(c.name, 1, 0, 30);
        EXPECT_EQ(mission.levelName(), c.level) << c.name;
        EXPECT_EQ(mission.scenarioName(), c.scenario) << c.name;
        EXPECT_EQ(mission.CollectAssets(), c.assets) << c.name;
    }
}

TEST(ArenaMissionTest, TheArenaSubstitutesKindsNotMetYetAndBindsTheWingmenToTheLeadersClass) {
    ArenaMission mission;
    mission.SetRule(ElementType::Toxic, Faction::None, WeaponType::Shotgun);
    EXPECT_TRUE(mission.swapUnIntroducedEnemies());
    EXPECT_EQ(mission.leaderType(), WeaponType::Shotgun);
    EXPECT_EQ(mission.wingMenType(), WeaponType::Shotgun);
    // A class of None means the bracket asks for none, so the wingmen's class must widen to All;
    // passed on as None it would read as a class of its own.
    mission.SetRule(ElementType::Toxic, Faction::None, WeaponType::None);
    EXPECT_EQ(mission.wingMenType(), WeaponType::All) << "a bracket that asks no class";
}

/// The game's enemy kinds, their skins made downloads, as a remote build has them.
class ArenaMissionAssetsTest : public Engine::Testing::WorldTest {
protected:
    // The order matters: the base world comes first, then the content folder beside the test's
    // executable, and only then can the enemy kinds be loaded from it.
    void SetUp() override {
        WorldTest::SetUp();
        Engine::Assets::Initialize({{std::filesystem::canonical("/proc/self/exe").parent_path() / "content"}, {}, {}});
        const auto kinds = Engine::DefinitionAssets::Load<ZombieTypesConfiguration>(ZombieTypesConfiguration::kPath);
        ASSERT_TRUE(kinds);
        for (const char* name : {"Walker", "ZombieRunner_r"}) {
            const auto kind = kinds->GetZombieType(name);
            ASSERT_TRUE(kind) << name;
            // Changes the loaded kind itself, not a copy, which is why the mission later sees
            // these skins and why TearDown has to drop the loaded definitions.
            kind->skinReferences({{std::string("skins/") + name}});
        }
    }
    void TearDown() override {
        // The shared kinds go back to the built content's.
        Engine::DefinitionAssets::Forget();
        // Undoes SetUp in reverse: the definitions are forgotten first, then the assets are reset,
        // and the base world goes last.
        Engine::Assets::ResetForTests();
        WorldTest::TearDown();
    }
};

TEST_F(ArenaMissionAssetsTest, ARunDownloadsTheStandInsOfTheMapsKindsBeforeTheMapsOwnKinds) {
    auto holder = Engine::GameObject::Create("Services");
    auto configurations = holder->AddComponent<Tarnwick::Core::ConfigurationsModule>();
    auto missions = holder->AddComponent<MissionManager>();
    // Only the configurations are supplied; the other services are left null or empty, as
    // collecting the downloads does not call for them here.
    missions->Construct(nullptr, nullptr, nullptr, {}, {}, {}, {}, {}, {configurations});
    ArenaMission mission;
    mission.SetArena("arenaStreet-Night", 1, 0, 10);
    // Has to precede CollectAssets. The first test sets no manager and gets back only the names of
    // the map and scenario.
    mission.SetMissionManager(missions);
    // No substitutes' table names the map's walker: the default runner stands in for it, and may come in its place
    // during the run, where no download can wait.
    EXPECT_EQ(mission.CollectAssets(),
              (std::vector<std::string>{"arenaStreet", "arenaStreet-Night", "skins/ZombieRunner_r", "skins/Walker"}));
}

}  // namespace
}  // namespace Kelvo
