/*
 * Starts the configuration module on the project's content folder and checks that the built-in
 * sheets can be listed, loaded and fetched by name. SetUp only points the assets at that folder,
 * so a test has to call StartConfig before it uses the module. One test walks the whole list of
 * sheets, the other looks at the class and identity of single tables.
 */
#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "framework/config/ConfigModuleFixture.h"
#include "game/model/tables/client/NameConfig.h"
#include "game/model/tables/client/PlayerConstants.h"
#include "game/model/tables/missions/MissionsConfig.h"

namespace TablesTests {
namespace {

/// The configuration module started over the game's own content, as the game starts it.
class ShippedTables : public ConfigTests::ConfigModuleTest {
protected:
    void SetUp() override {
        ConfigModuleTest::SetUp();
        Engine::Assets::ResetForTests();
        Engine::Assets::Initialize({{ProjectRoot() / "content"}, {}, {}});
    }
};

TEST_F(ShippedTables, EveryBuiltInSheetIsListedAndLoadsThroughTheModule) {
    StartConfig(true);
    const auto data = config->GetConfigurationsData();
    ASSERT_TRUE(data);
    const auto& included = data->includedConfigs;
    EXPECT_EQ(included.variant, "base");
    EXPECT_GT(included.timestamp, 0);
    EXPECT_FALSE(included.environment.empty());
    EXPECT_FALSE(included.version.empty());
    // Names are kept in list order, because the comparison after the loop also requires the order
    // of SheetNames.
    std::vector<std::string> listed;
    for (const auto& info : data->configurationList) {
        listed.push_back(info.name);
        EXPECT_GT(info.timestamp, 0) << info.name;
        // The stamp of the whole set is an upper bound: no single sheet may be newer than it.
        EXPECT_LE(info.timestamp, included.timestamp) << info.name;
        EXPECT_TRUE(config->GetConfig(info.name, Engine::TypeOf<Tarnwick::Core::ConfigurationBase>())) << info.name;
    }
    EXPECT_EQ(listed, ConfigurationResources::SheetNames());
    EXPECT_EQ(std::ranges::count(listed, "MainOperationPackConfig"), 0) << "its rows take no sheet";
    EXPECT_EQ(CountLines("Error"), 0u);
}

TEST_F(ShippedTables, TablesAreFetchedByTheirSheetNames) {
    StartConfig(true);
    const auto constants = config->GetConfig<PlayerConstants>("PlayerConstants");
    ASSERT_TRUE(constants);
    EXPECT_EQ(constants->GetRow(PlayerConstants::Ids::bufferSendDelay)->value(), 15.0f);
    // A second fetch gives the same object, so callers share one table per sheet name.
    EXPECT_EQ(config->GetConfig<PlayerConstants>("PlayerConstants"), constants);
    EXPECT_FALSE(config->GetConfig<NameConfig>("PlayerConstants")) << "a fetch with the wrong class gives none";
    const auto offline = config->GetConfig<MissionsConfig>("MissionsConfigOffline");
    ASSERT_TRUE(offline);
    // One class under two sheet names gives two separate tables.
    EXPECT_NE(offline, config->GetConfig<MissionsConfig>("MissionsConfig"));
}

}  // namespace
}  // namespace TablesTests
