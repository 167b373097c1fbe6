/*
 * Follows one edited sheet from the server's database to the client's rows, through a client
 * restart without the server and through a damaged cache file. StartConfig stands for a fresh
 * client start, and LoadPlayerData for the request that brings new sheets. The probe count tells
 * the sources apart: 1 is built in, 42 is the edit.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "LocalConfigFixture.h"
#include "engine/platform/WholeFile.h"

namespace LocalConfigTests {
namespace {

TEST_F(LocalConfigTest, AnEditedSheetReachesHeldRowsSurvivesRestartsAndIsFetchedAgainWhenDamaged) {
    StartGameServer();
    StartConfig();
    SignIn();
    EXPECT_TRUE(LoadPlayerData().empty()) << "the build's sheets are current";
    const Ref<ConfigTests::ProbeRow> held = Probe()->GetRow(ConfigTests::ProbeIds::first);
    ASSERT_EQ(held->count(), 1);

    EditServerSheet("ProbeConfig", ConfigTests::Sheet({{"first", "42", "1", "1", "true", "a"}}));
    EXPECT_EQ(LoadPlayerData(), std::vector<std::string>{"ProbeConfig"}) << "only the edited sheet";
    // The row was fetched before the update, so code that keeps a row need not look it up again.
    EXPECT_EQ(held->count(), 42) << "a row held from before shows the new value";

    // With the server stopped, the next start reads the sheet from its enciphered file.
    game.reset();
    StartConfig();
    EXPECT_EQ(Probe()->GetRow(ConfigTests::ProbeIds::first)->count(), 42);
    const std::string bytes = Engine::WholeFile::Read(CacheFile("ProbeConfig")).value_or("");
    EXPECT_EQ(CacheFile("ProbeConfig").extension(), ".cfg");
    EXPECT_EQ(bytes.find("42"), std::string::npos) << "the file is enciphered";

    // A damaged file falls back to the built-in rows, and the next reply brings the sheet again.
    std::ofstream(CacheFile("ProbeConfig"), std::ios::binary | std::ios::trunc) << bytes.substr(0, 40);
    StartConfig();
    // The damaged sheet is not read in part: the count is the built-in 1, and one line is logged.
    EXPECT_EQ(Probe()->GetRow(ConfigTests::ProbeIds::first)->count(), 1);
    EXPECT_EQ(CountLines("failed to load configuration ProbeConfig"), 1u);
    StartGameServer();
    SignIn();
    EXPECT_EQ(LoadPlayerData().size(), 2u) << "a record at version 0 asks for every sheet";
    EXPECT_EQ(Probe()->GetRow(ConfigTests::ProbeIds::first)->count(), 42);
    StartConfig();
    EXPECT_EQ(Probe()->GetRow(ConfigTests::ProbeIds::first)->count(), 42);
    // The built-in sheets stand at version 5 and the single edit raised that to 6.
    EXPECT_EQ(config->GetConfigurationsData()->timestamp(), 6);
}

}  // namespace
}  // namespace LocalConfigTests
